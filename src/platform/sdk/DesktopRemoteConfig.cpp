/*
 * Fetches configuration values from a file or an HTTP address and serves them by key. Each fetch
 * ends in Complete, which stores new values as fetched and calls everyone waiting. Fetched values
 * stay invisible until Activate copies them to the active set; lookups try that set first and the
 * defaults second. One fetch runs at a time, marked by the Pending status.
 */
#include "platform/sdk/DesktopRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "platform/core/MainThreadDispatcher.h"

namespace vyr {
namespace {

constexpr int HTTP_TOO_MANY_REQUESTS = 429;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test must come first, because std::equal reads as many characters of the text as
    // the prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Any other source, including one with a different scheme, is treated as a file path.
bool IsHttpSource(std::string_view source) {
    return StartsWithNoCase(source, "http://") || StartsWithNoCase(source, "https://");
}

}  // namespace

DesktopRemoteConfig::Outcome DesktopRemoteConfig::Failed(FetchFailureReason reason,
                                                         std::string error) {
    Outcome outcome;
    outcome.reason = reason;
    outcome.error = std::move(error);
    return outcome;
}

DesktopRemoteConfig::DesktopRemoteConfig(RemoteConfigSettings settings)
    : m_Settings(std::move(settings)) {}

DesktopRemoteConfig::~DesktopRemoteConfig() = default;

// Replaces the whole set of defaults; keys from an earlier call that are not in the new map are
// gone.
void DesktopRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
    m_Defaults = RemoteConfigDocument::Values(std::make_move_iterator(defaults.begin()),
                                              std::make_move_iterator(defaults.end()));
}

void DesktopRemoteConfig::Fetch(double cacheLifetimeSeconds, RemoteFetchCallback done) {
    const bool alreadyPending = m_Info.lastFetchStatus == LastFetchStatus::Pending;
    const DateTime now = DateTime::UtcNow();
    // Must be worked out before the status turns Pending below, since freshness requires the
    // status Success.
    const bool cacheFresh = IsCacheFresh(cacheLifetimeSeconds, now);
    m_Waiting.push_back(std::move(done));
    // The callback joins the fetch already running and gets its result; the cache lifetime of this
    // call then plays no part.
    if (alreadyPending) return;
    m_Info.lastFetchStatus = LastFetchStatus::Pending;
    // A fresh cache is tried before the throttle, so it still answers with success while fetches
    // are throttled.
    if (cacheFresh) {
        Outcome cached;
        cached.success = true;
        cached.cached = true;
        PostOutcome(std::move(cached));
    } else if (now < m_Info.throttledEndTimeUtc) {
        PostOutcome(
            Failed(FetchFailureReason::Throttled, "remote configuration fetches are throttled"));
    } else {
        StartRead();
    }
}

// A lifetime of 0 always forces a read. Values read 100 seconds ago are fresh for a lifetime of
// 3600 but not for 60. After a failed fetch nothing counts as fresh, however recent the last good
// values are.
bool DesktopRemoteConfig::IsCacheFresh(double cacheLifetimeSeconds, DateTime now) const {
    return cacheLifetimeSeconds > 0.0 && m_Info.lastFetchStatus == LastFetchStatus::Success &&
           now.SecondsSince(m_Info.lastFetchTimeUtc) < cacheLifetimeSeconds;
}

void DesktopRemoteConfig::StartRead() {
    if (m_Settings.source.empty()) {
        PostOutcome(Failed(FetchFailureReason::Error, "no remote configuration source is set"));
    } else if (IsHttpSource(m_Settings.source)) {
        // Made on the first HTTP fetch and reused by later ones.
        if (!m_Http) m_Http = std::make_unique<HttpClient>(m_Settings.http);
        // The client dies with this object and runs no completion after that.
        m_Http->Get(m_Settings.source, [this](const HttpResponse& r) { OnHttpAnswer(r); });
    } else {
        MainThreadDispatcher::Post([watcher = m_Lifetime.Watch(), this] {
            if (watcher.Alive()) ReadFile();
        });
    }
}

