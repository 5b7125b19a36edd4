#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/RegistryEntry.h"
#include "framework/TypeName.h"
#include "platform/scene/Component.h"

namespace vyr {

/// The process-wide registry of shared objects, one per type: the groups, screens and popups
/// (scene components, held without ownership) and the shared data records (`Game`,
/// `PlayerSecret`, `GameConfig`, ...). The key is the type the caller names, never the object's
/// own run-time class (except for `Set(type, object)`). Main thread only.
///
/// Ownership: a component is never owned here; once it is destroyed its entry reads as null
/// until another instance replaces it. A record registered through a `shared_ptr` or
/// `unique_ptr`, or created by `Get`, is owned here. A record that is replaced is kept alive
/// until `ClearAll`, so a pointer handed out earlier never dangles while the game runs.
class Pool {
public:
    /// The registered instance of T viewed as T (null when the stored object is not a T, or is
    /// a destroyed component). When nothing is registered under T, a record type is created
    /// with its default constructor, kept and returned; a component type is never created
    /// outside the scene: an error is logged (once until T registers) and null returned.
    template <class T>
    static T* Get() {
        if (detail::RegistryEntry* entry = Find<T>()) return entry->template As<T>();
        if constexpr (std::is_base_of_v<Component, T> || !std::is_default_constructible_v<T>) {
            ReportMissing(typeid(T), TypeFullName<T>());
            return nullptr;
        } else {
            auto created = std::make_shared<T>();
            T* raw = created.get();
            Store(typeid(T), detail::RegistryEntry::Owning<T>(std::move(created)));
            return raw;
        }
    }

    /// The owning handle of a record registered under T (creating it as `Get` does); null for
    /// components and for records registered by plain pointer.
    template <class T>
    static std::shared_ptr<T> GetShared() {
        T* raw = Get<T>();
        if (!raw) return nullptr;
        const detail::RegistryEntry* entry = Find<T>();
        if (!entry || !entry->owned) return nullptr;
        return std::shared_ptr<T>(entry->owned, raw);
    }

    /// A new T from the creator set with `SetCreate<T>`, or from T's default constructor.
    /// Never stores anything; the caller owns the result.
    template <class T>
    static std::unique_ptr<T> GetCreate() {
        static_assert(!std::is_base_of_v<Component, T>, "components are made by their scene");
        auto& creators = Creators();
        if (auto it = creators.find(typeid(T)); it != creators.end() && it->second) {
            return std::unique_ptr<T>(static_cast<T*>(it->second().release()));
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_unique<T>();
        } else {
            return nullptr;
        }
    }

    /// Registers t under T without taking ownership (components, and records whose owner
    /// outlives every reader), replacing any earlier entry. Null is refused with the error
    /// "Cannot set null object to Pool" and leaves the registry unchanged.
    template <class T>
    static void Set(T* t) {
        if (!t) {
            RefuseNull();
            return;
        }
        Store(typeid(T), detail::RegistryEntry::Of<T>(t));
    }
    /// Registers a record under T and keeps it alive; null is refused as above.
    template <class T>
    static void Set(std::shared_ptr<T> t) {
        static_assert(!std::is_base_of_v<Component, T>, "the scene owns components");
        if (!t) {
            RefuseNull();
            return;
        }
        Store(typeid(T), detail::RegistryEntry::Owning<T>(std::move(t)));
    }
    template <class T>
    static void Set(std::unique_ptr<T> t) {
        Set(std::shared_ptr<T>(std::move(t)));
    }
    /// Registers a scene object or component under the given type (screens register under
    /// their concrete class). A null type is refused with the same error; a null object is
    /// stored, so `Get` of that type then yields null.
    static void Set(const std::type_info* type, Object* object);

    /// Sets the creator used by `GetCreate<T>`.
    template <class T>
    static void SetCreate(std::function<std::unique_ptr<T>()> creator) {
        if (!creator) {
            Creators()[typeid(T)] = nullptr;
            return;
        }
        Creators()[typeid(T)] = [creator = std::move(creator)]() -> ErasedUnique {
            return ErasedUnique(creator().release(), [](void* p) { delete static_cast<T*>(p); });
        };
    }

    /// Whether anything (null included) is registered under T. Never creates.
    template <class T>
    static bool Has() {
        return Find<T>() != nullptr;
    }

    /// Empties both maps and frees the records owned here; pointers obtained before are then
    /// invalid (tests and tools only; the game never clears the registry).
    static void ClearAll();
    static void ClearAllSingle();
    static void ClearAllCreate();

private:
    /// The entry of T, or null. Map nodes stay where they are until the registry is emptied,
    /// so where T's entry was found is remembered until then: the type's name is hashed once,
    /// not at every look-up.
    template <class T>
    static detail::RegistryEntry* Find() {
        thread_local detail::RememberedEntry remembered;
        return remembered.Find(Dict(), typeid(T), s_Clears);
    }

    // Counts the times the registry was emptied (never goes back, so no remembered entry of
    // before a clear is ever taken for valid).
    static inline uint64_t s_Clears = 0;
    using ErasedUnique = std::unique_ptr<void, void (*)(void*)>;
    static std::unordered_map<std::type_index, detail::RegistryEntry>& Dict();
    static std::unordered_map<std::type_index, std::function<ErasedUnique()>>& Creators();
    static void Store(std::type_index key, detail::RegistryEntry entry);
    static void RefuseNull();
    static void ReportMissing(std::type_index key, const std::string& name);
};

}  // namespace vyr
