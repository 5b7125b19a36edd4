#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "framework/CreateIfNotExistMap.h"
#include "framework/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

/// Component base with cached look-ups. Each cache keeps its first answer, null included,
/// until cleared; a cached component that has since been destroyed reads as null. Main
/// thread only.
class BaseBehaviour : public Component {
public:
    /// First call per type: the first active T in the current scene, in hierarchy order; the
    /// answer (also "none") is cached for every behaviour in `FindDictionary`.
    template <class T>
    static T* SingleFind() {
        auto& cache = FindDictionary();
        if (auto it = cache.find(typeid(T)); it != cache.end()) return it->second.template As<T>();
        Scene* scene = Scene::Current();
        T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
        cache.emplace(typeid(T), CachedLookup::Of(found));
        return found;
    }

    /// First call per type: a T on this component's own object, cached in `GetDictionary`.
    template <class T>
    T* SingleGet() {
        return Cached<T>(GetDictionary, [this] { return Owner().template GetComponent<T>(); });
    }

    /// First call per type: a T on this object or its descendants (inactive ones too when
    /// asked), cached in `GetChildDictionary`; later calls return the cache whatever
    /// `includeInactive` they pass.
    template <class T>
    T* SingleGetChild(bool includeInactive = false) {
        return Cached<T>(GetChildDictionary, [this, includeInactive] {
            return Owner().template GetComponentInChildren<T>(includeInactive);
        });
    }

    /// The object stored under `customName` (or T's full name when empty); when absent, calls
    /// the creator once and stores what it returns (a value, `unique_ptr` or `shared_ptr`).
    template <class T, std::invocable F>
    T* SingleCreateIfNotExist(F&& creator, std::string_view customName = {}) {
        return CreateIfNotExistDictionary.GetOrCreate<T>(customName, std::forward<F>(creator));
    }
    template <class T, std::invocable F>
    T* SingleCreateIfNotExist(std::string_view customName, F&& creator) {
        return CreateIfNotExistDictionary.GetOrCreate<T>(customName, std::forward<F>(creator));
    }
    /// Stores obj under the same key rule, replacing any earlier value.
    template <class T>
    void SetSingleCreateIfNotExist(std::shared_ptr<T> obj, std::string_view customName = {}) {
        CreateIfNotExistDictionary.Set<T>(std::move(obj), customName);
    }
    /// The stored object, or null when absent. Never creates.
    template <class T>
    T* GetSingleCreate(std::string_view customName = {}) const {
        return CreateIfNotExistDictionary.Find<T>(customName);
    }

    /// Forgets T's type-name entry of the lazily created objects and T's scene-wide search;
    /// the per-object caches stay.
    template <class T>
    void SingleClear() {
        CreateIfNotExistDictionary.Remove(TypeFullName<T>());
        FindDictionary().erase(typeid(T));
    }
    void SingleClear(std::string_view customName) { CreateIfNotExistDictionary.Remove(customName); }
    void SingleClearCreateIfNotExist() { CreateIfNotExistDictionary.Clear(); }
    /// Empties the scene-wide search cache shared by every behaviour.
    static void SingleClearFind() { FindDictionary().clear(); }

protected:
    /// A cached component answer; null answers are cached too.
    struct CachedLookup {
        void* target = nullptr;
        std::type_index type = typeid(void);
        WeakRef<Object> life;

        template <class T>
        static CachedLookup Of(T* found) {
            CachedLookup c;
            c.target = found;
            c.type = typeid(T);
            if (found) c.life = WeakRef<Object>(dynamic_cast<Object*>(found));
            return c;
        }
        template <class T>
        T* As() const {
            if (!target || !life || type != typeid(T)) return nullptr;
            return static_cast<T*>(target);
        }
    };
    using LookupCache = std::unordered_map<std::type_index, CachedLookup>;

    static LookupCache& FindDictionary();
    LookupCache GetDictionary;
    LookupCache GetChildDictionary;
    CreateIfNotExistMap CreateIfNotExistDictionary;

private:
    template <class T, class Search>
    T* Cached(LookupCache& cache, Search&& search) {
        if (auto it = cache.find(typeid(T)); it != cache.end()) return it->second.template As<T>();
        T* found = search();
        cache.emplace(typeid(T), CachedLookup::Of(found));
        return found;
    }
};

}  // namespace vyr
