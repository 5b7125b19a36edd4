/*
 * Builds the simulated leaderboard's screens in code and ties them to two popups that are already
 * in the canvas. InstallLeaderboardUi registers the painted flags and badges, builds the board
 * popup, then adds a button that opens it to the game-over card and to the home page. Podium,
 * list, detail panel and end-of-game panel share BuildCell for their rows, so a change there
 * reaches them all. The builders store their nodes in fields of the popup components, and texts
 * that depend on the player start empty. Event handlers hold weak references, because the objects
 * they touch may be destroyed before them.
 */
#include "scene/progression/LeaderboardUi.h"

#include <string>

#include "art/CandyPalette.h"
#include "art/HomeArt.h"
#include "art/LeaderboardArt.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "config/GameConfig.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "progression/leaderboard/FakeLeaderboardCellView.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "progression/leaderboard/LeaderboardPictures.h"
#include "progression/leaderboard/PopupFakeLeaderboard.h"
#include "progression/leaderboard/PopupFakeLeaderboardEndgame.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/PopupLevelLose.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace result_parts;
using namespace fakeleaderboard;

constexpr Vec2 FLAG{54.0f, 36.0f};
constexpr float BADGE = 150.0f;
constexpr float SMALL_BADGE = 96.0f;
constexpr Vec2 BOARD_CARD{900.0f, 1560.0f};
constexpr float ROW = 84.0f;
constexpr float ROW_WIDTH = 780.0f;
// Eight whole rows fit: 84 * 8 = 672. Centred on LIST_Y the list spans 346 down to -326, which
// leaves it clear of the lowest podium row (bottom edge at 412) and of the player's own row (top
// edge at -388). Changing one of these constants means checking both gaps again.
constexpr float LIST_HEIGHT = ROW * 8.0f;
constexpr float LIST_Y = 10.0f;
constexpr float PODIUM_Y = 600.0f;
constexpr float PODIUM_ROW = 76.0f;
constexpr float MY_ROW_Y = -430.0f;
constexpr float NOTE_Y = -700.0f;
constexpr float ROW_FONT = 34.0f;
constexpr float TROPHY_ICON = 44.0f;
constexpr Vec2 END_PANEL{860.0f, 400.0f};
// Slightly more than half of the 420 units that the end panel adds below the card (a gap of 20 and
// a height of 400). Card and panel together are then centred 20 units above the card's old centre.
constexpr float LOSE_LIFT = 230.0f;
constexpr float END_ROW = 80.0f;
constexpr int END_ROWS_SHOWN = 4;
// More rows are built than the window shows, so the content is 11 * 80 = 880 high behind a window
// of 4 * 80 = 320 and has room to scroll.
constexpr int NEIGHBOUR_SLOTS = 11;
constexpr float CLOSE_INSET = 52.0f;
constexpr Vec2 FIELD{560.0f, 110.0f};

Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

struct BoardSprites {
    Sprite boardCard;
    Sprite endCard;
    Sprite infoCard;
    Sprite ribbon;
    Sprite row;
    Sprite myRow;
    Sprite homeButton;
    Sprite loseButton;
    Sprite okButton;
    Sprite editButton;
    Sprite field;
};

// The pictures are painted on the first call and shared from then on, so the many rows of the
// board reuse two row backgrounds instead of painting their own.
const BoardSprites& Sprites() {
    static const BoardSprites sprites = [] {
        BoardSprites s;
        s.boardCard = ResultSprites::Card(BOARD_CARD);
        s.endCard = ResultSprites::Card(END_PANEL);
        s.infoCard = ResultSprites::Card({760.0f, 620.0f});
        s.ribbon = Ui(result_art::DrawRibbonTitle("LEADERBOARD", {600.0f, 130.0f}));
        s.row = Ui(leaderboard_art::DrawRow({ROW_WIDTH, ROW - 6.0f}, false));
        s.myRow = Ui(leaderboard_art::DrawRow({ROW_WIDTH, ROW - 6.0f}, true));
        s.homeButton = Ui(home_art::DrawGlyphDisc(home_metrics::SIDE_DIAMETER, palette::GOLD,
                                                  home_art::Glyph::Crown));
        s.loseButton = Ui(home_art::DrawGlyphDisc(110.0f, palette::GOLD, home_art::Glyph::Crown));
        s.okButton = Ui(result_art::DrawCandyButton({300.0f, 120.0f}, palette::GREEN, "OK", false));
        s.editButton =
            Ui(result_art::DrawCandyButton({330.0f, 120.0f}, palette::BLUE, "EDIT NAME", false));
        s.field = Ui(leaderboard_art::DrawRow(FIELD, false));
        return s;
    }();
    return sprites;
}

