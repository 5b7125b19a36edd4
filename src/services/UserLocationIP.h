#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "services/IUserLocation.h"

namespace vyr {

/// What the geolocation service tells of the player's country. The IP address the service also
/// answers is never kept: the lookup holds no identifier of the player.
struct CountryInfoIP {
    std::string countryCode;
    std::string countryName;
    std::string region;
};

/// The IP-geolocation lookup: a GET on the service's "/json/" path (its host is a setting),
/// read by member names, and the built-in table of countries by region. Until a lookup
/// succeeds the region is unknown and `IsRegionGDPR` answers true, the safe default. Answers
/// are never logged (they describe where the player is). Main thread only.
class UserLocationIP final : public IUserLocation {
public:
    static constexpr std::string_view REQUEST_PATH = "/json/";
    /// Longer answers are no location.
    static constexpr std::size_t MAX_BODY_BYTES = 4096;

    /// `host` with its scheme ("https://geo.example"); empty: no lookup (every request fails).
    explicit UserLocationIP(std::string host, HttpClientSettings http = DefaultHttp());

    static HttpClientSettings DefaultHttp();

    void RequestInfo(std::function<void(bool)> callback) override;
    /// Always empty: the address is not kept.
    std::string GetAddressInfo() const override { return {}; }
    std::string GetCountryName() const override { return m_Info.countryName; }
    std::string GetCountryCode() const override { return m_Info.countryCode; }
    std::string GetRegion() const override;
    /// True in the development environment and whenever no lookup has succeeded; otherwise
    /// whether the region is "gdpr".
    bool IsRegionGDPR() const override;
    bool IsHasInfo() const override { return m_IsHasInfo; }

    /// The region of a two-letter country code (any case) by the table; empty for none.
    static std::string RegionOf(std::string_view countryCode);
    /// The country of an answer; none when it is not a JSON object with a two-letter
    /// "countryCode" text (other members must be texts when present).
    static std::optional<CountryInfoIP> ParseAnswer(std::string_view body);

private:
    std::string m_Url;
    HttpClient m_Http;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
};

}  // namespace vyr
