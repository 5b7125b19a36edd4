#pragma once

#include <memory>

#include "config/ComboConfig.h"
#include "config/DailyChallengeConfig.h"
#include "config/DailyRewardConfig.h"
#include "config/EffectMergeConfig.h"
#include "config/FakeLeaderboardDataConfig.h"
#include "config/FreezeFruitConfig.h"
#include "config/LevelConfig.h"
#include "config/ProgressRewardConfig.h"
#include "config/RapidBoostConfig.h"
#include "config/ShopConfig.h"
#include "config/ThemeCollectionConfig.h"
#include "config/ThemeConfig.h"
#include "config/TutorialConfig.h"
#include "config/VariousShapeConfig.h"
#include "framework/BaseConfig.h"

namespace vyr {

/// The root of the authored configuration, loaded whole at start (`LoadGameConfig`) and read
/// only, except `themeConfig` (the theme in force, replaced at every new game) and the level
/// victory entry that `LevelConfig::GetLevelConfig` adjusts. Records of further features join
/// in their declaration order as those features arrive.
class GameConfig : public BaseConfig {
public:
    std::shared_ptr<const ThemeConfig> themeConfig;  ///< the theme in force
    ThemeCollectionConfig themeCollectionConfig;
    LevelConfig levelConfig;
    ComboConfig comboConfig;
    TutorialConfig tutorialConfig;
    EffectMergeConfig effectMergeConfig;
    DailyRewardConfig dailyRewardConfig;
    ProgressRewardConfig progressRewardConfig;
    fakeleaderboard::FakeLeaderboardDataConfig fakeLeaderboardDataConfig;
    VariousShapeConfig variousShapeConfig;
    DailyChallengeConfig dailyChallengeConfig;
    FreezeFruitConfig freezeFruitConfig;
    RapidBoostConfig rapidBoostConfig;
    ShopConfig shopConfig;

    /// The theme with the player's selected id (`PlayerSecret::themeSelected`) when the
    /// collection yields one, otherwise `themeConfig`.
    std::shared_ptr<const ThemeConfig> GetCurrentThemeConfig(int themeSelected) const;
};

}  // namespace vyr
