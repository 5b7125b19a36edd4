#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "framework/TypeName.h"

namespace vyr {

namespace detail {

template <class>
struct IsSmartPointer : std::false_type {};
template <class U>
struct IsSmartPointer<std::shared_ptr<U>> : std::true_type {};
template <class U, class D>
struct IsSmartPointer<std::unique_ptr<U, D>> : std::true_type {};

/// A creator's result as a shared handle: a `shared_ptr`, a `unique_ptr` or a plain value.
template <class T, class R>
std::shared_ptr<T> ToShared(R&& result) {
    using Plain = std::remove_cvref_t<R>;
    static_assert(
        !std::is_pointer_v<Plain>,
        "a creator returns a value or a smart pointer: a raw pointer leaves ownership unclear");
    if constexpr (IsSmartPointer<Plain>::value) {
        return std::shared_ptr<T>(std::forward<R>(result));
    } else if constexpr (std::is_same_v<Plain, std::nullptr_t>) {
        return nullptr;
    } else {
        return std::make_shared<T>(std::forward<R>(result));
    }
}

template <class>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

/// Whether a creator is empty (a null function pointer or an empty std::function).
template <class F>
bool IsEmptyCallable(const F& creator) {
    using Plain = std::remove_cvref_t<F>;
    if constexpr (IsStdFunction<Plain>::value) {
        return !creator;
    } else if constexpr (std::is_pointer_v<Plain>) {
        return creator == nullptr;
    } else {
        return false;
    }
}

}  // namespace detail

/// Objects created lazily on first request, one per name, owned here. The key is the given
/// name, or the full name of the requested type when the name is empty, so an empty name and
/// `TypeFullName<T>()` address the same entry. An object stored as one type reads as null when
/// asked for as another.
class CreateIfNotExistMap {
public:
    /// The key of a request: the name, or the type's full name when the name is empty.
    template <class T>
    static std::string KeyFor(std::string_view customName) {
        return customName.empty() ? TypeFullName<T>() : std::string(customName);
    }

    /// The stored object; when the key is absent, calls the creator once and stores its result
    /// (a null result is stored too, and the creator is not called again).
    template <class T, class F>
    T* GetOrCreate(std::string_view customName, F&& creator) {
        std::string key = KeyFor<T>(customName);
        auto it = m_Map.find(key);
        if (it == m_Map.end()) {
            std::shared_ptr<T> made;
            if (!detail::IsEmptyCallable(creator)) made = detail::ToShared<T>(std::invoke(creator));
            it = m_Map.emplace(std::move(key), Slot{std::move(made), typeid(T)}).first;
        }
        return View<T>(it->second);
    }
    /// Stores the object under the key rule, replacing any earlier value.
    template <class T>
    void Set(std::shared_ptr<T> object, std::string_view customName) {
        m_Map.insert_or_assign(KeyFor<T>(customName), Slot{std::move(object), typeid(T)});
    }
    /// The stored object, or null when absent. Never creates.
    template <class T>
    T* Find(std::string_view customName) const {
        auto it = m_Map.find(KeyFor<T>(customName));
        return it == m_Map.end() ? nullptr : View<T>(it->second);
    }
    void Remove(std::string_view key) {
        if (auto it = m_Map.find(key); it != m_Map.end()) m_Map.erase(it);
    }
    void Clear() { m_Map.clear(); }
    std::size_t Count() const { return m_Map.size(); }

private:
    struct Slot {
        std::shared_ptr<void> object;
        std::type_index type;
    };
    template <class T>
    static T* View(const Slot& slot) {
        return slot.type == typeid(T) ? static_cast<T*>(slot.object.get()) : nullptr;
    }
    std::map<std::string, Slot, std::less<>> m_Map;
};

}  // namespace vyr
