#pragma once

#include <string>

#include "gameplay/HelperType.h"
#include "platform/render/Sprite.h"
#include "ui/AdOffer.h"
#include "ui/BasePopup.h"
#include "ui/IAddHelperPopup.h"

namespace vyr {

class Button;
class CurrencyGroup;
class Image;
class Label;

/// The offer of one more helper, opened by a helper button with an empty stock: the helper's
/// icon and what it does, the player's tickets, one more for a ticket (only with a ticket) or
/// for a rewarded ad. A bought helper joins the stock (saved at once), the popup closes and the
/// in-game helper button shows the new count; the player then presses the helper to use it.
///
/// An ad credits exactly one helper, to the helper it was asked for: a second tap while the
/// ad is on its way asks for nothing, an ad answering twice counts once, and one closed early
/// credits nothing. Registered under `IAddHelperPopup` too. Main thread only.
class PopupAddHelper : public BasePopup, public IAddHelperPopup {
public:
    /// The player's tickets.
    CurrencyGroup* ticketGroup = nullptr;
    Button* btnBuyWithTicket = nullptr;
    Button* btnBuyWithAd = nullptr;
    Image* helperIcon = nullptr;
    Label* helperTutText = nullptr;

    HelperType CurrentHelperType() const { return m_CurrentHelperType; }

    void Awake() override;
    /// Registers under its type and under `IAddHelperPopup`.
    void LocateScreen() override;
    void OnDestroy() override;

    // IAddHelperPopup
    void SetupPopupPanel(HelperType helperType, const Sprite& icon,
                         const std::string& helperText) override;
    void ShowPopup() override { Show(); }

    /// The popup's entrance; the ticket button is pressable only with at least one ticket and
    /// the ticket count is refreshed.
    void Show() override;
    /// One ticket for one helper ("use_ticket"); nothing without a ticket.
    void OnAddHelperWithTicket();
    /// A rewarded ad for one helper (its "reward_ads_..." record once granted).
    void OnAddHelperWithAd();
    /// One more of `type` in the stock, saved; the popup closes and the helper button shows it.
    void OnAddHelper(HelperType type);
    /// A rewarded request of this popup waits for its ad's answer.
    bool IsWaitingForAd() const { return m_Offer.Waiting(); }

private:
    void RefreshTickets();

    HelperType m_CurrentHelperType = HelperType::Clear;
    AdOffer m_Offer{*this};
};

}  // namespace vyr
