#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ModuleController.h"
#include "platform/scene/Component.h"

namespace vyr {

enum class CurrencyType : int32_t;

/// The developer panel of a `--dev` run: force an A/B test or group, toggle the game's feature
/// switches, set the survival and player levels, the two resets, a test notification and
/// currency grants. Its actions are plain operations (tested without a picture); `Draw` lays
/// them out as a Dear ImGui window over the game. The scene holds one only in the development
/// environment, under the module root. Main thread only.
class DeveloperPanel : public Component, public ICheatCode {
public:
    /// The panel of the running scene; null outside the development environment.
    static DeveloperPanel* Current();

    /// The usable A/B tests, and the applied one ("" for none) with its groups.
    std::vector<std::string> Tests() const;
    std::string AppliedTest() const;
    std::vector<std::string> Groups() const;
    int AppliedGroup() const;
    void ForceTest(std::string_view keyName);
    void ForceGroup(int index);

    bool Switch(std::string_view name) const;
    void SetSwitch(std::string_view name, bool isOn);

    void SetSurvivalLevel(int level);
    void SetPlayerLevel(int level);
    /// Resets the player record (keeping the A/B assignment when asked) and quits.
    void ResetPlayerData(bool keepAbTest);
    /// Schedules the test notification `seconds` from now (and the reminders, as a pause does).
    void SendTestNotification(int seconds);
    void Grant(CurrencyType type, int amount);
    void GrantGold(int amount);

    /// The ImGui window (between the frame's ImGui begin and end).
    void Draw();

    void Awake() override;

private:
    int m_TestIndex = 0;
    int m_Seconds = 10;
    int m_Amount = 100;
    int m_SurvivalLevel = 0;
    int m_PlayerLevel = 1;
};

}  // namespace vyr
