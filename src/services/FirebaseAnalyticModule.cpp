/*
 * Passes events and user properties to the SDK once the set-up is ready and caches both until
 * then. A ready event meets the ignore list, then the once-only check, and then `Send`, which
 * builds its parameters. `PushCachedEvents` replays events first and properties second through the
 * public methods, so replayed entries follow the same rules as fresh ones.
 */
#include "services/FirebaseAnalyticModule.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "services/SdkValues.h"

namespace vyr {

// Different names can merge here: "a b" and "a-b" both become "a_b".
std::string FirebaseAnalyticModule::FirebaseEventName(std::string_view eventName) {
    std::string name(eventName);
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

void FirebaseAnalyticModule::PushEvent(std::string_view eventName, float value,
                                       const AnalyticParams& param) {
    if (m_IsDisable) return;
    // Readiness must be tested before the once-only check, which records the event as received.
    // Checking an event that is only being cached would make its later replay look like a repeat
    // and drop it.
    if (!m_FirebaseSDK.IsReady()) {
        Log::Info("Push Firebase Event Failed: " + std::string(eventName));
        m_ListCachedEvents.Push({std::string(eventName), value, param});
        return;
    }
    // Both filters see the name as the game gives it, so the ignore list has to hold "a b", not
    // the "a_b" that is sent.
    const bool ignored = std::find(m_ListIgnoredEvent.begin(), m_ListIgnoredEvent.end(),
                                   eventName) != m_ListIgnoredEvent.end();
    if (ignored || CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase)) return;
    Send(eventName, value, param);
}

void FirebaseAnalyticModule::Send(std::string_view eventName, float value,
                                  const AnalyticParams& param) {
    const std::string name = FirebaseEventName(eventName);
    // An integer "level" parameter replaces the value: a value of 1 with level 7 is sent as 7. A
    // level of another type leaves the value alone, and the level also goes out as its own
    // parameter below.
    if (const AnalyticValue* level = param.Find("level")) {
        if (const auto* i32 = std::get_if<int32_t>(level)) value = static_cast<float>(*i32);
        if (const auto* i64 = std::get_if<int64_t>(level)) value = static_cast<float>(*i64);
    }
    SdkParameters parameters;
    parameters.reserve(param.size() + 2);
    parameters.push_back(
        {std::string(IFirebaseAnalytics::PARAMETER_VALUE), static_cast<double>(value)});
    parameters.push_back({std::string(IFirebaseAnalytics::PARAMETER_CURRENCY), std::string("USD")});
    for (const auto& [key, entry] : param) {
        // Every value type of the map has an SDK form, so no entry is skipped here.
        Log::Info(std::string(AnalyticValueTypeName(entry)));
        parameters.push_back({key, ToSdkValue(entry)});
    }
    Log::Info("Push Firebase Event: " + name + ", " + FloatText(value));
    m_Sdk.LogEvent(name, parameters);
}

void FirebaseAnalyticModule::SetUserProperty(std::string_view name, std::string_view property) {
    if (m_IsDisable) return;
    if (m_FirebaseSDK.IsReady()) {
        m_Sdk.SetUserProperty(name, property);
        return;
    }
    CacheProperty(name, property);
}

void FirebaseAnalyticModule::CacheProperty(std::string_view name, std::string_view property) {
    // A known name is updated in place and keeps its position, so a refreshed property is still
    // dropped by the age of its first arrival.
    for (auto& entry : m_CacheSetProperty) {
        if (entry.first == name) {
            entry.second = property;
            return;
        }
    }
    // Reached only for a new name: with 100 names held, the front one goes and the count returns
    // to 100.
    if (m_CacheSetProperty.size() >= PROPERTY_CAPACITY) {
        m_CacheSetProperty.erase(m_CacheSetProperty.begin());
        if (!m_WarnedPropertyCache) {
            m_WarnedPropertyCache = true;
            Log::Warning("Firebase user property cache is full (" +
                         std::to_string(PROPERTY_CAPACITY) +
                         " names): the oldest pending properties are dropped from now on");
        }
    }
    m_CacheSetProperty.emplace_back(std::string(name), std::string(property));
}

void FirebaseAnalyticModule::PushCachedEvents() {
    if (m_IsDisable) return;
    if (!m_ListCachedEvents.empty()) {
        Log::Info("Push Firebase Cached Events: " + std::to_string(m_ListCachedEvents.size()));
        // Taken out first: an event that still cannot go is cached again.
        for (const AnalyticEventData& event : m_ListCachedEvents.TakeAll()) {
            PushEvent(event.eventName, event.value, event.param);
        }
    }
    if (!m_CacheSetProperty.empty()) {
        Log::Info("Set Firebase Cached Property: " + std::to_string(m_CacheSetProperty.size()));
        std::vector<std::pair<std::string, std::string>> pending;
        // Swapped out before the loop, because `SetUserProperty` adds to `m_CacheSetProperty` when
        // the set-up is not ready, and growing the vector being walked would invalidate the
        // iteration.
        pending.swap(m_CacheSetProperty);
        for (const auto& [name, property] : pending) SetUserProperty(name, property);
    }
}

}  // namespace vyr
