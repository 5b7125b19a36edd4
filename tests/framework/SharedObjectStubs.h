#pragma once

#include "framework/BaseConfig.h"
#include "framework/Controllers.h"
#include "framework/EventInterfaces.h"
#include "framework/IData.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"

// Stand-ins for the shared objects the accessors reach; the real ones live in the layers above,
// which this test program does not link.
namespace vyr {

class PlayerSecret : public IData {
public:
    int gold = 0;
};

class GameConfig : public BaseConfig {
public:
    int version = 1;
};

class GamePlayGroup : public _BaseBehaviour, public IGroup {
public:
    int currentScore = 0;
    void LocateGroup() override { Pool::Set(this); }
};

class UIGroup : public _BaseBehaviour {};
class ObjectPooling : public _BaseBehaviour {};

class ServicesController : public Component, public IController {
public:
    void LocateController() override { Controllers::Add(this); }
};

}  // namespace vyr
