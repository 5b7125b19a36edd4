#pragma once

#include <vector>

#include "framework/EventInterfaces.h"
#include "ui/BaseToast.h"

namespace vyr {

class ToastNotify;

/// The parent of every toast. When the event bus locates the groups it registers itself in
/// `Pool`, registers its notice toast as the services' `IToastNotify` and hides every toast.
/// Main thread only.
class ToastGroup : public _BaseBehaviour, public IGroup {
public:
    void LocateGroup() override;
    /// Every toast under the group that was active at the first use (collected once).
    const std::vector<BaseToast*>& ListToast();
    /// The first `ToastNotify` among the children, inactive ones included; null without one.
    ToastNotify* Notify() const;
    void HideAllToast();

private:
    std::vector<WeakRef<BaseToast>> m_ListToast;
    std::vector<BaseToast*> m_Live;
    bool m_Collected = false;
};

}  // namespace vyr
