#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/RevMilestone.h"

namespace vyr {

/// Where the import reads the two event tables from (authoring tool only).
struct PlatformConfigUrl {
    std::string defaultEventUrl;
    std::string appVersion;
    std::string marketingEventUrl;
};

/// What the event configuration says of one game event.
struct PlatformParam {
    /// The attribution service's event token (a setting: filled from the settings file).
    std::string adjustEventId;
    bool isPushEventFirebase = false;
    bool isAdjustRev = false;
    /// Sent at most once per install to each SDK.
    bool isUnique = false;
};

/// One row of the event configuration.
struct AdjustEventParam {
    std::string gameEvent;
    PlatformParam param;
};

/// The event configuration: for each game event its attribution token, whether the analytics
/// service receives it, whether the attribution service takes it as revenue and whether it is
/// once-only. Authored data (assets/config/adjust_event_config.json) with the tokens from the
/// settings. Read-only at run time.
class AdjustAnalyticEventConfig {
public:
    /// One table of the import: rows of cells, the first row the header.
    using Table = std::vector<std::vector<std::string>>;

    PlatformConfigUrl configUrl;
    std::vector<AdjustEventParam> listData;

    /// The first entry for that event, or null.
    const PlatformParam* GetEventParam(std::string_view gameEvent) const;
    /// Event name -> token, for every entry with both; later entries win.
    std::map<std::string, std::string, std::less<>> GetDictEvent() const;
    /// For each entry whose name contains `prefix` (and not `ignore`, when given): the text
    /// after the first `prefix` up to the next `end` (or the name's end when `end` is empty),
    /// taken when it reads as an int32. Entry order.
    std::vector<int> GetListValueEvent(std::string_view prefix, std::string_view end = {},
                                       std::string_view ignore = {}) const;

    std::vector<int> GetListPlayLevel() const { return GetListValueEvent("play_level_"); }
    std::vector<int> GetListPlayLevelFirstTime() const {
        return GetListValueEvent("play_level_first_time_");
    }
    std::vector<int> GetListInter() const { return GetListValueEvent("inter_", {}, "rev_inter"); }
    std::vector<int> GetListHelperClear() const { return GetListValueEvent("use_helper_clear_"); }
    std::vector<int> GetListRewardHelper1() const {
        return GetListValueEvent("use_reward_helper1_");
    }
    std::vector<int> GetListRewardHelper2() const {
        return GetListValueEvent("use_reward_helper2_");
    }
    std::vector<int> GetListRewardHelperRainbow() const {
        return GetListValueEvent("use_helper_rainbow_fruit_");
    }
    /// Ad-count revenue milestones per bucket: the N of "rev_inter_N", "rev_banner_N",
    /// "rev_reward_N" and "rev_inter_n_reward_N".
    std::vector<int> GetListRevInter() const { return GetListValueEvent("rev_inter_"); }
    std::vector<int> GetListRevBanner() const { return GetListValueEvent("rev_banner_"); }
    std::vector<int> GetListRevReward() const { return GetListValueEvent("rev_reward_"); }
    std::vector<int> GetListRevInterNReward() const {
        return GetListValueEvent("rev_inter_n_reward_");
    }
    /// The cent milestones "rev_all_ad_N_cent", step N / 100 dollars, each logged "{name}:{N}".
    std::vector<RevMilestone> GetListCentMilestones() const;

    /// Game-event names whose entries have the analytics flag off.
    std::vector<std::string> GetIgnoredFirebaseEvents() const;
    /// Game-event names whose entries are attribution revenue.
    std::vector<std::string> GetAdjustRevenueEvents() const;

    /// Rebuilds `listData` from the two tables, the default one first: header columns
    /// "Adjust", "Firebase" and "Adjust in app revenue"; one entry per named row; a name in both
    /// tables ends with the marketing table's record. Entries of the default table always go to
    /// the analytics service; a name containing "unique" is once-only.
    void ImportTables(const Table& defaultTable, const Table& marketingTable);
    /// Fills every entry's token from `tokens` (event name -> token); names not listed keep
    /// theirs.
    void ApplyTokens(const std::map<std::string, std::string, std::less<>>& tokens);

private:
    void ApplyTable(const Table& table, bool isDefault);
    AdjustEventParam& Entry(const std::string& gameEvent);
};

void to_json(nlohmann::ordered_json& json, const AdjustAnalyticEventConfig& config);
/// Members absent keep their creation values; a member of the wrong kind throws.
void from_json(const nlohmann::ordered_json& json, AdjustAnalyticEventConfig& config);
/// A table of the import from its JSON form (a list of rows, each a list of strings); nothing
/// when the JSON is not one.
std::optional<AdjustAnalyticEventConfig::Table> ReadEventTable(const nlohmann::ordered_json& json);

}  // namespace vyr
