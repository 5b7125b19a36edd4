#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "persistence/IJsonService.h"

namespace vyr {

/// A key-value data service over the preference store: typed values under string keys, records
/// as JSON text, and an explicit commit. Absent and unreadable values read as the caller's
/// default. Nothing reaches disk before `Save()`. Main thread only.
class IDataService {
public:
    virtual ~IDataService() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    /// Stored as the integer 1 or 0.
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    /// The stored integer read with -1 as the absent marker: -1 gives the default, 0 false,
    /// any other value true.
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    /// Non-finite stored values read as the default.
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;

    /// Commits the preference store to disk in one transaction; false when the disk refused.
    virtual bool Save() = 0;
    /// Does nothing and never calls the callback: the values are there from the start.
    virtual void Load(std::function<void(bool)> callback) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    /// The JSON service records are written with (given at binding; outlives the service).
    virtual const IJsonService& JsonService() const = 0;

    /// Stores the record's JSON text under the key.
    template <class T>
    void SetObject(std::string_view key, const T& object) {
        SetString(key, JsonService().ToJson(object));
    }

    /// The record under the key; the default when the text is absent or empty or does not read
    /// as a T.
    template <class T>
    T GetObject(std::string_view key, const T& defaultValue) {
        std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        auto object = JsonService().FromJson<T>(text);
        return object ? std::move(*object) : defaultValue;
    }
};

}  // namespace vyr
