/*
 * Gathers the toasts below this object on first use, and publishes the group and its notice toast
 * in Pool.
 */
#include "ui/ToastGroup.h"

#include "framework/Pool.h"
#include "platform/scene/SceneObject.h"
#include "ui/ToastNotify.h"

namespace vyr {

void ToastGroup::LocateGroup() {
    Pool::Set(this);
    if (ToastNotify* notify = Notify()) Pool::Set<IToastNotify>(notify);
    HideAllToast();
}

const std::vector<BaseToast*>& ToastGroup::ListToast() {
    if (!m_Collected) {
        // Set even when nothing is found, so toasts added later are not picked up.
        m_Collected = true;
        for (BaseToast* toast : Owner().GetComponentsInChildren<BaseToast>()) {
            m_ListToast.emplace_back(toast);
        }
    }
    // Toasts destroyed since the collection drop out.
    m_Live.clear();
    for (const WeakRef<BaseToast>& toast : m_ListToast) {
        if (BaseToast* live = toast.Get()) m_Live.push_back(live);
    }
    // This member is cleared and refilled by the next call, so the returned reference holds its
    // contents only until then.
    return m_Live;
}

ToastNotify* ToastGroup::Notify() const {
    return Owner().GetComponentInChildren<ToastNotify>(true);
}

void ToastGroup::HideAllToast() {
    for (BaseToast* toast : ListToast()) toast->Hide();
}

}  // namespace vyr
