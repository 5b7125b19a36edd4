#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/Object.h"

namespace vyr::detail {

/// One slot of a type-keyed registry: a pointer of a known static type, a life token when the
/// target is a scene object or component, however it is viewed (its own class or an interface
/// it implements), so a destroyed one reads as null instead of dangling, and the ownership of
/// records the registry keeps alive.
struct RegistryEntry {
    void* object = nullptr;
    std::type_index viewType = typeid(void);  ///< the static type `object` points to
    bool tracksLife = false;
    WeakRef<Object> life;
    std::shared_ptr<void> owned;

    bool IsGone() const { return tracksLife && !life; }

    /// A non-owning entry for a pointer of static type T.
    template <class T>
    static RegistryEntry Of(T* target) {
        RegistryEntry entry;
        entry.object = const_cast<std::remove_const_t<T>*>(target);
        entry.viewType = typeid(T);
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Object* life = dynamic_cast<const Object*>(target)) {
                entry.tracksLife = true;
                entry.life = WeakRef<Object>(const_cast<Object*>(life));
            }
        }
        return entry;
    }

    /// An owning entry: the registry keeps the record alive.
    template <class T>
    static RegistryEntry Owning(std::shared_ptr<T> target) {
        RegistryEntry entry = Of<T>(target.get());
        entry.owned = std::move(target);
        return entry;
    }

    /// The target viewed as T: null when gone or when the stored object is not a T.
    template <class T>
    T* As() const {
        if (IsGone() || !object) return nullptr;
        if (viewType == typeid(T)) return static_cast<T*>(object);
        if constexpr (std::is_polymorphic_v<T> && std::is_base_of_v<Object, T>) {
            if (viewType == typeid(Object)) return dynamic_cast<T*>(static_cast<Object*>(object));
        }
        return nullptr;
    }
};

/// Where one type's entry sits in a type-keyed registry, remembered until the registry is
/// emptied: the nodes of an unordered map keep their addresses through inserts and rehashing
/// and lose them only when erased, which the registries do only all at once.
struct RememberedEntry {
    uint64_t clears = 0;
    RegistryEntry* entry = nullptr;

    /// The entry under `key` (null when absent); `clearsNow` counts the times `map` was
    /// emptied so far.
    RegistryEntry* Find(std::unordered_map<std::type_index, RegistryEntry>& map,
                        std::type_index key, uint64_t clearsNow) {
        if (entry && clears == clearsNow) return entry;
        auto it = map.find(key);
        if (it == map.end()) return nullptr;
        clears = clearsNow;
        entry = &it->second;
        return entry;
    }
};

}  // namespace vyr::detail
