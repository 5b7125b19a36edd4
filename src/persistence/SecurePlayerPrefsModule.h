#pragma once

#include "persistence/IDataService.h"

namespace vyr {

/// The encrypted data service: every value goes through `SecurityPlayerPrefs` (hashed key
/// names, AES-256 values with an MD5 integrity suffix). Absent, undecryptable, truncated or
/// altered values read as the default; `HasKey` is true only for a readable non-empty value.
class SecurePlayerPrefsModule : public IDataService {
public:
    /// `json` must outlive the module.
    explicit SecurePlayerPrefsModule(const IJsonService& json) : jsonService(&json) {}

    void SetInt(std::string_view key, int value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool Save() override;
    void Load(std::function<void(bool)> callback) override;
    bool HasKey(std::string_view key) override;
    const IJsonService& JsonService() const override { return *jsonService; }

private:
    const IJsonService* jsonService;
};

}  // namespace vyr
