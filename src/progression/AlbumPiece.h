#pragma once

#include "framework/_BaseBehaviour.h"
#include "platform/scene/Object.h"

namespace vyr {

class AlbumData;
class Button;
class Image;
class Label;
class SceneObject;

/// One piece of an album chapter's picture: built it shows its part of the picture, unbuilt
/// its build button with its hammer price. Building pays the price and stores the piece in one
/// saved step, then the part grows into place (0.5 s) and the chapter's progress follows. A
/// press while the piece is built or growing does nothing. Main thread only.
class AlbumPiece : public _BaseBehaviour {
public:
    /// Seconds of the grow-in of a newly built piece (game time).
    static constexpr float BUILD_TIME = 0.5f;

    /// The piece's part of the picture.
    Image* image = nullptr;
    Button* buildButton = nullptr;
    Label* priceText = nullptr;
    /// The burst played when the piece is built (made active, then it plays itself).
    SceneObject* buildEffect = nullptr;
    /// The chapter the piece belongs to (set by the chapter when it collects its pieces).
    WeakRef<AlbumData> album;

    int Price() const { return m_Price; }
    bool Built() const { return m_Built; }

    /// Binds the build button.
    void Awake() override;
    /// Built: the picture shown and the build button hidden; unbuilt: the reverse.
    void UpdatePieceBuilt(bool built);
    /// Builds the piece (the build button's action). Too few hammers: the helpers' story popup
    /// opens and nothing changes.
    void BuildImage();
    /// Stores the price and shows it on the build button.
    void UpdateBuildButtonPrice(int price);
    /// The grow-in of a new build is under way.
    bool IsBuilding() const { return m_Building; }

private:
    void OnBuildShown();

    int m_Price = 0;
    bool m_Built = false;
    bool m_Building = false;
};

}  // namespace vyr
