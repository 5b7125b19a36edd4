#pragma once

#include <memory>

namespace vyr {

/// Base of scene objects and components: gives each a life token so that others can hold a
/// `WeakRef` that reads null once the object is gone (after the end-of-frame flush).
class Object {
public:
    Object() : m_Life(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// True from the moment Destroy was asked for (the object still exists until the flush).
    bool IsDestroyPending() const { return m_DestroyPending; }

protected:
    void MarkDestroyPending() { m_DestroyPending = true; }

private:
    template <class T>
    friend class WeakRef;
    std::shared_ptr<char> m_Life;
    bool m_DestroyPending = false;
};

/// A non-owning reference to a scene object or component that is null once its target has
/// been destroyed. Cheap to copy; main thread only.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : m_Target(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) m_Life = static_cast<const Object*>(target)->m_Life;
    }
    T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& o) const { return Get() == o.Get(); }
    void Reset() { *this = WeakRef(); }

private:
    T* m_Target = nullptr;
    std::weak_ptr<char> m_Life;
};

}  // namespace vyr
