#pragma once

#include <array>
#include <map>

#include "platform/render/Sprite.h"

namespace vyr::fakeleaderboard {

/// The drawn pictures the board's views show: a flag per country id and a badge per rank
/// (Novice to Sage). Painted by the scene from the configuration and registered in `Pool`.
struct LeaderboardPictures {
    std::map<int, Sprite> flags;
    std::array<Sprite, 6> badges;

    /// The flag of a country id, or null when the id is unknown.
    const Sprite* Flag(int id) const {
        auto it = flags.find(id);
        return it == flags.end() ? nullptr : &it->second;
    }
};

}  // namespace vyr::fakeleaderboard
