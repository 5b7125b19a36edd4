/*
 * Rebuilds the event configuration from two downloaded tables, fetched one after the other. Run
 * starts the default table's download, its callback starts the marketing one, and the second
 * callback imports both and reports success. A failure at either step ends the chain with false.
 */
#include "services/EventTableImport.h"

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

// Carries the import across both downloads: the callbacks share it, which keeps the configuration
// and the first table alive after Run returns. The HTTP client is only pointed to, not owned.
struct ImportState {
    std::shared_ptr<AdjustAnalyticEventConfig> config;
    HttpClient* http = nullptr;
    EventTableImport::Done done;
    AdjustAnalyticEventConfig::Table defaults;
};

void Finish(const std::shared_ptr<ImportState>& state, bool success) {
    if (state->done) state->done(success);
}

/// Reads one downloaded table; logs as the import does and answers nothing on failure.
std::optional<AdjustAnalyticEventConfig::Table> ReadDownload(const std::string& url,
                                                             const HttpResponse& response) {
    if (!response.success) {
        Log::Error("Download Error");
        Log::Error("Downloading: " + url);
        return std::nullopt;
    }
    Log::Info("Data downloaded:\n" + response.body);
    // Text that does not parse and JSON of the wrong shape both end as an empty table, so they
    // share one error.
    auto json = JsonText::ParseOrdered(response.body);
    auto table = json ? ReadEventTable(*json) : std::nullopt;
    if (!table) Log::Error("Event table is not a list of rows of texts: " + url);
    return table;
}

}  // namespace

void EventTableImport::Run(std::shared_ptr<AdjustAnalyticEventConfig> config, HttpClient& http,
                           Done done) {
    if (!Application::IsDevelopment() || !config) {
        Log::Error("The event table import runs in the development environment only");
        if (done) done(false);
        return;
    }
    auto state = std::make_shared<ImportState>();
    state->config = std::move(config);
    state->http = &http;
    state->done = std::move(done);
    const std::string defaultUrl = state->config->configUrl.defaultEventUrl;
    // The URL is captured by value because the callback still needs it for its log lines after Run
    // has returned.
    http.Get(defaultUrl, [state, defaultUrl](const HttpResponse& response) {
        auto defaults = ReadDownload(defaultUrl, response);
        if (!defaults) return Finish(state, false);
        state->defaults = std::move(*defaults);
        const std::string marketingUrl = state->config->configUrl.marketingEventUrl;
        state->http->Get(marketingUrl, [state, marketingUrl](const HttpResponse& answer) {
            auto marketing = ReadDownload(marketingUrl, answer);
            if (!marketing) return Finish(state, false);
            // The only change to the configuration, made once both tables have been read, so a
            // failed import leaves it as it was.
            state->config->ImportTables(state->defaults, *marketing);
            Finish(state, true);
        });
    });
}

}  // namespace vyr
