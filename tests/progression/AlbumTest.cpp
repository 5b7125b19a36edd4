/*
 * Checks the album from pricing to payout: a chapter's total is split into piece prices, pieces
 * are bought with hammers, and a finished chapter pays tickets once. The fixture opens the album
 * through the home screen, and the tests press its buttons or call the handlers directly, then
 * compare the player's stored state with what the screen shows. Stored values change at the press
 * while the visuals follow over time, so the waits between steps are part of what is checked.
 */
#include <numeric>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/AlbumChapterViewButton.h"
#include "progression/AlbumData.h"
#include "progression/AlbumManager.h"
#include "progression/AlbumPiece.h"
#include "progression/PopupAlbumChapter.h"
#include "progression/PopupClaimReward.h"
#include "ui/PopupScreenHome.h"

namespace vyr::test {

namespace {

class AlbumTest : public ProgressionTest {
protected:
    // The base set-up has to run first because the album manager is taken from home. If the cast
    // gives null, the fatal assertion keeps the test body from running.
    void SetUp() override {
        ProgressionTest::SetUp();
        album = dynamic_cast<AlbumManager*>(home->albumManager);
        ASSERT_NE(album, nullptr);
    }
    void OpenAlbum() {
        home->Show();
        Frames(30);
        home->OnAlbumButtonClick();
        Frames(30);
    }
    // Null counts as not shown, and a component is judged by whether its owner is active in the
    // hierarchy, not by its own enabled flag.
    static bool Shown(const SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const Component* c) { return c && Shown(&c->Owner()); }

    AlbumManager* album = nullptr;
};

}  // namespace

TEST(AlbumPrices, AChapterTotalIsSplitWithTheDearerPiecesSpreadEvenly) {
    struct Case {
        int total;
        int count;
        std::vector<int> prices;
    };
    // For 20 over 9 the base price is 2 with 2 left over, so two pieces cost 3, at indexes 3 and
    // 7. A zero total or a count of zero or less gives an empty list.
    const Case cases[] = {
        {20, 8, {3, 2, 3, 2, 3, 2, 3, 2}},
        {20, 9, {2, 2, 2, 3, 2, 2, 2, 3, 2}},
        {40, 12, {3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 4, 3}},
        {60, 12, std::vector<int>(12, 5)},
        {0, 8, {}},
        {20, 0, {}},
        {20, -3, {}},
    };
    for (const Case& c : cases) {
        const std::vector<int> prices = AlbumData::splitPrice(c.total, c.count);
        EXPECT_EQ(prices, c.prices) << c.total << " over " << c.count;
        // An empty list sums to 0, which would not match a total of 20 with no pieces, so the sum
        // is checked only when there are prices.
        if (!prices.empty()) {
            EXPECT_EQ(std::accumulate(prices.begin(), prices.end(), 0), c.total);
        }
    }
}

TEST_F(AlbumTest, PiecesBuiltWithHammersCompleteTheChapterOnceAndItsRewardPaysOnce) {
    // The eight pieces cost 20 together, so 5 hammers are left and no purchase fails for lack of
    // them.
    player->hammer = 25;
    OpenAlbum();
    ASSERT_TRUE(album->IsInAlbum());
    AlbumData* chapter = album->currentAlbum;
    ASSERT_EQ(chapter->ChapterNumber(), 1);
    const auto& pieces = chapter->Pieces();
    ASSERT_EQ(pieces.size(), 8u);

    int paid = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        AlbumPiece* piece = pieces[i];
        ASSERT_TRUE(Shown(piece->buildButton)) << i;
        // Sampled right before the click, so a higher count afterwards shows that the click itself
        // saved.
        const int saves = probe->Count(EventList::SAVE_DATA);
        ASSERT_TRUE(piece->buildButton->Click()) << i;
        // Paid, stored and saved in the same step; a second press during the reveal does
        // nothing.
        paid += piece->Price();
        EXPECT_EQ(player->hammer, 25 - paid) << i;
        EXPECT_EQ(player->GetPiecesBuiltList(1).size(), i + 1) << i;
        EXPECT_GT(probe->Count(EventList::SAVE_DATA), saves) << i;
        // Called directly because the button is already hidden; the piece itself has to refuse a
        // second payment.
        piece->BuildImage();
        EXPECT_EQ(player->hammer, 25 - paid) << i;
        EXPECT_FALSE(Shown(piece->buildButton)) << i;
        // The wait is skipped after the last piece, so the check below the loop still sees the
        // chapter as not done although all eight pieces are stored.
        if (i + 1 < pieces.size()) Seconds(0.6f);
    }
    EXPECT_EQ(paid, 20);
    // Completed when the last piece has grown in.
    EXPECT_FALSE(player->CheckAlbumDone(1));
    Seconds(0.6f);
    EXPECT_TRUE(player->CheckAlbumDone(1));
    EXPECT_TRUE(chapter->IsDone());
    EXPECT_EQ(player->currentUnlockedAlbum, 2);
    EXPECT_TRUE(Shown(album->chapterDoneObj));
    for (const auto& confetti : album->confetti) EXPECT_TRUE(confetti->IsPlaying());
    EXPECT_EQ(album->progressText->text, "8/8");
    EXPECT_TRUE(album->rewardButton->Interactable());
    EXPECT_TRUE(Shown(album->rewardNotiImage));
    EXPECT_TRUE(album->IsAlbumRewardAvailable());

