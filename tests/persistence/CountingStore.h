/*
 * Wraps a preference store so that tests can tell how often it was written to and committed. Each
 * setter counts the key and passes the value on, while reads and deletions go straight through
 * uncounted. The counts only grow, so a test interested in one step compares figures taken before
 * and after it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/storage/PreferenceStore.h"

namespace vyr::test {

/// A preference store that forwards to another and counts writes per key and commits, so a
/// test sees how often the game really wrote.
class CountingStore : public PreferenceStore {
public:
    // Takes ownership of inner, which must not be null: the calls below use it unchecked.
    explicit CountingStore(std::unique_ptr<PreferenceStore> inner) : m_Inner(std::move(inner)) {}

    // The key is the name as this store receives it, which for encrypted settings is the stored
    // name.
    int Writes(const std::string& key) const {
        auto found = m_Writes.find(key);
        return found == m_Writes.end() ? 0 : found->second;
    }
    int Commits() const { return m_Commits; }

    void SetInt(std::string_view key, int value) override {
        ++m_Writes[std::string(key)];
        m_Inner->SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        ++m_Writes[std::string(key)];
        m_Inner->SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++m_Writes[std::string(key)];
        m_Inner->SetString(key, value);
    }
    SaveFailures Failures() const override { return m_Inner->Failures(); }
    int GetInt(std::string_view key, int fallback) const override {
        return m_Inner->GetInt(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback) const override {
        return m_Inner->GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return m_Inner->GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return m_Inner->HasKey(key); }
    void DeleteKey(std::string_view key) override { m_Inner->DeleteKey(key); }
    void DeleteAll() override { m_Inner->DeleteAll(); }
    bool Save() override {
        // Counted before the inner store answers, so a failed commit counts too.
        ++m_Commits;
        return m_Inner->Save();
    }
    std::vector<std::string> Keys() const override { return m_Inner->Keys(); }
    std::filesystem::path File() const override { return m_Inner->File(); }

private:
    std::unique_ptr<PreferenceStore> m_Inner;
    std::map<std::string, int> m_Writes;
    int m_Commits = 0;
};

}  // namespace vyr::test
