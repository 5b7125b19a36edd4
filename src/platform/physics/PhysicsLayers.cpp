/*
 * Keeps one process-wide table of layer names and, for each layer, a bit mask of the layers it
 * collides with, and converts between names, indices and masks. The matrix stays symmetric because
 * a change writes the rows of both layers. Its version grows with every accepted change or reset,
 * so code holding a copied mask can tell that it is out of date. Indices out of range are refused
 * on writing and read as no name, no bits or no collision.
 */
#include "platform/physics/PhysicsLayers.h"

#include <array>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

struct LayerTable {
    std::array<std::string, PhysicsLayers::COUNT> names;
    std::array<LayerMask, PhysicsLayers::COUNT> collides;
    unsigned version = 0;

    LayerTable() { Reset(); }
    void Reset() {
        names.fill(std::string());
        names[0] = "Default";
        collides.fill(ALL_LAYERS);
        // Counted up and not set back to zero, so that a reset also shows as a change.
        ++version;
    }
};

LayerTable& Table() {
    // Built on first use, so static initialisers in other files may call in whatever their order.
    static LayerTable table;
    return table;
}

const EngineState::Facility kLayers{[] { PhysicsLayers::Reset(); }};

bool InRange(int layer) {
    return layer >= 0 && layer < PhysicsLayers::COUNT;
}

}  // namespace

const std::string& PhysicsLayers::LayerToName(int layer) {
    static const std::string empty;
    return InRange(layer) ? Table().names[static_cast<std::size_t>(layer)] : empty;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty search would otherwise match the first of
    // them, layer 1 after a reset.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < COUNT; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

bool PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        Log::Error("PhysicsLayers: layer index " + std::to_string(layer) + " is outside 0 to 31");
        return false;
    }
    if (name.empty()) {
        Log::Error("PhysicsLayers: layer " + std::to_string(layer) + " cannot take an empty name");
        return false;
    }
    int owner = NameToLayer(name);
    // Giving a layer the name it already has is accepted; only a name held by another layer is
    // refused.
    if (owner >= 0 && owner != layer) {
        Log::Error("PhysicsLayers: the name '" + name + "' is already layer " +
                   std::to_string(owner));
        return false;
    }
    Table().names[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("PhysicsLayers: no layer is named '" + std::string(name) + "'");
            continue;
        }
        mask |= MaskOf(layer);
    }
    return mask;
}

LayerMask PhysicsLayers::MaskOf(int layer) {
    // The range test also keeps the shift defined, as a negative or too large count would not be.
    // Layer 5 gives 32.
    return InRange(layer) ? (LayerMask{1} << layer) : 0;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) {
        Log::Error("PhysicsLayers: cannot change the collision of layers " + std::to_string(a) +
                   " and " + std::to_string(b) + ": indices are 0 to 31");
        return;
    }
    auto& collides = Table().collides;
    auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (ignore) {
        // Ignoring layers 2 and 5 clears value 32 in row 2 and value 4 in row 5. With a equal to
        // b, both lines touch the same bit, which does no harm.
        collides[ua] &= ~MaskOf(b);
        collides[ub] &= ~MaskOf(a);
    } else {
        collides[ua] |= MaskOf(b);
        collides[ub] |= MaskOf(a);
    }
    ++Table().version;
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) {
    return !Collides(a, b);
}

bool PhysicsLayers::Collides(int a, int b) {
    if (!InRange(a) || !InRange(b)) return false;
    return (Table().collides[static_cast<std::size_t>(a)] & MaskOf(b)) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) {
    return InRange(layer) ? Table().collides[static_cast<std::size_t>(layer)] : 0;
}

void PhysicsLayers::Reset() {
    Table().Reset();
}

unsigned PhysicsLayers::MatrixVersion() {
    return Table().version;
}

}  // namespace vyr
