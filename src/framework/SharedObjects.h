#pragma once

namespace vyr {

// The shared objects reached through the accessors of `_BaseBehaviour` and `IDataExt`. They
// are defined in the layers above; the accessors are templates whose argument defaults to
// these types, so they are only instantiated (and need the full type) where they are called.
class Game;
class GameConfig;
class GamePlayGroup;
class ObjectPooling;
class PlayerSecret;
class ServicesController;
class UIGroup;

}  // namespace vyr
