/*
 * Turns the words of one script line into outcomes for the simulated ad client. The client is
 * looked up through the services controller when a line runs, not when the command is registered,
 * so registration may come before the services start. A line that cannot be used gives back a
 * message; one that was carried out gives back an empty string.
 */
#include "scene/ads/AdCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/Controllers.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "services/ServicesController.h"

namespace vyr {

namespace {

constexpr const char* USAGE =
    "ad takes outcomes (fill, nofill, complete, close, fail), optionally after inter or "
    "reward, or 'always OUTCOME', or 'clear'";

// Null when the services controller is missing, when its ad client is unset, or when that client
// is of another class and the cast fails.
DesktopAdNetwork* Network() {
    auto* services = Controllers::Get<ServicesController>();
    return services ? dynamic_cast<DesktopAdNetwork*>(services->Clients().ads.get()) : nullptr;
}

std::string AdCommand(const ScriptLine& line) {
    if (line.args.empty()) return USAGE;
    DesktopAdNetwork* network = Network();
    if (!network) return "ad needs the game's desktop ad client (the services have not started)";
    std::size_t first = 0;
    // Stays empty unless the line names a format, and an empty value is handed on as "whatever
    // format".
    std::optional<DesktopAdNetwork::Format> format;
    const std::string& head = line.args[0];
    if (head == "clear") {
        if (line.args.size() != 1) return USAGE;
        network->ClearOutcomes();
        return {};
    }
    if (head == "always") {
        auto outcome = line.args.size() == 2 ? ParseAdOutcome(line.args[1]) : std::nullopt;
        if (!outcome) return USAGE;
        network->SetStandingOutcome(*outcome);
        return {};
    }
    if (head == "inter" || head == "reward") {
        format = head == "inter" ? DesktopAdNetwork::Format::Interstitial
                                 : DesktopAdNetwork::Format::Rewarded;
        first = 1;
    }
    // Catches a format with nothing after it: for `ad reward`, `first` and the argument count are
    // both 1.
    if (first >= line.args.size()) return USAGE;
    std::vector<AdOutcome> outcomes;
    for (std::size_t i = first; i < line.args.size(); ++i) {
        auto outcome = ParseAdOutcome(line.args[i]);
        if (!outcome) return "unknown ad outcome '" + line.args[i] + "'; " + USAGE;
        outcomes.push_back(*outcome);
    }
    // All checked first: a bad word queues nothing.
    for (AdOutcome outcome : outcomes) network->QueueOutcome(outcome, format);
    // The outcomes are queued by now; this warning is logged in addition and the command still
    // counts as carried out.
    if (Application::IsDevelopment()) {
        Log::Warning("ad: the development environment's substitute ads service ignores outcomes");
    }
    return {};
}

}  // namespace

void RegisterAdCommands(ScriptRunner& runner) {
    runner.Register("ad", AdCommand);
}

}  // namespace vyr
