/*
 * Builds the album's node tree in code and wires it into the components that run it. BuildAlbum
 * makes the AlbumManager under the home page, then the chapters with their pieces, the controls,
 * the confetti and the chapter chooser, each helper storing its nodes in the manager's fields.
 * Chapter art comes from album_art::Chapters(), whose order fixes the chapter numbers, while
 * buttons and panels share one set of sprites. The chapter and outline images get no sprite here,
 * since AlbumChapterPicture paints them when a chapter is enabled.
 */
#include "scene/progression/AlbumLayout.h"

#include <string>

#include "art/AlbumArt.h"
#include "art/AlbumUiArt.h"
#include "art/CandyPalette.h"
#include "art/CollectionArt.h"
#include "art/DailyRewardArt.h"
#include "art/HomeArt.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/AlbumChapterViewButton.h"
#include "progression/AlbumData.h"
#include "progression/AlbumManager.h"
#include "progression/AlbumPiece.h"
#include "progression/PopupAlbumChapter.h"
#include "scene/progression/AlbumChapterPicture.h"
#include "scene/progression/CurrencySprites.h"
#include "scene/ui/ConfettiEmitters.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/BurstEffect.h"
#include "ui/PopupScreenHome.h"
#include "ui/SafeAreaPanel.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using album_art::PICTURE_SIZE;

// The picture sits a little above the middle of the page, clear of the bottom panel.
constexpr float PICTURE_Y = 60.0f;
constexpr Vec2 BUILD_BUTTON{150.0f, 76.0f};
constexpr float BURST = 260.0f;
constexpr float DISC = 112.0f;
constexpr Vec2 BACK{112.0f, -250.0f};
constexpr Vec2 PANEL{1000.0f, 210.0f};
constexpr float PANEL_Y = 130.0f;
constexpr Vec2 TRACK{560.0f, 56.0f};
constexpr float SIDE_X = 400.0f;
constexpr Vec2 BANNER{760.0f, 130.0f};
constexpr Vec2 NEXT{360.0f, 120.0f};
constexpr Vec2 CHOOSER_CARD{900.0f, 1290.0f};
constexpr float CHOOSER_Y = 110.0f;
constexpr Vec2 TILE{800.0f, 200.0f};
constexpr float TILE_GAP = 22.0f;
constexpr Vec2 THUMB{148.0f, 186.0f};
constexpr Vec2 SMALL_TRACK{300.0f, 44.0f};
constexpr Vec2 VIEW{220.0f, 88.0f};
constexpr Vec2 RIBBON{560.0f, 120.0f};
constexpr int EFFECTS_LAYER = 10;
constexpr const char* EFFECTS_LAYER_NAME = "ScreenEffects";
constexpr int CONFETTI_ORDER = 80;

// The drawn art for all album controls, kept together so that each picture is drawn once however
// many pieces and tiles use it.
struct AlbumSprites {
    Sprite build;
    Sprite burst;
    Sprite back;
    Sprite panel;
    Sprite track;
    Sprite fill;
    Sprite smallTrack;
    Sprite smallFill;
    Sprite chooser;
    Sprite close;
    Sprite reward;
    Sprite rewardOff;
    Sprite banner;
    Sprite star;
    Sprite next;
    Sprite chooserCard;
    Sprite chooserRibbon;
    Sprite tile;
    Sprite shade;
    Sprite view;

