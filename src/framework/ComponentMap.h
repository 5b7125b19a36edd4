#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ComponentPool.h"
#include "framework/IComponentMap.h"
#include "platform/core/Log.h"

namespace vyr {

/// An id-keyed set of recycled objects: removed objects go back to a pool and come out again
/// from `AddNew`. Owns its objects; pointers it returns stay valid until the id is removed.
/// Misuse (a duplicate id, a missing id) logs an error and changes nothing. Main thread only.
template <class TComponent>
class ComponentMap : public IComponentMap {
public:
    /// An object from the pool (or a new one) under objID; null when the id is present.
    TComponent* AddNew(int objID) {
        if (m_Map.contains(objID)) {
            LogDuplicate(objID);
            return nullptr;
        }
        return Add(objID, m_Pool.Get());
    }
    /// Adds under objID and marks both id caches stale. A present id, or a null object, is
    /// refused: the map is unchanged and the given object is dropped.
    TComponent* Add(int objID, std::unique_ptr<TComponent> c) {
        if (m_Map.contains(objID)) {
            LogDuplicate(objID);
            return nullptr;
        }
        if (!c) return nullptr;
        TComponent* raw = c.get();
        m_Map.emplace(objID, std::move(c));
        MarkChanged();
        return raw;
    }
    /// The object under objID; null, with an error log, when the id is not present.
    TComponent* Get(int objID) const {
        auto it = m_Map.find(objID);
        if (it == m_Map.end()) {
            Log::Error("ComponentMap has no id " + std::to_string(objID));
            return nullptr;
        }
        return it->second.get();
    }
    bool IsContain(int objID) const override { return m_Map.contains(objID); }
    /// Returns the object to the pool; an absent id changes nothing (caches stay valid).
    void Remove(int objID) override {
        auto it = m_Map.find(objID);
        if (it == m_Map.end()) return;
        m_Pool.Free(std::move(it->second));
        m_Map.erase(it);
        MarkChanged();
    }
    void RemoveAll() override {
        for (auto& [id, c] : m_Map) m_Pool.Free(std::move(c));
        m_Map.clear();
        MarkChanged();
    }
    std::shared_ptr<const std::vector<int>> GetArrayObjID() override {
        if (m_IsArrayChanged || !m_ArrayObjID) {
            m_ArrayObjID = std::make_shared<const std::vector<int>>(Ids());
            m_IsArrayChanged = false;
        }
        return m_ArrayObjID;
    }
    /// The ids in increasing order in one list that is refilled when stale (made on first use).
    const std::vector<int>& GetListObjID() {
        if (m_IsListChanged) {
            m_ListObjID = Ids();
            m_IsListChanged = false;
        }
        return m_ListObjID;
    }
    std::size_t Count() const { return m_Map.size(); }
    const ComponentPool<TComponent>& Pool() const { return m_Pool; }

private:
    std::vector<int> Ids() const {
        std::vector<int> ids;
        ids.reserve(m_Map.size());
        for (const auto& [id, c] : m_Map) ids.push_back(id);
        return ids;
    }
    void MarkChanged() {
        m_IsArrayChanged = true;
        m_IsListChanged = true;
    }
    static void LogDuplicate(int objID) {
        Log::Error("ComponentMap already holds id " + std::to_string(objID));
    }

    std::map<int, std::unique_ptr<TComponent>> m_Map;
    std::shared_ptr<const std::vector<int>> m_ArrayObjID;
    std::vector<int> m_ListObjID;
    bool m_IsArrayChanged = true;
    bool m_IsListChanged = true;
    ComponentPool<TComponent> m_Pool;
};

}  // namespace vyr
