#pragma once

#include <array>

#include <deque>
#include <string>
#include <vector>

#include "config/TypeFruit.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace vyr::test {

/// A stand-in for the in-game screen of the UI layer: it chooses the next fruit the way the
/// screen does (the play field's choice, then the first-fruits rule before the tutorial) unless
/// a test queued the types, and records every call the gameplay makes.
class FakeScreenInGame : public Component, public IScreenInGame {
public:
    /// A fruit as it lay on the board at a score update (during a merge: before the two merged
    /// fruits leave the list).
    struct BoardFruit {
        TypeFruit type = TypeFruit::T0;
        Vec3 position{};
    };

    /// Types handed out next, before the play field's own choice is asked.
    std::deque<TypeFruit> queuedNext;
    /// Apply the screen's rule that the first two fruits are `T6` before the tutorial was seen.
    bool tutorialRule = false;

    TypeFruit typeNextFruit = TypeFruit::T0;
    std::vector<TypeFruit> chosen;  ///< every type SetNextFruit chose, in order
    int updateScoreCalls = 0;
    int setTextComboCalls = 0;
    std::vector<int> comboBanners;  ///< `multiply` of every SetTextCombo(row)
    int updateStatusHelperCalls = 0;
    int disableAllHelperCalls = 0;
    int openMenuCalls = 0;
    std::vector<bool> promptStates;
    std::vector<bool> pickPanelStates;
    struct Claim {
        Vec3 from{};
        int add = 0;
        int end = 0;
        float delay = 0.0f;
    };
    std::vector<Claim> claims;
    std::vector<std::vector<BoardFruit>> boardsAtScore;

    void UpdateScore() override;
    void SetNextFruit() override;
    TypeFruit TypeNextFruit() const override { return typeNextFruit; }
    void SetTypeNextFruit(TypeFruit type) override { typeNextFruit = type; }
    void SetTextCombo() override { ++setTextComboCalls; }
    void SetTextCombo(const ComboConfigData& dataCombo) override {
        comboBanners.push_back(dataCombo.multiply);
    }
    void UpdateStatusHelper() override { ++updateStatusHelperCalls; }
    void DisableAllHelper() override { ++disableAllHelperCalls; }
    void EnableScreenHelperSelectText(bool status, std::string_view) override {
        promptStates.push_back(status);
    }
    void SetSelectFruitHelperPanelActive(bool active) override {
        pickPanelStates.push_back(active);
    }
    void SpawnClaimEffectFromWorldPos(Vec3 worldPos, int addAmount, int endAmount,
                                      float delay) override {
        claims.push_back({worldPos, addAmount, endAmount, delay});
    }
    void OpenMenu() override { ++openMenuCalls; }
    /// The last daily-challenge panel pushed: goal, merges, fruit entry.
    std::array<int, 3> challengePanel{-1, -1, -1};
    void UpdateDailyChallengeDisplay(int goal, int merged, int fruitIndex) override {
        challengePanel = {goal, merged, fruitIndex};
    }
};

}  // namespace vyr::test