    static const AlbumSprites& Get() {
        // The first call draws everything and later calls return the same object, which lives
        // until the program ends. References and sprite addresses taken from it, such as the one
        // for rewardOff, therefore stay valid.
        static const AlbumSprites sprites = [] {
            using namespace album_art;
            AlbumSprites s;
            s.build =
                SpriteOf(result_art::DrawCandyButton(BUILD_BUTTON, palette::ORANGE, "", false));
            s.burst = SpriteOf(DrawBuildBurst(BURST));
            s.back = SpriteOf(home_art::DrawGlyphDisc(DISC, palette::BLUE, home_art::Glyph::House));
            s.panel = SpriteOf(collection_art::DrawThemeCard(PANEL, false));
            s.track = SpriteOf(DrawProgressTrack(TRACK));
            // A fill is 12 units smaller than its track in both directions, leaving a 6 unit rim
            // when centred: the 560 by 56 track gets a 548 by 44 fill. The small track below
            // follows the same rule, 300 by 44 giving 288 by 32.
            s.fill = SpriteOf(DrawProgressFill({TRACK.x - 12.0f, TRACK.y - 12.0f}));
            s.smallTrack = SpriteOf(DrawProgressTrack(SMALL_TRACK));
            s.smallFill =
                SpriteOf(DrawProgressFill({SMALL_TRACK.x - 12.0f, SMALL_TRACK.y - 12.0f}));
            s.chooser =
                SpriteOf(home_art::DrawGlyphDisc(DISC, palette::TEAL, home_art::Glyph::Book));
            s.close = SpriteOf(home_art::DrawCloseButton(DISC * 0.9f));
            s.reward = SpriteOf(DrawRewardDisc(DISC, true));
            s.rewardOff = SpriteOf(DrawRewardDisc(DISC, false));
            s.banner = SpriteOf(result_art::DrawRibbonTitle("CHAPTER COMPLETE!", BANNER));
            s.star = SpriteOf(result_art::DrawStar(220.0f));
            s.next = SpriteOf(result_art::DrawCandyButton(NEXT, palette::GREEN, "NEXT", false));
            s.chooserCard = SpriteOf(collection_art::DrawThemeCard(CHOOSER_CARD, false));
            s.chooserRibbon = SpriteOf(result_art::DrawRibbonTitle("CHAPTERS", RIBBON));
            s.tile = SpriteOf(collection_art::DrawThemeCard(TILE, false));
            s.shade = SpriteOf(daily_reward_art::DrawClaimedShade(TILE, 34.0f));
            s.view = SpriteOf(result_art::DrawCandyButton(VIEW, palette::BLUE, "VIEW", false));
            return s;
        }();
        return sprites;
    }
};

/// A point of the picture (pixels, y down) in the layout of a node centred on the picture.
Vec2 FromPicture(Vec2 p) {
    // Moves the origin from the top left corner to the middle and turns y upwards. The picture's
    // corner (0, 0) becomes minus half the width and plus half the height, and its middle becomes
    // (0, 0).
    return {p.x - PICTURE_SIZE.x * 0.5f, PICTURE_SIZE.y * 0.5f - p.y};
}

// Builds one piece as a node at the centre of its bounds, holding the finished image, the build
// button with its outline, and the burst. The AlbumPiece component receives the parts it switches,
// and the chapter's picture component receives the two images it paints.
void BuildPiece(SceneObject& chapter, int index, const album_art::PieceArt& art,
                AlbumChapterPicture& picture) {
    const AlbumSprites& sprites = AlbumSprites::Get();
    const Vec2 centre = FromPicture(art.bounds.Center());
    SceneObject* piece = Node(chapter, art.name, CENTER, centre, art.bounds.Size());
    auto* album = piece->AddComponent<AlbumPiece>();
    SceneObject* image = Node(*piece, "Image", CENTER, {}, art.bounds.Size());
    album->image = image->AddComponent<Image>();
    // The image only decorates; if it took touches it could block a build button that lies under
    // it.
    album->image->raycastTarget = false;
    // AlbumChapterPicture pairs images with pieces by position, so exactly one image and one
    // outline must be added per piece, in piece order.
    picture.pieceImages.push_back(album->image);

    // The outline and the button face share this parent, so switching it off removes both at once.
    // The node has no size of its own; the visible face is what the button uses as its graphic.
    SceneObject* build = Node(*piece, "BtnBuildPiece" + std::to_string(index), CENTER, {}, {});
    SceneObject* ghost = Node(*build, "Outline", CENTER, {}, art.bounds.Size());
    auto* ghostImage = ghost->AddComponent<Image>();
    ghostImage->raycastTarget = false;
    picture.ghostImages.push_back(ghostImage);
    // The art gives the button's place in picture coordinates, but its parent sits at the piece's
    // centre, so that centre is subtracted. With the centre at (100, 50) and the button at (130,
    // 20), the face goes to (30, -30).
    const Vec2 at = FromPicture(art.button) - centre;
    Image* face = NativeImage(*build, "Face", CENTER, at, sprites.build);
    album->buildButton = build->AddComponent<Button>();
    album->buildButton->SetTargetGraphic(face);
    Image* hammer =
        NativeImage(face->Owner(), "Hammer", CENTER, {-34.0f, 4.0f}, CurrencySprites::Get().hammer);
    hammer->Owner().transform.SetLocalScale({0.55f, 0.55f, 1.0f});
    hammer->raycastTarget = false;
    // Hammer and price are children of the face, so they move with it. The "0" is a placeholder
    // until a price is set.
    album->priceText = TextNode(face->Owner(), "PriceText", CENTER, {24.0f, 4.0f}, {80.0f, 56.0f},
                                "0", 40.0f, Color::White());

    Image* burst = NativeImage(*piece, "BuildEffect", CENTER, {}, sprites.burst);
    burst->raycastTarget = false;
    burst->Owner().AddComponent<BurstEffect>()->image = burst;
    // The burst starts inactive, and the piece keeps its node so that it can be switched on later.
    burst->Owner().SetActive(false);
    album->buildEffect = &burst->Owner();
}

