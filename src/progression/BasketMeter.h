#pragma once

#include <cstdint>

#include "framework/_BaseBehaviour.h"

namespace vyr {

class GamePlayGroup;
class Image;
class Label;
class PopupProgressRewardBasket;
class SceneObject;

/// The progress basket's meter on the in-game screen and the rule that opens the basket: the
/// points a normal game scores (merges and combos) fill the player's basket counter up to what
/// the basket level needs; a full basket opens at the next calm moment of play (the game in
/// front, no fruit falling or merging, no helper at work, no shape change). Daily challenges
/// neither fill the basket nor show the meter. A basket closed unclaimed is not opened again by
/// itself in the same game; a tap on the full meter opens it. Main thread only.
class BasketMeter : public _BaseBehaviour {
public:
    /// The gauge (a filled image), the "35/80" text and what is hidden in daily challenges.
    Image* fill = nullptr;
    Label* progressText = nullptr;
    SceneObject* content = nullptr;
    PopupProgressRewardBasket* basket = nullptr;
    void Start() override;
    void Update() override;

    /// Points the basket of the player's level needs.
    int Needed() const;
    /// The basket is full.
    bool IsFull() const;
    /// A tap on the meter: a full basket opens while the game is in front.
    void OnTap();
    /// Nothing is in motion on the board and the game is in front, so the basket may open.
    static bool IsCalm(const GamePlayGroup& field);

private:
    void Fill(int points);
    void Refresh();
    /// Whether a full basket may open by itself now.
    bool MayOpenByItself(const GamePlayGroup& field);

    int32_t m_SeenTotalScore = 0;
    bool m_Started = false;
    int m_ShownPoints = -1;
    int m_ShownNeeded = -1;
    int m_RefusedLevel = 0;
    /// Closed unclaimed in the game that had handed out this many fruits (-1: not closed).
    int m_DeclinedAtSpawn = -1;
};

}  // namespace vyr
