#include "services/AdsMock.h"

#include "platform/core/MainThreadDispatcher.h"

namespace vyr {

namespace {

void Post(AdsCallback callback, const AdsEventArgs& result) {
    MainThreadDispatcher::Post([callback = std::move(callback), result] {
        // An empty callback is skipped when the post runs.
        if (callback) callback(result);
    });
}

}  // namespace

void AdsMock::Load(AdsEnum, AdsCallback loadCallback) {
    Post(std::move(loadCallback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, AdsCallback showCallback) {
    Post(std::move(showCallback), AdsEventArgs::DONE_NO_SKIP);
}

}  // namespace vyr
