#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "framework/CreateIfNotExistMap.h"

namespace vyr {

/// Base of the configuration assets (`GameConfig`, `LevelConfig`, ...): plain read-only data
/// with a per-asset map of lazily created members, keyed as in `BaseBehaviour`.
class BaseConfig {
public:
    BaseConfig() = default;
    // The lazily created members derive from the asset's data, so a copy builds its own.
    BaseConfig(const BaseConfig&) {}
    BaseConfig& operator=(const BaseConfig&) {
        CreateIfNotExistDictionary.Clear();
        return *this;
    }
    BaseConfig(BaseConfig&&) noexcept = default;
    BaseConfig& operator=(BaseConfig&&) noexcept = default;
    virtual ~BaseConfig() = default;

    template <class T, std::invocable F>
    T* SingleCreateIfNotExist(F&& creator, std::string_view customName = {}) {
        return CreateIfNotExistDictionary.GetOrCreate<T>(customName, std::forward<F>(creator));
    }
    template <class T, std::invocable F>
    T* SingleCreateIfNotExist(std::string_view customName, F&& creator) {
        return CreateIfNotExistDictionary.GetOrCreate<T>(customName, std::forward<F>(creator));
    }
    template <class T>
    void SetSingleCreateIfNotExist(std::shared_ptr<T> obj, std::string_view customName = {}) {
        CreateIfNotExistDictionary.Set<T>(std::move(obj), customName);
    }
    template <class T>
    T* GetSingleCreate(std::string_view customName = {}) const {
        return CreateIfNotExistDictionary.Find<T>(customName);
    }
    /// Forgets T's type-name entry only.
    template <class T>
    void SingleClear() {
        CreateIfNotExistDictionary.Remove(TypeFullName<T>());
    }
    void SingleClear(std::string_view customName) { CreateIfNotExistDictionary.Remove(customName); }

    /// Marks the asset changed and saves it in an authoring tool; the game has no such tool,
    /// so this does nothing.
    void SetDirtyAndSave() {}

protected:
    CreateIfNotExistMap CreateIfNotExistDictionary;
};

}  // namespace vyr
