#pragma once

#include <functional>
#include <string>

namespace vyr {

/// The player's country from an IP-geolocation service, and its region. Main thread only.
class IUserLocation {
public:
    virtual ~IUserLocation() = default;

    /// Asks the service; `callback(found)` on the main thread.
    virtual void RequestInfo(std::function<void(bool)> callback) = 0;
    virtual std::string GetAddressInfo() const = 0;
    virtual std::string GetCountryName() const = 0;
    virtual std::string GetCountryCode() const = 0;
    /// The first region of the table listing the country ("gdpr", "europe", ...); empty when
    /// none does or the country is not known.
    virtual std::string GetRegion() const = 0;
    /// Whether the consent rules of the GDPR region may apply.
    virtual bool IsRegionGDPR() const = 0;
    virtual bool IsHasInfo() const = 0;
};

}  // namespace vyr
