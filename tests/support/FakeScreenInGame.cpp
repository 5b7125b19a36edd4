/*
 * Does the screen's share of a score update and of choosing the next fruit, working on the play
 * field and player found in Pool, both of which must be set beforehand.
 */
#include "support/FakeScreenInGame.h"

#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"

namespace vyr::test {

void FakeScreenInGame::UpdateScore() {
    ++updateScoreCalls;
    GamePlayGroup* field = Pool::Get<GamePlayGroup>();
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    if (player->bestScore < field->currentScore) player->bestScore = field->currentScore;
    std::vector<BoardFruit> board;
    // Types and positions are copied, so the record stays as it was when fruits move or leave the
    // list.
    for (const Fruit* fruit : field->allFruit)
        board.push_back({fruit->typeFruit, fruit->Position()});
    boardsAtScore.push_back(std::move(board));
}

void FakeScreenInGame::SetNextFruit() {
    GamePlayGroup* field = Pool::Get<GamePlayGroup>();
    if (!queuedNext.empty()) {
        typeNextFruit = queuedNext.front();
        queuedNext.pop_front();
    } else {
        typeNextFruit = field->GetNextTFAdjustment();
    }
    // Runs after the choice, so a queued type is used up even when this rule replaces it.
    if (tutorialRule && !Pool::Get<PlayerSecret>()->wasShowTutorial && field->fruitSpawned <= 1) {
        typeNextFruit = TypeFruit::T6;
    }
    chosen.push_back(typeNextFruit);
    field->listFruitWasSpawn.push_back(typeNextFruit);
}

}  // namespace vyr::test
