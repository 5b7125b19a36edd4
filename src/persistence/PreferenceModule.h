#pragma once

#include <cmath>

#include "persistence/IDataService.h"

namespace vyr {

/// A data service over one preference store. `Store` gives the typed accessors as static
/// functions (SetInt, SetFloat, SetString, GetInt, GetFloat, GetString, HasKey, Save), so the
/// plain and the encrypted services differ only in the store they name.
template <class Store>
class PreferenceModule : public IDataService {
public:
    /// `json` must outlive the module.
    explicit PreferenceModule(const IJsonService& json) : jsonService(&json) {}

    void SetInt(std::string_view key, int value) override { Store::SetInt(key, value); }
    void SetBool(std::string_view key, bool value) override { Store::SetInt(key, value ? 1 : 0); }
    void SetFloat(std::string_view key, float value) override { Store::SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Store::SetString(key, value);
    }
    int GetInt(std::string_view key, int defaultValue) override {
        return Store::GetInt(key, defaultValue);
    }
    bool GetBool(std::string_view key, bool defaultValue) override {
        int stored = GetInt(key, -1);
        if (stored == -1) return defaultValue;
        return stored != 0;
    }
    float GetFloat(std::string_view key, float defaultValue) override {
        float stored = Store::GetFloat(key, defaultValue);
        return std::isfinite(stored) ? stored : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        return Store::GetString(key, defaultValue);
    }
    bool Save() override { return Store::Save(); }
    void Load(std::function<void(bool)>) override {}
    bool HasKey(std::string_view key) override { return Store::HasKey(key); }
    const IJsonService& JsonService() const override { return *jsonService; }

private:
    const IJsonService* jsonService;
};

}  // namespace vyr
