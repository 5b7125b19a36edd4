/*
 * Holds the storage behind the header's templates: entries and creators keyed by type, replaced
 * records and the types already reported missing. Registrations pass through `Store`, which also
 * re-arms the missing report for that type. Emptying the entries also invalidates the positions
 * that look-ups have remembered.
 */
#include "framework/Pool.h"

#include <unordered_set>
#include <vector>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

// Replaced records stay alive so that a pointer read before the replacement stays valid.
std::vector<std::shared_ptr<void>>& Retired() {
    static std::vector<std::shared_ptr<void>> retired;
    return retired;
}

std::unordered_set<std::type_index>& Reported() {
    static std::unordered_set<std::type_index> reported;
    return reported;
}

const EngineState::Facility kPool{[] { Pool::ClearAll(); }, EngineState::Order::Holders};

}  // namespace

std::unordered_map<std::type_index, detail::RegistryEntry>& Pool::Dict() {
    // Built on first use, so code that runs while other statics are initialised finds a ready map.
    static std::unordered_map<std::type_index, detail::RegistryEntry> dict;
    return dict;
}

std::unordered_map<std::type_index, std::function<Pool::ErasedUnique()>>& Pool::Creators() {
    static std::unordered_map<std::type_index, std::function<ErasedUnique()>> creators;
    return creators;
}

void Pool::Store(std::type_index key, detail::RegistryEntry entry) {
    auto& dict = Dict();
    if (auto it = dict.find(key); it != dict.end()) {
        // Entries held by plain pointer own nothing, so there is nothing to retire for them.
        if (it->second.owned) Retired().push_back(std::move(it->second.owned));
        // Overwriting in place keeps the map node, so entry pointers remembered by `Find` see the
        // new object.
        it->second = std::move(entry);
    } else {
        dict.emplace(key, std::move(entry));
    }
    Reported().erase(key);
}

void Pool::Set(const std::type_info* type, Object* object) {
    if (!type) {
        RefuseNull();
        return;
    }
    detail::RegistryEntry entry;
    // A null object still makes an entry: `Has` is then true while `Get` yields null.
    entry.object = object;
    entry.viewType = typeid(Object);
    if (object) {
        entry.tracksLife = true;
        entry.life = WeakRef<Object>(object);
    }
    Store(std::type_index(*type), std::move(entry));
}

void Pool::RefuseNull() {
    Log::Error("Cannot set null object to Pool");
}

void Pool::ReportMissing(std::type_index key, const std::string& name) {
    // A component cannot be made outside its scene; a missing one is a scene-building error.
    if (!Reported().insert(key).second) return;
    Log::Error("Pool has no " + name + " registered");
}

void Pool::ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
}

void Pool::ClearAllSingle() {
    // Entry pointers remembered under the old count point into nodes freed below; the new count
    // makes `Find` search again.
    ++s_Clears;
    Dict().clear();
    Retired().clear();
    Reported().clear();
}

void Pool::ClearAllCreate() {
    Creators().clear();
}

}  // namespace vyr