// Paints one flag per nation, stored under the nation's index, and one badge per rank, stored
// under the rank's number. If two entries share a number, the later one replaces the earlier.
std::shared_ptr<LeaderboardPictures> PaintPictures(const FakeLeaderboardDataConfig& config) {
    auto pictures = std::make_shared<LeaderboardPictures>();
    for (const NationalData& nation : config.nationalList) {
        pictures->flags[nation.index] = Ui(leaderboard_art::DrawFlag(nation.flag, FLAG));
    }
    for (const LeaderboardRankData& rank : config.ranksList) {
        const auto index = std::size_t(rank.rankName);
        // A rank beyond the badge table is skipped instead of written out of bounds. A negative
        // number is covered too, since the cast turns it into a huge unsigned value.
        if (index < pictures->badges.size()) {
            pictures->badges[index] = Ui(leaderboard_art::DrawBadge(rank.rankView, BADGE));
        }
    }
    return pictures;
}

// Here `x` is the text's left edge measured from the row's left side, while Node takes the centre,
// hence the added half width. The position text, at 18 and 130 wide, is centred at 83 and ends at
// 148, just before the flag, which starts at 153.
Label* RowText(SceneObject& row, const char* name, float x, float width, TextAnchor align,
               float size = ROW_FONT) {
    SceneObject* node = Node(row, name, LEFT, {x + width * 0.5f, 0.0f}, {width, ROW});
    return Text(*node, "", size, palette::TEXT_DARK, true, align);
}

/// One board row, `width` wide: backgrounds, position, flag, name and trophies.
FakeLeaderboardCellView* BuildCell(SceneObject& row, float width) {
    auto* cell = row.AddComponent<FakeLeaderboardCellView>();
    SceneObject* normal = Stretch(row, "Background");
    normal->AddComponent<Image>()->sprite = Sprites().row;
    SceneObject* mine = Stretch(row, "MyBackground");
    mine->AddComponent<Image>()->sprite = Sprites().myRow;
    cell->normalBackground = normal;
    cell->myBackground = mine;
    // The backgrounds take no touches, so a tap or drag on a row goes to whatever lies behind it,
    // such as the list's own surface.
    for (SceneObject* bg : {normal, mine}) bg->GetComponent<Image>()->raycastTarget = false;
    SceneObject* content = Stretch(row, "Content");
    cell->content = content;
    cell->positionText = RowText(*content, "Position", 18.0f, 130.0f, TextAnchor::MiddleLeft);
    SceneObject* flag = Node(*content, "Flag", LEFT, {180.0f, 0.0f}, FLAG);
    cell->flagImage = flag->AddComponent<Image>();
    cell->flagImage->raycastTarget = false;
    // The name takes the space left over by the fixed columns. In a 780 row it is 360 wide and
    // runs from 226 to 586, with the trophies starting at 590; in the 680 row of the detail panel
    // it shrinks to 260. A width of 420 or less would leave it no room.
    cell->nameText = RowText(*content, "Name", 226.0f, width - 420.0f, TextAnchor::MiddleLeft);
    cell->trophyText =
        RowText(*content, "Trophies", width - 190.0f, 120.0f, TextAnchor::MiddleRight);
    Image* cup =
        NativeImage(*content, "Cup", LEFT, {width - 40.0f, 0.0f}, ResultSprites::Get().trophy);
    cup->raycastTarget = false;
    // The trophy picture is shared with the result screens and drawn at EMBLEM size, so it is
    // scaled down to TROPHY_ICON here instead of being painted again.
    const float scale = TROPHY_ICON / result_metrics::EMBLEM;
    cup->Owner().transform.SetLocalScale({scale, scale, 1.0f});
    return cell;
}

