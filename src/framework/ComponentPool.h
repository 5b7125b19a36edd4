#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace vyr {

/// A stack of recycled objects of one type. Owns what it holds.
template <class TComponent>
class ComponentPool {
public:
    /// A stored object, or a new default-constructed one when the stack is empty.
    std::unique_ptr<TComponent> Get() {
        if (m_Pool.empty()) return std::make_unique<TComponent>();
        std::unique_ptr<TComponent> top = std::move(m_Pool.back());
        m_Pool.pop_back();
        return top;
    }
    /// Keeps the object for a later `Get`; null is ignored.
    void Free(std::unique_ptr<TComponent> component) {
        if (component) m_Pool.push_back(std::move(component));
    }
    std::size_t Count() const { return m_Pool.size(); }

private:
    std::vector<std::unique_ptr<TComponent>> m_Pool;
};

}  // namespace vyr
