/*
 * Gives the player one helper in exchange for a ticket or a watched ad. SetupPopupPanel chooses
 * the helper, and both buttons then lead to OnAddHelper, which credits it, closes the popup and
 * refreshes the in-game screen. The ticket route completes within the click, while the ad route
 * hands its reward to m_Offer as a callback. The popup also registers itself in the pool under its
 * interface, so that other code can reach it without knowing this class.
 */
#include "progression/PopupAddHelper.h"

#include <typeinfo>

#include "framework/Pool.h"
#include "gameplay/HelperStock.h"
#include "gameplay/tracking/HelperEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Currencies.h"
#include "progression/CurrencyGroup.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// There is no default case: a helper type outside these four sends no event.
void PushRewardRecord(IGameAnalytics& hub, HelperType type) {
    switch (type) {
        case HelperType::Clear:
            hub.PushEvent(tracking::RewardAdsCLearHelper());
            break;
        case HelperType::Bomb:
            hub.PushEvent(tracking::RewardAdsBombHelper());
            break;
        case HelperType::Upgrade:
            hub.PushEvent(tracking::RewardAdsUpgradeHelper());
            break;
        case HelperType::Shake:
            hub.PushEvent(tracking::RewardAdsShakeHelper());
            break;
    }
}

}  // namespace

void PopupAddHelper::Awake() {
    BasePopup::Awake();
    SetEvent(btnBuyWithTicket, [this] { OnAddHelperWithTicket(); });
    SetEvent(btnBuyWithAd, [this] { OnAddHelperWithAd(); });
}

void PopupAddHelper::LocateScreen() {
    BasePopup::LocateScreen();
    Pool::Set<IAddHelperPopup>(this);
}

void PopupAddHelper::OnDestroy() {
    // The entry is cleared only if it still points here, so destroying an old popup does not
    // unregister one that has taken its place.
    if (Pool::Has<IAddHelperPopup>() && Pool::Get<IAddHelperPopup>() == this) {
        Pool::Set(&typeid(IAddHelperPopup), nullptr);
    }
    BasePopup::OnDestroy();
}

void PopupAddHelper::SetupPopupPanel(HelperType helperType, const Sprite& icon,
                                     const std::string& helperText) {
    m_CurrentHelperType = helperType;
    if (helperIcon) {
        helperIcon->sprite = icon;
        // The icon takes the size of its new sprite, so helpers with differently sized pictures
        // are not stretched to the previous one.
        helperIcon->SetNativeSize();
    }
    if (helperTutText) helperTutText->SetText(helperText);
}

void PopupAddHelper::Show() {
    BasePopup::Show();
    // The balance may have changed since the popup was last open, so the button and counter are
    // refreshed on each showing.
    RefreshTickets();
}

void PopupAddHelper::RefreshTickets() {
    if (btnBuyWithTicket) {
        // One ticket is the price that OnAddHelperWithTicket charges; the two numbers have to
        // change together.
        btnBuyWithTicket->SetInteractable(Currencies::Get(CurrencyType::Ticket) >= 1);
    }
    if (ticketGroup) ticketGroup->UpdateCurrency();
}

void PopupAddHelper::OnAddHelperWithTicket() {
    // The ticket route is closed while an ad offer is waiting, so the player does not pay for a
    // helper that the ad may also be about to give.
    if (!IsShow() || m_Offer.Waiting()) return;
    // Spend saves the ticket's loss at once; the helper's gain follows in the same frame.
    if (!Currencies::Spend(CurrencyType::Ticket, 1)) return;
    RefreshTickets();
    // The type is copied before the helper is credited and the popup hidden, so the event names
    // the helper that was actually given.
    const HelperType type = m_CurrentHelperType;
    OnAddHelper(type);
    if (IGameAnalytics* hub = Services<IGameAnalytics>()) {
        hub->PushEvent(tracking::AddHelperTicket(HelperTypeName(type)));
    }
}

void PopupAddHelper::OnAddHelperWithAd() {
    if (!IsShow()) return;
    // The helper asked for is the one credited, whatever the popup shows by the time the ad
    // answers.
    const HelperType type = m_CurrentHelperType;
    m_Offer.Claim([this, type] {
        if (IGameAnalytics* hub = Services<IGameAnalytics>()) PushRewardRecord(*hub, type);
        OnAddHelper(type);
    });
}

void PopupAddHelper::OnAddHelper(HelperType type) {
    AddHelperStock(type, 1);
    // The ad may answer after the popup has been closed, so it is hidden only if it is still open.
    // The helper is credited either way.
    if (IsShow()) Hide();
    // The refresh follows the stock change so that the screen can pick up the new count; outside a
    // game there may be no such screen.
    if (auto* screen = UIGroup::GetScreen<ScreenInGame>()) screen->UpdateStatusHelper();
}

}  // namespace vyr
