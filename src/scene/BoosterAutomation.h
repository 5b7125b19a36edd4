#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

class GamePlayGroup;
class Scene;
class ScriptRunner;

/// Standing answers of a script to screens that come at unknown moments ("when POPUP button
/// NAME"): after every frame a command lets pass, the named button is clicked while that screen
/// is shown and in front.
class StandingAnswers {
public:
    void Set(const std::string& screen, const std::string& button) { m_Buttons[screen] = button; }
    void Clear(const std::string& screen) { m_Buttons.erase(screen); }
    /// A standing answer covers the screen of that type name.
    bool Covers(const std::string& screen) const { return m_Buttons.contains(screen); }
    /// Clicks the answer of the front screen, when it has one and its button can be pressed.
    void Apply(const Scene& scene) const;

private:
    std::map<std::string, std::string> m_Buttons;
};

/// The boosters' side of automation: their part of the state JSON and their script commands.
class BoosterAutomation {
public:
    /// The armed pick ("pick": {"helper": "bomb"} or null), the shake ("shake": running, camera
    /// size, container tilt in degrees), the floating lucky gift ("luckyGift": type and world
    /// position, or null; "luckyGiftIn": seconds to the next one) and every helper's stock
    /// ("helpers").
    static void AddState(nlohmann::ordered_json& state, const Scene& scene,
                         const GamePlayGroup& field);
    /// Adds:
    ///   helper NAME           presses the in-game helper button bomb, clear, upgrade or shake
    ///   pick X Y | pick N     picks the fruit under the world point (world units), or fruit N
    ///                         of the state's fruit list, for the armed helper
    ///   when SCREEN button B  from now on, clicks button B whenever SCREEN is in front;
    ///   when SCREEN off       drops that answer
    static void RegisterCommands(ScriptRunner& runner, std::shared_ptr<StandingAnswers> answers);
};

}  // namespace vyr
