#pragma once

#include <nlohmann/json_fwd.hpp>

#include "config/TypeFruit.h"

namespace vyr {

/// One fruit of a saved board: its type, frozen flag, world position (world units) and rotation
/// as Euler angles in degrees, each in [0, 360).
struct DataFruitSave {
    TypeFruit fruitType = TypeFruit::T0;
    bool isFreeze = false;
    float fruitPosx = 0.0f;
    float fruitPosy = 0.0f;
    float fruitPosz = 0.0f;
    float fruitRotx = 0.0f;
    float fruitRoty = 0.0f;
    float fruitRotz = 0.0f;

    bool operator==(const DataFruitSave&) const = default;

    /// Members in stored order, for the JSON form.
    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("fruitType", self.fruitType);
        visit("isFreeze", self.isFreeze);
        visit("fruitPosx", self.fruitPosx);
        visit("fruitPosy", self.fruitPosy);
        visit("fruitPosz", self.fruitPosz);
        visit("fruitRotx", self.fruitRotx);
        visit("fruitRoty", self.fruitRoty);
        visit("fruitRotz", self.fruitRotz);
    }
};

/// The JSON form (see PlayerSecretJson.h).
void to_json(nlohmann::ordered_json& json, const DataFruitSave& fruit);
void from_json(const nlohmann::ordered_json& json, DataFruitSave& fruit);

}  // namespace vyr
