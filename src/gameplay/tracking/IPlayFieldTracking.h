#pragma once

#include <string>

namespace vyr::tracking {

/// What the analytics records read from the running game's play field. The play field
/// implements it and registers itself in `Pool` under this interface when it locates itself
/// (`Pool::Set<tracking::IPlayFieldTracking>(this)`), so the records read the live game
/// without depending on the play field's class (and tests give them fixed numbers). Main
/// thread only.
class IPlayFieldTracking {
public:
    virtual ~IPlayFieldTracking() = default;
    /// Fruits dropped in the current game: spawned count minus one, never below 0.
    virtual int DropCount() const = 0;
    /// The current game's score.
    virtual int PointCount() const = 0;
    /// Merges in the current game.
    virtual int MergeCount() const = 0;
    /// The highest fruit type on the field as its number (0 when the field is empty).
    virtual int HighestLevelFruit() const = 0;
    /// Frozen fruits on the field.
    virtual int FrozenCount() const = 0;
    /// The container shape's tracking name, "b00" ... "b06".
    virtual std::string BoxId() const = 0;
};

}  // namespace vyr::tracking