// Places a single row by its centre, outside the scrolling list. `height` sizes the row node and
// its stretched children, while the text boxes keep the height ROW and stay centred on the row.
FakeLeaderboardCellView* FixedCell(SceneObject& parent, const char* name, Vec2 at, float width,
                                   float height = ROW) {
    SceneObject* row = Node(parent, name, CENTER, at, {width, height});
    return BuildCell(*row, width);
}

// The image gets no sprite here, as the badge depends on the player's rank. Keeping the aspect
// ratio lets any badge fit the square without distortion.
Image* Badge(SceneObject& parent, const char* name, Vec2 at, float side) {
    SceneObject* node = Node(parent, name, CENTER, at, {side, side});
    auto* image = node->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Builds the rank details as a layer over the board's card. The dimming node is the panel's root
// and is what `infoPanel` refers to, so switching that one object shows or hides the dimming and
// the contents together.
void BuildInfoPanel(SceneObject& card, PopupFakeLeaderboard& board) {
    SceneObject* dim = Stretch(card, "InfoPanel");
    ColorImage(*dim, palette::DIM_OVERLAY);
    board.infoPanel = dim;
    Image* panel = result_parts::Picture(*dim, "Panel", {0.0f, 0.0f}, Sprites().infoCard);
    SceneObject& p = panel->Owner();
    Caption(p, "Title", {0.0f, 230.0f}, {700.0f, 70.0f}, "YOUR RANK", 52.0f, palette::TEXT_DARK);
    board.infoBadge = Badge(p, "Badge", {0.0f, 80.0f}, BADGE);
    board.infoRankText =
        Caption(p, "Rank", {0.0f, -30.0f}, {700.0f, 64.0f}, "", 48.0f, palette::TEXT_DARK);
    // At 680 wide in a 760 card, the row keeps a margin of 40 on both sides.
    board.infoCell = FixedCell(p, "MyRow", {0.0f, -120.0f}, 680.0f);
    board.infoNextText =
        Caption(p, "Next", {0.0f, -215.0f}, {700.0f, 50.0f}, "", 34.0f, palette::TEXT_SOFT);
    board.btnLeaveInfo =
        PictureButton(p, "BtnLeaveInfo", {330.0f, 260.0f}, HomeSprites::Get().closeButton);
    dim->SetActive(false);
}

// Follows the same pattern as the rank details: a dimming layer as the root, the shared info card
// on it, and the whole layer inactive at the end.
void BuildEditPanel(SceneObject& card, PopupFakeLeaderboard& board) {
    SceneObject* dim = Stretch(card, "EditPanel");
    ColorImage(*dim, palette::DIM_OVERLAY);
    board.editPanel = dim;
    Image* panel = result_parts::Picture(*dim, "Panel", {0.0f, 0.0f}, Sprites().infoCard);
    SceneObject& p = panel->Owner();
    Caption(p, "Title", {0.0f, 230.0f}, {700.0f, 70.0f}, "YOUR NAME", 52.0f, palette::TEXT_DARK);
    Image* box = result_parts::Picture(p, "NameField", {0.0f, 70.0f}, Sprites().field);
    // The input component sits on the field's picture, so the whole box is the input area, and the
    // typed text appears in a child label of the same size.
    board.nameField = box->Owner().AddComponent<InputField>();
    board.nameField->textComponent =
        TextNode(box->Owner(), "Text", CENTER, {}, FIELD, "", 50.0f, palette::TEXT_DARK);
    board.nameField->placeholder = "Type a name";
    // Stores the caption's object instead of its label, because the warning is shown and hidden as
    // a whole. It is left active here.
    board.warningPanel = &Caption(p, "Warning", {0.0f, -30.0f}, {700.0f, 50.0f},
                                  "4 to 12 letters or digits", 34.0f, palette::CHERRY)
                              ->Owner();
    board.btnNameOk = PictureButton(p, "BtnNameOk", {0.0f, -170.0f}, Sprites().okButton);
    board.btnLeaveEdit =
        PictureButton(p, "BtnLeaveEdit", {330.0f, 260.0f}, HomeSprites::Get().closeButton);
    dim->SetActive(false);
}

// Builds the board back to front: the card's fixed parts, then the two overlay panels, so that
// these lie above the list and the buttons. Setup is called after the component's fields are
// filled, and the root is switched off last.
void BuildBoardPopup(SceneObject& root) {
    StretchRoot(root);
    auto* board = root.AddComponent<PopupFakeLeaderboard>();
    board->blackPanel = Backdrop(root);
    SceneObject* card = Card(root, Sprites().boardCard);
    board->mainPanel = card;
    Ribbon(*card, Sprites().ribbon, BOARD_CARD.y);
    board->btnClose =
        PictureButton(*card, "BtnCloseBoard",
                      {BOARD_CARD.x * 0.5f - CLOSE_INSET, BOARD_CARD.y * 0.5f - CLOSE_INSET},
                      HomeSprites::Get().closeButton);
    for (int place = 0; place < 3; ++place) {
        // Places run downwards from PODIUM_Y: 600, 524 and 448. Rows are 72 high on a step of 76,
        // which leaves a gap of 4 between them.
        board->podium[std::size_t(place)] = FixedCell(
            *card, "Podium", {0.0f, PODIUM_Y - place * PODIUM_ROW}, ROW_WIDTH, PODIUM_ROW - 4.0f);
    }
    SceneObject* view = Node(*card, "BoardList", CENTER, {0.0f, LIST_Y}, {ROW_WIDTH, LIST_HEIGHT});
    // The clear image draws nothing but gives the list area a surface that can receive drags,
    // which the rows let through.
    ColorImage(*view, Color::Clear());
    board->list = view->AddComponent<RecyclingScrollList>();
    board->list->rowHeight = ROW;
    board->myCell = FixedCell(*card, "MyRow", {0.0f, MY_ROW_Y}, ROW_WIDTH);
    board->myBadge = Badge(*card, "MyBadge", {-300.0f, MY_ROW_Y - 120.0f}, SMALL_BADGE);
    board->myRankText = Caption(*card, "MyRank", {-120.0f, MY_ROW_Y - 120.0f}, {260.0f, 60.0f}, "",
                                44.0f, palette::TEXT_DARK);
    board->btnInfo = TextButton(*card, "BtnInfo", {-120.0f, MY_ROW_Y - 175.0f}, {260.0f, 50.0f},
                                "rank details", 30.0f);
    // Both fields refer to the same button, so a change to its state or its listeners through one
    // is seen through the other.
    board->btnInfoSecond = &*board->btnInfo;
    board->btnEditName =
        PictureButton(*card, "BtnEditName", {250.0f, MY_ROW_Y - 135.0f}, Sprites().editButton);
    Caption(*card, "SimulatedNote", {0.0f, NOTE_Y}, {800.0f, 50.0f},
            "Players are simulated offline", 32.0f, palette::TEXT_SOFT);
    BuildInfoPanel(*card, *board);
    BuildEditPanel(*card, *board);
    // Hands the list the function that makes its rows. The row gets its RectTransform before
    // BuildCell runs, since the cell's children are laid out relative to it. The function captures
    // nothing, so it can be called long after this builder has returned.
    board->Setup([](SceneObject& content) {
        SceneObject* row = content.GetScene().CreateObject("Row", &content);
        row->AddComponent<RectTransform>();
        BuildCell(*row, ROW_WIDTH);
        return row;
    });
    root.SetActive(false);
}

// Hangs the end-of-game panel under the given card as its child, so it moves and scales with the
// card. Its three faces (trophies won, rank, climb) lie on top of one another in the same area.
// None is switched off here; only the panel's root is.
PopupFakeLeaderboardEndgame* BuildEndPanel(SceneObject& card, float cardHeight) {
    // Measured from the card's centre: half the card down to its lower edge, a gap of 20, then
    // half of the panel's own height. A card 1000 high would give -500 - 20 - 200 = -720.
    const float y = -cardHeight * 0.5f - 20.0f - END_PANEL.y * 0.5f;
    Image* panel = result_parts::Picture(card, "LeaderboardEndgame", {0.0f, y}, Sprites().endCard);
    SceneObject& root = panel->Owner();
    auto* end = root.AddComponent<PopupFakeLeaderboardEndgame>();
    const ResultSprites& result = ResultSprites::Get();

    SceneObject* win = Stretch(root, "WinTrophy");
    end->winTrophyPanel = win;
    Image* cup = result_parts::Picture(*win, "Cup", {-250.0f, 0.0f}, result.trophy);
    cup->Owner().transform.SetLocalScale({0.8f, 0.8f, 1.0f});
    end->winTrophyText =
        Caption(*win, "Text", {110.0f, 45.0f}, {520.0f, 80.0f}, "", 60.0f, palette::TEXT_DARK);
    end->winTrophySecondText =
        Caption(*win, "Second", {110.0f, -40.0f}, {520.0f, 70.0f}, "", 50.0f, palette::TEXT_SOFT);

    SceneObject* rank = Stretch(root, "Rank");
    end->rankPanel = rank;
    end->badgeImage = Badge(*rank, "Badge", {-250.0f, 0.0f}, BADGE * 1.3f);
    end->positionText =
        Caption(*rank, "Position", {110.0f, 0.0f}, {520.0f, 80.0f}, "", 56.0f, palette::TEXT_DARK);
    // The promotion texts are children of the rank face, so they can appear only while that face
    // is active. They share their area with the plain position text.
    SceneObject* promotion = Stretch(*rank, "Promotion");
    end->promotionGroup = promotion;
    Caption(*promotion, "Promoted", {110.0f, 50.0f}, {520.0f, 70.0f}, "PROMOTED!", 52.0f,
            palette::ROSE);
    end->promotionText = Caption(*promotion, "RankName", {110.0f, -30.0f}, {520.0f, 70.0f}, "",
                                 56.0f, palette::TEXT_DARK);

    SceneObject* climb = Stretch(root, "RankUp");
    end->rankUpPanel = climb;
    Caption(*climb, "Title", {0.0f, END_PANEL.y * 0.5f - 36.0f}, {700.0f, 50.0f}, "CLIMBING!",
            38.0f, palette::TEXT_SOFT);
    const float viewY = -18.0f;
    SceneObject* view =
        Node(*climb, "Neighbours", CENTER, {0.0f, viewY}, {ROW_WIDTH, END_ROW * END_ROWS_SHOWN});
    // The mask cuts the rows off at the window's edges; without it the 880 high content would
    // spill over the panel and below it.
    view->AddComponent<RectMask>();
    SceneObject* content = Node(*view, "Content", TOP, {}, {ROW_WIDTH, END_ROW * NEIGHBOUR_SLOTS});
    // With its pivot on the top edge the content hangs from the window's top, so position 0 shows
    // the first four slots and raising the content by 80 brings in one more row at the bottom.
    content->GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
    end->neighbourContent = content->GetComponent<RectTransform>();
    for (int slot = 0; slot < NEIGHBOUR_SLOTS; ++slot) {
        SceneObject* row =
            Node(*content, "Row", TOP, {0.0f, -END_ROW * slot}, {ROW_WIDTH, END_ROW});
        // Rows hang from their top edge too, so slot `n` begins at exactly n * 80 below the
        // content's top: slot 3 covers 240 to 320 and is the last one visible at the start.
        row->GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
        end->neighbourRows.push_back(BuildCell(*row, ROW_WIDTH));
    }
    // The component receives the same measures the rows were built with. If they differed from the
    // layout above, scroll positions worked out from them would miss the rows.
    end->rowHeight = END_ROW;
    end->visibleRows = END_ROWS_SHOWN;
    end->viewportCenterY = viewY;
    // The player's row is a child of the climb face, not of the masked window, so it neither
    // scrolls with the neighbours nor gets cut off. It starts at the window's centre and hidden.
    end->myRow = FixedCell(*climb, "MyRow", {0.0f, viewY}, ROW_WIDTH, END_ROW);
    end->myRow->Owner().SetActive(false);
    root.SetActive(false);
    return end;
}

/// A normal game's game over awards its trophies and shows them on the panel; a new best
/// score counts as the bonus level.
void ShowTrophiesOnGameOver(PopupLevelLose& lose, PopupFakeLeaderboardEndgame& panel) {
    WeakRef<PopupFakeLeaderboardEndgame> weak(&panel);
    lose.onShow.Add([weak] {
        FakeLeaderboardController* board = Leaderboard();
        GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
        const PlayerSecret* player =
            Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
        // Without the controller, the game field or the panel nothing is awarded or shown. A
        // missing player record does not stop the award; it merely rules out a new best.
        if (!board || !field || !weak) return;
        // Reaching the stored best counts as well: with a best of 500, a score of 500 qualifies
        // and 499 does not. The first test keeps a score of 0 from counting when the best is also
        // 0.
        const bool newBest =
            player && field->currentScore > 0 && field->currentScore >= player->bestScore;
        board->ShowLeaderBoardPanelEndGame(weak.Get(), newBest, false, field->IsDailyChallenge());
    });
}

// Searches inactive objects as well, since popups are kept switched off until shown. If the popup
// or its card is absent, the game-over side is left as it was and the rest of the installation
// goes on.
void AddToGameOver(SceneObject& canvas, PopupFakeLeaderboard& board) {
    auto* lose = canvas.GetComponentInChildren<PopupLevelLose>(true);
    if (!lose || !lose->mainPanel) return;
    SceneObject& card = *lose->mainPanel;
    // The card rises to make room for the trophies under it.
    card.GetComponent<RectTransform>()->anchoredPosition.y += LOSE_LIFT;
    PopupFakeLeaderboardEndgame* end = BuildEndPanel(card, result_metrics::LOSE_CARD.y);
    WeakRef<PopupLevelLose> shown(lose);
    // Holds the panel back until the popup reports its ad step done. If the popup has been
    // destroyed the answer is true, so the panel does not wait forever on something that is gone.
    end->showWhen = [shown] { return !shown || shown->ShowAdDone(); };
    ShowTrophiesOnGameOver(*lose, *end);
    Button* open =
        PictureButton(card, "BtnLoseLeaderboard", {320.0f, 200.0f}, Sprites().loseButton);
    WeakRef<PopupFakeLeaderboard> weak(&board);
    open->onClick.AddListener([weak] {
        if (weak) weak->Show();
    });
}

// Does nothing if the home page or its left group is absent. The picture and the caption are
// children of that group, so they move and hide with it.
void AddToHome(SceneObject& canvas, PopupFakeLeaderboard& board) {
    auto* home = canvas.GetComponentInChildren<PopupScreenHome>(true);
    if (!home || !home->leftGroups) return;
    Image* button = NativeImage(home->leftGroups->Owner(), "BtnLeaderboard", CENTER,
                                {0.0f, -230.0f}, Sprites().homeButton);
    TextNode(button->Owner(), "Caption", CENTER, {0.0f, -104.0f}, home_metrics::SIDE_CAPTION,
             "Ranking", 34.0f, palette::TEXT_DARK);
    auto* click = button->Owner().AddComponent<Button>();
    WeakRef<PopupFakeLeaderboard> weak(&board);
    click->onClick.AddListener([weak] {
        if (weak) weak->Show();
    });
}

}  // namespace

// The pictures are registered first so that views created afterwards can find them in the Pool.
// The board must exist before the two Add calls, whose buttons refer to it.
void InstallLeaderboardUi(SceneObject& canvas, const GameConfig& config) {
    Pool::Set(PaintPictures(config.fakeLeaderboardDataConfig));
    SceneObject* root = canvas.GetScene().CreateObject("PopupFakeLeaderboard", &canvas);
    BuildBoardPopup(*root);
    auto* board = root->GetComponent<PopupFakeLeaderboard>();
    AddToGameOver(canvas, *board);
    AddToHome(canvas, *board);
}

}  // namespace vyr
