#pragma once

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/RegistryEntry.h"

namespace vyr {

/// The process-wide registry of controllers, one per type, keyed by the type the caller names.
/// Controllers are scene components and are never owned here: a destroyed one reads as null
/// until another instance of its type is added. Main thread only.
class Controllers {
public:
    /// Stores the controller under T, replacing any earlier entry. Null logs the error
    /// "add null controller" and is stored all the same, so a later `Get<T>` yields null.
    template <class T>
    static void Add(T* controller) {
        if (!controller) LogNull();
        Dict()[typeid(T)] = detail::RegistryEntry::Of<T>(controller);
    }
    /// The controller registered under T, or null. Never creates anything.
    template <class T>
    static T* Get() {
        // Where T's entry sits is remembered until the registry is emptied (as in `Pool`).
        thread_local detail::RememberedEntry remembered;
        detail::RegistryEntry* entry = remembered.Find(Dict(), typeid(T), s_Clears);
        return entry ? entry->template As<T>() : nullptr;
    }
    /// Forgets every controller (tests and tools only; the game never clears the registry).
    static void ClearAll();

private:
    static inline uint64_t s_Clears = 0;  ///< times the registry was emptied
    static std::unordered_map<std::type_index, detail::RegistryEntry>& Dict();
    static void LogNull();
};

}  // namespace vyr
