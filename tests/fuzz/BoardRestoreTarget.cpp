#include <cmath>
#include <cstring>

#include "FuzzTarget.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/BoardSanitizer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "support/GameWorld.h"

namespace vyr::fuzz {

namespace {

template <class T>
T Take(std::string_view& input) {
    T value{};
    const std::size_t n = std::min(sizeof value, input.size());
    std::memcpy(&value, input.data(), n);
    input.remove_prefix(n);
    return value;
}

/// The input as a saved board: a header (copies - 1 as a byte, the shift of each copy as two
/// floats), then fruits of 14 bytes (type, frozen flag, x, y, rotation). The copies let a short
/// input stand for the huge and piled-up boards that no game makes.
PlayerLevelDataSave Decode(std::string_view input) {
    const int copies = 1 + Take<uint8_t>(input);
    const float dx = Take<float>(input);
    const float dy = Take<float>(input);
    std::vector<DataFruitSave> fruits;
    while (!input.empty()) {
        DataFruitSave fruit;
        fruit.fruitType = static_cast<TypeFruit>(Take<uint8_t>(input));
        fruit.isFreeze = Take<uint8_t>(input) & 1;
        fruit.fruitPosx = Take<float>(input);
        fruit.fruitPosy = Take<float>(input);
        fruit.fruitRotz = Take<float>(input);
        fruits.push_back(fruit);
    }
    PlayerLevelDataSave board;
    for (int copy = 0; copy < copies; ++copy) {
        for (DataFruitSave fruit : fruits) {
            fruit.fruitPosx += dx * static_cast<float>(copy);
            fruit.fruitPosy += dy * static_cast<float>(copy);
            board.allFruitData.push_back(fruit);
        }
    }
    return board;
}

}  // namespace

// Any saved board put back into a real play field and played for a moment: within the bounds
// of a container, every fruit where the physics can hold it, never a crash or a hang.
void BoardRestore(std::string_view input) {
    Log::SetEcho(false);
    test::GameWorld world;
    world.player->playerLevelDataSave = Decode(input);
    auto* save =
        world.root->GetScene().CreateObject("BoardSave", world.root)->AddComponent<BoardSave>();
    save->LoadSaveToScene();
    Require(world.field->allFruit.size() <= BoardSanitizer::MAX_FRUITS, "at most a containerful");
    world.RunFrames(20);
    for (const Fruit* fruit : world.field->allFruit) {
        if (!fruit) continue;
        const Vec3 at = fruit->Position();
        Require(std::isfinite(at.x) && std::isfinite(at.y), "fruits stay where numbers are");
    }
}

}  // namespace vyr::fuzz

VYR_FUZZ_TARGET(vyr::fuzz::BoardRestore)