    // The banner gives way to its next button, which brings the controls back.
    Seconds(2.2f);
    EXPECT_FALSE(Shown(album->chapterDoneObj));
    ASSERT_TRUE(album->chapterDoneNextButton->Click());
    Seconds(0.5f);
    EXPECT_FALSE(Shown(album->chapterDoneNextButton));

    // Collected: credited and recorded together, once.
    const int saves = probe->Count(EventList::SAVE_DATA);
    ASSERT_TRUE(album->rewardButton->Click());
    EXPECT_EQ(player->ticket, 3);
    EXPECT_TRUE(player->CheckAlbumRewardClaimed(1));
    EXPECT_GT(probe->Count(EventList::SAVE_DATA), saves);
    EXPECT_FALSE(album->rewardButton->Interactable());
    EXPECT_FALSE(Shown(album->rewardNotiImage));
    // The button no longer takes presses, so the handler is called directly to show that the
    // claimed record blocks a second payout.
    album->OnRewardButtonClick();
    EXPECT_EQ(player->ticket, 3);
    EXPECT_FALSE(album->IsAlbumRewardAvailable());
    // The store already holds the 3 tickets; this amount stays pending until the home counter has
    // caught up.
    EXPECT_EQ(album->CurrentRewardAmount(), 3);

    // The tickets fly into the counter once home is back, and the pending count goes.
    Seconds(4.0f);
    popup->OnTapToClaim();
    Seconds(1.0f);
    ASSERT_TRUE(album->backBtn->Click());
    EXPECT_FALSE(album->IsInAlbum());
    Seconds(0.5f);  // the home elements fly back first
    Settle();
    EXPECT_EQ(album->CurrentRewardAmount(), 0);
    EXPECT_EQ(BarText(CurrencyType::Ticket), "3");
    ExpectCountersMatchStore();  // the in-game hammer counter too
    // Behind home only the built pieces show: all of them here.
    for (AlbumPiece* piece : pieces) EXPECT_TRUE(Shown(piece->image));
}

TEST_F(AlbumTest, TooFewHammersChangeNothingAndTheChooserOffersOnlyUnlockedChapters) {
    player->hammer = 1;
    player->currentUnlockedAlbum = 2;
    // Only chapters 1 and 2 are unlocked, yet the out-of-range value opens chapter 5, the last
    // one.
    player->currentAlbum = 9;  // beyond the album: the last chapter
    OpenAlbum();
    ASSERT_EQ(album->currentAlbum->ChapterNumber(), 5);
    AlbumPiece* piece = album->currentAlbum->Pieces().front();
    piece->BuildImage();
    EXPECT_EQ(player->hammer, 1);
    EXPECT_TRUE(player->GetPiecesBuiltList(5).empty());
    EXPECT_FALSE(piece->Built());

    ASSERT_TRUE(album->viewChapterButton->Click());
    Frames(30);
    PopupAlbumChapter* chooser = album->chapterPopup;
    ASSERT_TRUE(chooser->IsShow());
    EXPECT_TRUE(Shown(album->closeViewChapterButton));
    EXPECT_FALSE(Shown(album->viewChapterButton));
    EXPECT_EQ(album->progressbarObj->Parent(), &chooser->Owner()) << "above the backdrop";
    // Tiles follow the unlocked chapter, not the open one or the pieces built: 1 and 2 read Done
    // with nothing built, while chapter 5 is open but Unavailable.
    std::vector<ViewChapterButtonState> states;
    for (AlbumChapterViewButton* tile : chooser->viewChapterButton) states.push_back(tile->State());
    EXPECT_EQ(states, (std::vector<ViewChapterButtonState>{
                          ViewChapterButtonState::Done, ViewChapterButtonState::Done,
                          ViewChapterButtonState::Unavailable, ViewChapterButtonState::Unavailable,
                          ViewChapterButtonState::Unavailable}));

    // Index 1 is chapter 2. Choosing it also stores it as the player's current album and moves the
    // progress bar back out of the chooser.
    ASSERT_TRUE(chooser->viewChapterButton[1]->viewButton->Click());
    Seconds(0.6f);
    EXPECT_EQ(album->currentAlbum->ChapterNumber(), 2);
    EXPECT_EQ(player->currentAlbum, 2);
    EXPECT_FALSE(chooser->IsShow());
    EXPECT_NE(album->progressbarObj->Parent(), &chooser->Owner());
    EXPECT_TRUE(Shown(album->viewChapterButton));
    EXPECT_EQ(album->progressText->text, "0/12");
}

TEST_F(AlbumTest, AChapterWithoutPiecesReadsAsNotStarted) {
    SceneObject* object = scene->CreateObject("EmptyChapter", canvas);
    auto* empty = object->AddComponent<AlbumData>();
    empty->chapter = AlbumChapter::CHAPTER3;
    // The stored list is not empty while the chapter has no pieces, so progress must come out as 0
    // without dividing by zero, and zero of zero must not count as done.
    player->albumUnlockedPieces[3] = {0, 1};  // stored pieces it does not have
    std::string text;
    EXPECT_EQ(empty->GetCurrentProgressPercent(text), 0.0f);
    EXPECT_EQ(text, "0/0");
    EXPECT_FALSE(empty->IsDone());
    EXPECT_FALSE(player->CheckAlbumDone(3));
}

}  // namespace vyr::test