// Takes an index from 0, while the node names and AlbumChapter values count from 1: index 0 builds
// "AlbumChapter1" with the enum value 1.
AlbumData* BuildChapter(SceneObject& pictures, int index) {
    const album_art::ChapterArt& art = album_art::Chapters()[static_cast<std::size_t>(index)];
    SceneObject* chapter =
        Node(pictures, "AlbumChapter" + std::to_string(index + 1), CENTER, {}, PICTURE_SIZE);
    auto* picture = chapter->AddComponent<AlbumChapterPicture>();
    // Must agree with the art used for the pieces below, because the picture component looks its
    // chapter up again by this index when it paints.
    picture->chapterIndex = index;
    auto* data = chapter->AddComponent<AlbumData>();
    data->chapter = static_cast<AlbumChapter>(index + 1);
    data->title = art.title;
    for (std::size_t i = 0; i < art.pieces.size(); ++i) {
        BuildPiece(*chapter, static_cast<int>(i), art.pieces[i], *picture);
    }
    // Only the first chapter starts active. All chapters lie at the same place, so more than one
    // active would overlap.
    chapter->SetActive(index == 0);
    return data;
}

void BuildProgressPanel(SceneObject& area, AlbumManager& album) {
    const AlbumSprites& art = AlbumSprites::Get();
    // The offset is for the panel's centre: PANEL_Y plus half the height, 130 + 105 = 235.
    Image* panel =
        NativeImage(area, "AlbumProgress", BOTTOM, {0.0f, PANEL_Y + PANEL.y * 0.5f}, art.panel);
    album.progressbarObj = &panel->Owner();
    album.chapterTitleText = TextNode(panel->Owner(), "ChapterTitle", CENTER, {0.0f, 46.0f},
                                      {560.0f, 56.0f}, "", 40.0f, palette::TEXT_DARK);
    Image* track = NativeImage(panel->Owner(), "Track", CENTER, {0.0f, -30.0f}, art.track);
    track->raycastTarget = false;
    // Converts the sprite's world size to layout units at 100 per world unit, so a world width of
    // 5.48 becomes 548.
    SceneObject* fill = Node(track->Owner(), "Fill", CENTER, {}, art.fill.WorldSize() * 100.0f);
    album.progressBarFillImage = fill->AddComponent<Image>();
    album.progressBarFillImage->sprite = art.fill;
    // A filled image reveals part of its sprite, so progress is shown by changing the fill amount
    // while the node keeps its size and rounded art.
    album.progressBarFillImage->type = ImageType::Filled;
    album.progressBarFillImage->fillMethod = FillMethod::Horizontal;
    album.progressBarFillImage->raycastTarget = false;
    album.progressText = TextNode(track->Owner(), "ProgressText", CENTER, {}, {300.0f, 50.0f},
                                  "0/0", 36.0f, Color::White());

    Image* chooser =
        NativeImage(panel->Owner(), "BtnViewChapters", CENTER, {-SIDE_X, 0.0f}, art.chooser);
    album.viewChapterButton = ImageButton(*chooser);
    // Close lies exactly on top of the chooser button and starts hidden, so the two work as one
    // button with two faces. Moving one means moving the other.
    Image* close =
        NativeImage(panel->Owner(), "BtnCloseChapters", CENTER, {-SIDE_X, 0.0f}, art.close);
    album.closeViewChapterButton = ImageButton(*close);
    close->Owner().SetActive(false);

    Image* reward =
        NativeImage(panel->Owner(), "BtnAlbumReward", CENTER, {SIDE_X, 0.0f}, art.reward);
    album.rewardButton = ImageButton(*reward, &art.rewardOff);
    // The disabled state has its own picture, so the tint is set to white to show that picture
    // unchanged.
    album.rewardButton->disabledColor = Color::White();
    album.rewardNotiImage = NativeImage(reward->Owner(), "Noti", CENTER, {44.0f, 44.0f},
                                        HomeSprites::Get().noticeBadge);
    // The badge overlaps the reward button's corner; taking no touches, it leaves that corner to
    // the button.
    album.rewardNotiImage->raycastTarget = false;
}

