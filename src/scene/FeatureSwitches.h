#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

class Game;

/// Game options a developer turns on by hand, over whatever the A/B application decided
/// (`vyr --dev --feature freeze,rapid`, `vyr-sim --feature freeze`), and the survival level
/// that gates frozen fruits, the rapid boost and the gift, which the developer panel would set.
struct FeatureSwitches {
    /// The known names, in the order they are listed: freeze, rapid, gift, shapes, controlV2.
    static const std::vector<std::string_view>& Names();

    /// Options to switch on, each named once, in the order given.
    std::vector<std::string> features;
    /// The player's stored survival level to set; none keeps it.
    std::optional<int> survivalLevel;

    bool Empty() const { return features.empty() && !survivalLevel; }
    /// Adds the comma-separated names of `list` (blanks around them ignored); false, naming
    /// the first unknown or empty name and listing the known ones, and nothing added.
    bool AddFeatures(std::string_view list, std::string& error);
    /// Turns the listed options on in `game`.
    void ApplyTo(Game& game) const;
    /// "freeze, rapid", or "none".
    std::string FeatureText() const;
};

/// The lowest survival level at which the listed features show (frozen fruits from 1, the
/// rapid boost from 2); none when no listed feature depends on it.
std::optional<int> LowestSurvivalLevel(const FeatureSwitches& switches);

/// Applies the switches once the player record is loaded (the bus's awake phase, before the
/// first game starts) and again after every A/B application ("GamePlay.APPLY_AB_TEST"). A
/// survival level is stored in the player record and saved, as the developer panel would; a
/// player set above level 0 counts as having seen the tutorial, so the features that level
/// opens show at once. Scene building: a controller under the event bus, after the data
/// controller. Main thread only.
class FeatureSwitchController : public _BaseBehaviour,
                                public IController,
                                public IEventAwake,
                                public IEventListener {
public:
    FeatureSwitches switches;

    void LocateController() override;
    bool IsActive() override;
    void BehaviourAwake() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

private:
    void ApplyOptions();
    void ApplySurvivalLevel();
};

}  // namespace vyr
