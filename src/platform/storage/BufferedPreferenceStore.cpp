/*
 * Answers every read from rows held in memory and gathers changes until Save commits them to the
 * database in one call. Each accepted change updates m_Rows at once and, when there is a database,
 * is also queued in m_Pending or in the clear-all flag. Without a database nothing is queued and
 * the store works from memory alone; m_UnavailableReason then decides whether Save reports that as
 * a failure.
 */
#include "platform/storage/BufferedPreferenceStore.h"

#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace vyr {

BufferedPreferenceStore::BufferedPreferenceStore(std::unique_ptr<PreferenceDatabase> database,
                                                 PreferenceRows rows, std::filesystem::path file,
                                                 std::string unavailableReason)
    : m_Database(std::move(database)),
      m_Rows(std::move(rows)),
      m_File(std::move(file)),
      m_UnavailableReason(std::move(unavailableReason)) {}

void BufferedPreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void BufferedPreferenceStore::SetFloat(std::string_view key, float value) {
    // Checked before Put, so a refused value touches neither the rows nor the queue.
    if (!std::isfinite(value)) {
        Log::Warning("Preference store: refused a non-finite float for key \"" + std::string(key) +
                     "\"; the previous value is kept");
        return;
    }
    Put(key, value);
}

void BufferedPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

int BufferedPreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float BufferedPreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string BufferedPreferenceStore::GetString(std::string_view key,
                                               std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool BufferedPreferenceStore::HasKey(std::string_view key) const {
    return m_Rows.find(key) != m_Rows.end();
}

void BufferedPreferenceStore::DeleteKey(std::string_view key) {
    const auto it = m_Rows.find(key);
    if (it == m_Rows.end()) return;
    m_Rows.erase(it);
    // An empty optional queues a deletion and replaces a value still waiting under the same key.
    if (m_Database) m_Pending.insert_or_assign(std::string(key), std::nullopt);
}

void BufferedPreferenceStore::DeleteAll() {
    m_Rows.clear();
    // Changes queued before the wipe no longer matter. Later ones queue up beside the flag:
    // DeleteAll followed by SetInt("a", 1) leaves the flag set and one pending entry.
    m_Pending.clear();
    m_PendingClearAll = m_Database != nullptr;
}

bool BufferedPreferenceStore::Save() {
    if (!m_Database) {
        // No database and no reason means the store is meant to be memory only, so there is
        // nothing to fail.
        if (m_UnavailableReason.empty()) return true;
        Log::Error("Preference store: changes not saved, the store is in memory only (" +
                   m_UnavailableReason + ")");
        m_Failures = {m_Failures.count + 1, m_UnavailableReason};
        return false;
    }
    if (!m_PendingClearAll && m_Pending.empty()) return true;
    std::string error;
    // On failure the queue and the flag stay as they are, so the next Save tries the same changes
    // again together with newer ones.
    if (!m_Database->Commit(m_PendingClearAll, m_Pending, error)) {
        Log::Error("Preference store: save to " + m_File.string() + " failed: " + error);
        m_Failures = {m_Failures.count + 1, error};
        return false;
    }
    m_Pending.clear();
    m_PendingClearAll = false;
    return true;
}

std::vector<std::string> BufferedPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Rows.size());
    for (const auto& row : m_Rows) keys.push_back(row.first);
    return keys;
}

// The queue takes a copy before the row takes the value by move; the other way round, a moved-from
// string could be queued. Setting a key to 1 and then 2 leaves a single pending entry, 2.
void BufferedPreferenceStore::Put(std::string_view key, PreferenceValue value) {
    if (m_Database) m_Pending.insert_or_assign(std::string(key), value);
    m_Rows.insert_or_assign(std::string(key), std::move(value));
}

// Null when the key is missing or holds another type, with no conversion: after SetInt("a", 1),
// GetFloat("a", 0.5f) returns 0.5 although HasKey("a") is true.
template <typename T>
const T* BufferedPreferenceStore::Find(std::string_view key) const {
    const auto it = m_Rows.find(key);
    return it == m_Rows.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace vyr
