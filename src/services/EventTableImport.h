#pragma once

#include <functional>
#include <memory>

#include "platform/net/HttpClient.h"
#include "services/AdjustAnalyticEventConfig.h"

namespace vyr {

/// The authoring tool's import of the event configuration: downloads the default table from
/// `configUrl.defaultEventUrl`, then the marketing table from `configUrl.marketingEventUrl`
/// (each a JSON list of rows, each row a list of strings), and rebuilds `listData` from them
/// (`ImportTables`). The downloaded text is logged, so the import runs in the development
/// environment only; elsewhere it fails at once with an error log. Main thread only.
class EventTableImport {
public:
    /// `success` is false after a download error or a table that is not one (the configuration
    /// is then unchanged).
    using Done = std::function<void(bool success)>;

    /// `config` must outlive the import; destroying `http` cancels it (no completion then).
    static void Run(std::shared_ptr<AdjustAnalyticEventConfig> config, HttpClient& http, Done done);
};

}  // namespace vyr
