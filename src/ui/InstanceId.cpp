#include "ui/InstanceId.h"

#include <unordered_map>

#include "platform/scene/Object.h"

namespace vyr {

namespace {

struct Entry {
    WeakRef<Object> life;
    int64_t id = 0;
};

}  // namespace

int64_t InstanceIdOf(const Object* object) {
    if (!object) return 0;
    static std::unordered_map<const Object*, Entry> ids;
    static int64_t next = 0;
    auto& entry = ids[object];
    // An address freed and reused by a new object must not inherit the dead one's number.
    if (!entry.life || entry.life.Get() != object) {
        entry.life = WeakRef<Object>(const_cast<Object*>(object));
        entry.id = ++next;
    }
    const int64_t id = entry.id;
    if (ids.size() > 4096) std::erase_if(ids, [](const auto& kv) { return !kv.second.life; });
    return id;
}

}  // namespace vyr
