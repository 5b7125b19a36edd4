#pragma once

namespace vyr {

/// What the services hub asks of the UI's notice toast: the short "The ads is not ready"
/// notice of a rewarded request that found no ad. The toast lives in the UI layer; it
/// implements this interface and registers itself under it when its group locates itself
/// (`Pool::Set<IToastNotify>(this)`), and clears the entry when it is destroyed. Main thread
/// only.
class IToastNotify {
public:
    virtual ~IToastNotify() = default;

    /// Shows "The ads is not ready"; a request while the toast is showing is dropped.
    virtual void ShowAdsNotReady() = 0;
};

}  // namespace vyr