void DesktopRemoteConfig::ReadFile() {
    const Outcome unreadable =
        Failed(FetchFailureReason::Error, "the remote configuration file cannot be read");
    std::error_code ec;
    // Refuses folders and other things that are not plain files; the error-code overload reports
    // trouble as false instead of throwing.
    if (!std::filesystem::is_regular_file(m_Settings.source, ec)) return Complete(unreadable);
    std::ifstream in(m_Settings.source, std::ios::binary);
    if (!in) return Complete(unreadable);
    std::string body;
    char chunk[8192];
    // The last read usually comes up short and fails, yet gcount still holds its bytes. A file of
    // 10000 bytes gives 8192, then 1808, then 0, which ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        body.append(chunk, static_cast<std::size_t>(in.gcount()));
        // Tested per chunk, so an oversized file is given up at most one chunk past the limit.
        // Exactly maxBytes is still accepted.
        if (body.size() > m_Settings.maxBytes) {
            return Complete(
                Failed(FetchFailureReason::Error, "the remote configuration is too large"));
        }
    }
    // Reaching the end of the file also ends the loop; only bad() tells a real read error from
    // that.
    if (in.bad()) return Complete(unreadable);
    Complete(ParseBody(body));
}

void DesktopRemoteConfig::OnHttpAnswer(const HttpResponse& response) {
    if (response.status == HTTP_TOO_MANY_REQUESTS) {
        // Until this time Fetch answers Throttled without asking the server, unless the cache is
        // fresh.
        m_Info.throttledEndTimeUtc = DateTime::UtcNow().AddSeconds(m_Settings.throttleSeconds);
        return Complete(Failed(FetchFailureReason::Throttled,
                               "the remote configuration server throttles fetches"));
    }
    if (!response.success) {
        std::string why = response.error.empty() ? "HTTP status " + std::to_string(response.status)
                                                 : response.error;
        return Complete(
            Failed(FetchFailureReason::Error, "the remote configuration request failed: " + why));
    }
    if (response.body.size() > m_Settings.maxBytes) {
        return Complete(Failed(FetchFailureReason::Error, "the remote configuration is too large"));
    }
    Complete(ParseBody(response.body));
}

DesktopRemoteConfig::Outcome DesktopRemoteConfig::ParseBody(const std::string& body) const {
    Outcome outcome;
    // On failure the parser's message is already in outcome.error, so only the reason is added.
    auto values = RemoteConfigDocument::Parse(body, outcome.error);
    if (!values) {
        outcome.reason = FetchFailureReason::Error;
        return outcome;
    }
    outcome.success = true;
    outcome.values = std::move(*values);
    return outcome;
}

void DesktopRemoteConfig::PostOutcome(Outcome outcome) {
    MainThreadDispatcher::Post(
        [watcher = m_Lifetime.Watch(), this, outcome = std::move(outcome)]() mutable {
            if (watcher.Alive()) Complete(std::move(outcome));
        });
}

void DesktopRemoteConfig::Complete(Outcome outcome) {
    // Leaves Pending before any callback runs, so a callback can start a new fetch. A path that
    // did not end here would leave every later fetch waiting.
    m_Info.lastFetchStatus = outcome.success ? LastFetchStatus::Success : LastFetchStatus::Failure;
    m_Info.lastFailureReason = outcome.reason;
    // A cached answer keeps the old fetch time, so the cache ages from the last real read. A
    // failure leaves earlier fetched values in place, and they can still be activated.
    if (outcome.success && !outcome.cached) {
        m_Fetched = std::move(outcome.values);
        m_HasUnactivated = true;
        m_Info.lastFetchTimeUtc = DateTime::UtcNow();
    }
    // A completion may fetch again or even destroy this object: work on a copy.
    std::vector<RemoteFetchCallback> waiting;
    waiting.swap(m_Waiting);
    const RemoteFetchResult result{outcome.success, outcome.error};
    for (RemoteFetchCallback& done : waiting) {
        if (done) done(result);
    }
}

void DesktopRemoteConfig::Activate(RemoteActivateCallback done) {
    // True once per completed read: a second Activate without new values answers false and changes
    // nothing.
    const bool activated = m_HasUnactivated;
    if (activated) {
        // Replaces the active set as a whole, so a key missing from the new values falls back to
        // its default.
        m_Active = m_Fetched;
        m_HasUnactivated = false;
    }
    if (!done) return;
    MainThreadDispatcher::Post([watcher = m_Lifetime.Watch(), done = std::move(done), activated] {
        if (watcher.Alive()) done(activated);
    });
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
    // The set merges keys found in both maps and returns them sorted.
    std::set<std::string> keys;
    for (const auto& entry : m_Active) keys.insert(entry.first);
    for (const auto& entry : m_Defaults) keys.insert(entry.first);
    return {keys.begin(), keys.end()};
}

RemoteConfigValue DesktopRemoteConfig::GetValue(std::string_view key) const {
    if (auto it = m_Active.find(key); it != m_Active.end()) {
        return {it->second, RemoteValueSource::Remote};
    }
    if (auto it = m_Defaults.find(key); it != m_Defaults.end()) {
        return {it->second, RemoteValueSource::Default};
    }
    return {};
}

}  // namespace vyr