void BuildChapterDone(SceneObject& area, AlbumManager& album) {
    const AlbumSprites& art = AlbumSprites::Get();
    SceneObject* banner = Node(area, "ChapterDone", CENTER, {0.0f, 160.0f}, BANNER);
    NativeImage(*banner, "Star", CENTER, {0.0f, 150.0f}, art.star)->raycastTarget = false;
    NativeImage(*banner, "Ribbon", CENTER, {}, art.banner)->raycastTarget = false;
    album.chapterDoneObj = banner;
    // The button is a sibling of the banner, not its child, so hiding chapterDoneObj does not hide
    // it. The manager gets both and has to switch them separately.
    Image* next = NativeImage(area, "BtnChapterDoneNext", CENTER, {0.0f, -220.0f}, art.next);
    album.chapterDoneNextButton = ImageButton(*next);
}

/// Confetti over every screen: its own layer, seen only by a camera that draws after the UI.
void BuildConfetti(SceneObject& canvas, AlbumManager& album) {
    Scene& scene = canvas.GetScene();
    // The layer name is registered only if nobody has done so. If it already belongs to layer 12,
    // the lookup below yields 12 and number 10 goes unused, which is why the code afterwards uses
    // the looked-up value.
    if (PhysicsLayers::NameToLayer(EFFECTS_LAYER_NAME) < 0) {
        PhysicsLayers::SetLayerName(EFFECTS_LAYER, EFFECTS_LAYER_NAME);
    }
    const int layer = PhysicsLayers::NameToLayer(EFFECTS_LAYER_NAME);
    // Created beside the canvas and not inside it, because these are world objects seen through a
    // camera and not laid out as UI.
    SceneObject* root = scene.CreateObject("AlbumConfetti", canvas.Parent());
    auto* camera = scene.CreateObject("CameraScreenEffects", root)->AddComponent<Camera>();
    camera->SetOrthographicSize(11.0f);
    // Clearing nothing keeps the picture already drawn, UI included; a clear here would wipe it
    // before the confetti is drawn. The mask limits this camera to the effects layer, so it does
    // not draw the rest of the scene a second time.
    camera->clearFlags = CameraClear::Nothing;
    camera->overUi = true;
    camera->cullingMask = PhysicsLayers::MaskOf(layer);
    // The emitters are given the same layer as the camera's mask; on another layer this camera
    // would not draw them.
    for (ParticleSystem* particles :
         BuildConfettiEmitters(*root, {-6.0f, 6.0f}, {4.0f, 12.0f}, CONFETTI_ORDER, layer)) {
        album.confetti.emplace_back(particles);
    }
}

AlbumChapterViewButton* BuildTile(SceneObject& card, int chapter, float y, AlbumManager& album) {
    const AlbumSprites& art = AlbumSprites::Get();
    // Here the chapter counts from 1, unlike in BuildChapter, so 1 is subtracted for the art list:
    // chapter 3 uses entry 2.
    const auto& chapterArt = album_art::Chapters()[static_cast<std::size_t>(chapter - 1)];
    Image* tile =
        NativeImage(card, "Chapter" + std::to_string(chapter), CENTER, {0.0f, y}, art.tile);
    auto* view = tile->Owner().AddComponent<AlbumChapterViewButton>();
    view->chapterToView = static_cast<AlbumChapter>(chapter);
    view->manager = &album;
    // Thumbnails are painted at build time and stay, unlike the full chapter pictures, which come
    // and go with their chapter.
    NativeImage(tile->Owner(), "Thumbnail", CENTER, {-300.0f, 0.0f},
                SpriteOf(album_art::PaintThumbnail(chapterArt, THUMB)))
        ->raycastTarget = false;
    TextNode(tile->Owner(), "Title", CENTER, {60.0f, 44.0f}, {520.0f, 56.0f},
             std::to_string(chapter) + ". " + chapterArt.title, 42.0f, palette::TEXT_DARK);

    Image* track =
        NativeImage(tile->Owner(), "ProgressBar", CENTER, {60.0f, -36.0f}, art.smallTrack);
    view->progressBar = &track->Owner();
    SceneObject* fill =
        Node(track->Owner(), "Fill", CENTER, {}, art.smallFill.WorldSize() * 100.0f);
    view->progressBarFill = fill->AddComponent<Image>();
    view->progressBarFill->sprite = art.smallFill;
    view->progressBarFill->type = ImageType::Filled;
    view->progressBarFill->fillMethod = FillMethod::Horizontal;
    view->progressText = TextNode(track->Owner(), "ProgressText", CENTER, {}, {200.0f, 40.0f},
                                  "0/0", 30.0f, Color::White());

    // The progress bar, this button and the lock all sit at (60, -36), so a change to one position
    // belongs in all three. The tile's component holds the bar, the button and the shade as
    // separate handles and can switch them one by one.
    Image* button = NativeImage(tile->Owner(), "BtnViewChapter" + std::to_string(chapter), CENTER,
                                {60.0f, -36.0f}, art.view);
    view->viewButton = ImageButton(*button);
    // Added after the other children, so the shade lies over the whole tile. The lock is its child
    // and appears and disappears with it.
    view->darkBG = NativeImage(tile->Owner(), "DarkBG", CENTER, {}, art.shade);
    NativeImage(view->darkBG->Owner(), "Lock", CENTER, {60.0f, -36.0f},
                HomeSprites::Get().lockBadge)
        ->raycastTarget = false;
    return view;
}

