/*
 * Finds the player's country through a web lookup and maps it to a region with a fixed table.
 * `RequestInfo` fetches the answer, `ParseAnswer` validates it, and only a valid one replaces the
 * stored country and raises the flag. The region is worked out from the stored country code at
 * each call. `IsRegionGDPR` builds on that and needs the flag to tell an unknown country from one
 * outside the region.
 */
#include "services/UserLocationIP.h"

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "services/ABTestConfig.h"

namespace vyr {

namespace {

// `codes` holds lower-case pairs exactly one space apart, as `Lists` depends on that spacing. A
// row split over several literals needs the space at the end of each part but the last.
struct RegionRow {
    std::string_view region;
    std::string_view codes;
};

// Searched in this order: a code of the first region wins.
constexpr RegionRow REGIONS[] = {
    {"gdpr",
     "ch ee cz at ie gr nl pt lv lt lu es it ro pl be fr bg dk hr de hu fi cy sk mt si se gb"},
    {"europe",
     "va ch ad ee is am al cz ge at ie gi gr nl pt no lv lt lu es it ro pl be fr bg dk hr de hu ba "
     "fi by fo mc cy mk sk mt si sm se gb"},
    {"oceania", "ck pw tv na ki mh nu to nz au vu sb ws fj fm"},
    {"africa",
     "gw zm ci eh gq eg cg cf ao ga et gn gm zw cv gh rw tz cm na ne ng tn lr ls tg td er ly bf dj "
     "sl bi bj za bw dz sz mg ma ke ml km st mu mw so sn mr sc ug sd mz"},
    {"asia",
     "mn cn af am vn ge in az id ru la tw tr lk tm tj pg th np pk ph bd ua bn jp bt hk kg uz mm sg "
     "mo kh kr mv kz my"},
    {"north america",
     "gt ag vg ai vi ca gd aw cr cu pr ni tt gp pa do dm bb ht jm hn bs bz sx sv us mq ms ky mx"},
    {"south america", "gd py co ve cl sr bo ec gf ar gy br pe uy fk"},
    {"middle east", "om lb iq ye ir bh sy qa jo kw il ae sa"},
};

bool Lists(std::string_view codes, std::string_view code) {
    // Steps of 3 land on the start of each code: in "ch ee cz" the offsets are 0, 3 and 6. The
    // bound of `at + 2` still admits the last code, which has no space after it.
    for (std::size_t at = 0; at + 2 <= codes.size(); at += 3) {
        if (codes.substr(at, 2) == code) return true;
    }
    return false;
}

bool IsLetterPair(std::string_view code) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // The length is tested first, so the two index reads stay in bounds for short or empty text.
    return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

}  // namespace

UserLocationIP::UserLocationIP(std::string host, HttpClientSettings http)
    : m_Http(std::move(http)) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!host.empty()) m_Url = host + std::string(REQUEST_PATH);
}

HttpClientSettings UserLocationIP::DefaultHttp() {
    HttpClientSettings settings;
    settings.timeoutSeconds = 10.0f;
    settings.connectTimeoutSeconds = 5.0f;
    settings.maxBodyBytes = MAX_BODY_BYTES;
    return settings;
}

// "CH" is lowered to "ch" and gives "gdpr", although "europe" lists it too; "va" is found only in
// "europe". A pair in no row gives an empty text.
std::string UserLocationIP::RegionOf(std::string_view countryCode) {
    if (!IsLetterPair(countryCode)) return {};
    const std::string code = LowerAscii(countryCode);
    for (const RegionRow& row : REGIONS) {
        if (Lists(row.codes, code)) return std::string(row.region);
    }
    return {};
}

std::optional<CountryInfoIP> UserLocationIP::ParseAnswer(std::string_view body) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    CountryInfoIP info;
    for (auto [name, member] :
         {std::pair{"countryCode", &info.countryCode}, std::pair{"countryName", &info.countryName},
          std::pair{"region", &info.region}}) {
        auto it = answer.find(name);
        // A missing member leaves its field empty, but one of another type, null included, refuses
        // the whole answer.
        if (it == answer.end()) continue;
        if (!it->is_string()) return std::nullopt;
        *member = it->get<std::string>();
    }
    // This also catches a missing country code, whose field is still empty here.
    if (!IsLetterPair(info.countryCode)) return std::nullopt;
    return info;
}

void UserLocationIP::RequestInfo(std::function<void(bool)> callback) {
    if (m_Url.empty()) {
        Log::Info("Error get location info: no location service is set");
        if (callback) callback(false);
        return;
    }
    // The client dies with this object and runs no completion after that.
    m_Http.Get(m_Url, [this, callback = std::move(callback)](const HttpResponse& response) {
        // A failed lookup leaves the country and the flag of an earlier success untouched.
        if (!response.success) {
            Log::Info("Error get location info: " + response.error);
            if (callback) callback(false);
            return;
        }
        // The answer names the player's address and whereabouts: it stays out of the log.
        std::optional<CountryInfoIP> info = ParseAnswer(response.body);
        if (!info) {
            Log::Info("Error get location info: the answer is not a location");
            if (callback) callback(false);
            return;
        }
        // Stored before the callback, so that it can already read the new country and region.
        m_Info = std::move(*info);
        m_IsHasInfo = true;
        if (callback) callback(true);
    });
}

std::string UserLocationIP::GetRegion() const {
    // The region comes from the table, not from the answer's own `region` text.
    return RegionOf(m_Info.countryCode);
}

bool UserLocationIP::IsRegionGDPR() const {
    // Without this test, the empty country code before a lookup would give no region and so read
    // as outside "gdpr".
    if (Application::IsDevelopment() || !m_IsHasInfo) return true;
    return GetRegion() == "gdpr";
}

}  // namespace vyr
