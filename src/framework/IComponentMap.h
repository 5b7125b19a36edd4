#pragma once

#include <memory>
#include <vector>

namespace vyr {

/// The type-independent face of a `ComponentMap`.
class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    /// The ids in increasing order, as an array that stays the same object until the map
    /// changes (and keeps its contents after that).
    virtual std::shared_ptr<const std::vector<int>> GetArrayObjID() = 0;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
    virtual void RemoveAll() = 0;
};

}  // namespace vyr