PopupAlbumChapter* BuildChooser(SceneObject& canvas, AlbumManager& album) {
    const AlbumSprites& art = AlbumSprites::Get();
    // The popup hangs directly on the canvas and not on the home page's panel, so it is not tied
    // to that page's layout.
    SceneObject* root = canvas.GetScene().CreateObject("PopupAlbumChapter", &canvas);
    root->AddComponent<RectTransform>()->StretchToParent();
    auto* popup = root->AddComponent<PopupAlbumChapter>();
    popup->manager = &album;
    SceneObject* backdrop = Stretch(*root, "BlackPanel");
    ColorImage(*backdrop, palette::DIM_OVERLAY);
    popup->blackPanel = backdrop;
    Image* card = NativeImage(*root, "MainPanel", CENTER, {0.0f, CHOOSER_Y}, art.chooserCard);
    popup->mainPanel = &card->Owner();
    NativeImage(card->Owner(), "Ribbon", CENTER, {0.0f, CHOOSER_CARD.y * 0.5f}, art.chooserRibbon)
        ->raycastTarget = false;
    const int chapters = static_cast<int>(album_art::Chapters().size());
    // Works down from the card's upper edge at 645: less 120 for the ribbon and half a tile, the
    // first centre is at 425. Each further tile is 222 lower, so the fifth sits at -463 with its
    // lower edge at -563. A sixth would fall at -685, past the card's edge at -645, so more
    // chapters need a taller card or smaller tiles.
    const float top = CHOOSER_CARD.y * 0.5f - 120.0f - TILE.y * 0.5f;
    for (int c = 1; c <= chapters; ++c) {
        // Tiles are added in chapter order, so entry 0 of the list views chapter 1.
        popup->viewChapterButton.push_back(
            BuildTile(card->Owner(), c, top - (c - 1) * (TILE.y + TILE_GAP), album));
    }
    // Switched off only after everything is attached; the popup starts closed.
    root->SetActive(false);
    return popup;
}

}  // namespace

AlbumManager* BuildAlbum(SceneObject& canvas, PopupScreenHome& home) {
    // Without a main panel there is nothing to attach to; nothing is built and home.albumManager
    // keeps its value.
    if (!home.mainPanel) return nullptr;
    SceneObject* root = Stretch(*home.mainPanel, "Album");
    // Behind every element of the page, in front of its backdrop.
    root->SetSiblingIndex(1);
    auto* album = root->AddComponent<AlbumManager>();
    SceneObject* pictures = Node(*root, "Chapters", CENTER, {0.0f, PICTURE_Y}, PICTURE_SIZE);
    for (int i = 0; i < static_cast<int>(album_art::Chapters().size()); ++i) {
        // The list follows the order of album_art::Chapters(), so position i holds the chapter
        // numbered i + 1.
        album->listAlbumData.push_back(BuildChapter(*pictures, i));
    }

    // The controls come after the pictures, so they are drawn over them. Only they are fitted to
    // the safe area; the pictures stay placed relative to the whole page.
    SceneObject* area = Stretch(*root, "AlbumControls");
    area->AddComponent<SafeAreaPanel>();
    Image* back = NativeImage(*area, "BtnAlbumBack", TOP_LEFT, BACK, AlbumSprites::Get().back);
    album->backBtn = ImageButton(*back);
    BuildProgressPanel(*area, *album);
    BuildChapterDone(*area, *album);
    BuildConfetti(canvas, *album);
    album->chapterPopup = BuildChooser(canvas, *album);
    // Links the home screen to the album once all parts are wired, so whoever reaches the manager
    // through the home screen finds its fields filled.
    home.albumManager = album;
    return album;
}

}  // namespace vyr
