/*
 * Answers a request for the advertising id with the kept install id, or makes and saves a new one
 * when no valid id is stored. Resolve does the store work inside the call; only the answer is
 * posted, so the callback runs later from the dispatcher, and not at all if this object is gone by
 * then.
 */
#include "platform/sdk/DesktopAdvertisingId.h"

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/sdk/Uuid.h"

namespace vyr {

DesktopAdvertisingId::DesktopAdvertisingId(std::unique_ptr<IAdvertisingIdStore> store)
    : m_Store(std::move(store)) {}

void DesktopAdvertisingId::RequestAdvertisingId(AdvertisingIdCallback done) {
    AdvertisingIdResult result = Resolve();
    MainThreadDispatcher::Post(
        [watcher = m_Lifetime.Watch(), done = std::move(done), result = std::move(result)] {
            if (watcher.Alive() && done) done(result);
        });
}

AdvertisingIdResult DesktopAdvertisingId::Resolve() {
    std::string stored = m_Store->Read();
    if (Uuid::IsValid(stored)) return {true, std::move(stored), {}};
    if (!stored.empty())
        Log::Warning("Advertising id: the stored install id is not valid; a new one is made");
    std::optional<std::string> made = Uuid::RandomV4();
    if (!made) {
        Log::Warning("Advertising id: no random source for an install id");
        return {false, {}, "no random source for an install id"};
    }
    m_Store->Write(*made);
    // Kept at once: an id that changed after a crash would count the player twice.
    if (!m_Store->Save()) Log::Warning("Advertising id: the install id could not be saved yet");
    // A failed save is only logged; the new id is still answered as a success.
    return {true, std::move(*made), {}};
}

}  // namespace vyr
