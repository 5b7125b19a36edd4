/*
 * Takes one album piece from unbuilt to built. A press on the build button reaches BuildImage,
 * which checks state and price, has the chapter record the piece, takes the hammers and asks for a
 * save, all before the picture starts to grow. The grow-in is only display: it ends in
 * OnBuildShown, which clears the building flag and lets the album manager refresh its progress
 * bar.
 */
#include "progression/AlbumPiece.h"

#include <string>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/AlbumData.h"
#include "progression/AlbumManager.h"
#include "progression/Currencies.h"
#include "ui/PopupStoryTutHelper.h"
#include "ui/TweenControl.h"
#include "ui/UIGroup.h"

namespace vyr {

void AlbumPiece::Awake() {
    if (!buildButton) return;
    buildButton->onClick.RemoveAllListeners();
    buildButton->onClick.AddListener([this] { BuildImage(); });
}

void AlbumPiece::UpdatePieceBuilt(bool built) {
    m_Built = built;
    if (image) image->Owner().SetActive(built);
    if (buildButton) buildButton->Owner().SetActive(!built);
}

void AlbumPiece::UpdateBuildButtonPrice(int price) {
    m_Price = price;
    if (priceText) priceText->SetText(std::to_string(price));
}

void AlbumPiece::BuildImage() {
    AlbumData* chapter = album.Get();
    if (m_Built || m_Building || !chapter) return;
    PlayerSecret* player = PlayerData();
    // Having exactly the price is enough: at a price of 5, 5 hammers build and 4 open the popup.
    if (player->hammer < m_Price) {
        if (auto* story = UIGroup::GetScreen<PopupStoryTutHelper>()) story->Show();
        return;
    }
    // Paid and stored together, in the same save.
    chapter->SavePieceBuiltData(*this);
    Currencies::Spend(CurrencyType::Hammer, m_Price);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (UIGroup* ui = UIGroup::Find()) ui->UpdateCurrencyBar();

    m_Built = true;
    m_Building = true;
    if (buildButton) buildButton->Owner().SetActive(false);
    if (buildEffect) {
        // Off, then on, so the effect is activated anew even if it was still active.
        buildEffect->SetActive(false);
        buildEffect->SetActive(true);
    }
    TweenControl* tweens = TweenControl::GetInstance();
    // With nothing to animate no completion callback would come, so the closing step runs here;
    // otherwise m_Building would stay true.
    if (!image || !tweens) {
        OnBuildShown();
        return;
    }
    // The piece may be destroyed before the tween ends, so the callback holds it weakly.
    WeakRef<AlbumPiece> self(this);
    tweens->ScaleFromZero(
        image->Owner(), BUILD_TIME,
        [self] {
            if (AlbumPiece* piece = self.Get()) piece->OnBuildShown();
        },
        EaseType::OutBack);
}

void AlbumPiece::OnBuildShown() {
    m_Building = false;
    AlbumData* chapter = album.Get();
    if (AlbumManager* manager = chapter ? chapter->manager.Get() : nullptr) {
        manager->UpdateProgressBar();
    }
}

}  // namespace vyr
