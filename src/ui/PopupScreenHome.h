#pragma once

#include <cstdint>
#include <vector>

#include "ui/HomeMoveOutAnimation.h"
#include "ui/PopupNavigateUI.h"

namespace vyr {

class Button;
class IAlbumManager;
class Image;
class Label;
class RectTransform;
class SceneObject;

/// The home screen, the hub outside a game and the first page of the bottom navigation: it
/// starts a new game, resumes the saved board, opens the daily reward and the daily challenge,
/// shows their badges and the best score, and opens the album by flying its own elements off
/// screen. Features not in the scene (no daily-reward popup, no daily challenge, no album)
/// leave their buttons shown but disabled. Showing it brings the top currency bar and the
/// bottom bar; leaving it for a screen that is no navigation page takes them away. Main thread
/// only.
class PopupScreenHome : public PopupNavigateUI {
public:
    Button* btnDailyReward = nullptr;
    Image* dailyRewardNoti = nullptr;
    Image* dailyRewardUnavailableImage = nullptr;
    Button* btnDailyChallenge = nullptr;
    Image* dailyChallengeNoti = nullptr;
    Image* dailyChallengeUnavailableImage = nullptr;
    Image* albumNotiImage = nullptr;
    Button* btnNewGame = nullptr;
    Button* btnOpenAlbum = nullptr;
    /// The columns of side buttons.
    RectTransform* leftGroups = nullptr;
    RectTransform* rightGroups = nullptr;
    /// The top currency bar's object, taken from `UIGroup` when the page is created.
    SceneObject* topCurrencyBar = nullptr;
    Image* backGround = nullptr;
    /// The album; none until the album is in the scene.
    IAlbumManager* albumManager = nullptr;
    /// The elements that fly off screen for the album, built when the page is created.
    std::vector<HomeMoveOutAnimation> listHomeMoveOut;
    /// Resumes the saved board ("GamePlay.LOAD_GAME"); shown only while there is one to resume.
    Button* btnContinueGame = nullptr;
    /// The best score of normal games.
    Label* bestScoreText = nullptr;
    /// The logo with the best score, and the box of fruits: they make room for the album too.
    RectTransform* titleGroup = nullptr;
    RectTransform* showcaseGroup = nullptr;
    /// A fruit of the equipped theme shown on the page: entry `fruitIndex` (from 0) of the
    /// theme's fruit list.
    struct ShowcaseFruit {
        Image* image = nullptr;
        int fruitIndex = 0;
    };
    std::vector<ShowcaseFruit> fruitShowcase;

    /// Binds the buttons, takes the currency bar from `UIGroup` and builds the flights.
    void Awake() override;
    /// Shows the page (front screen, home bars), then `SetShow`.
    void Show() override;
    /// `SetHide`.
    void Hide() override;
    /// As the base; switching the page off at once takes the home bars away unless another
    /// navigation page is still shown.
    void SetActive(bool isActive) override;
    using ScreenUI::SetActive;
    /// While shown, the buttons and badges are refreshed when the local day turns (the
    /// challenge done yesterday is available again, the next calendar day is due).
    void Update() override;

    /// Coming from another navigation page the page enters from the left; it slides to the
    /// middle, becomes the current page, and refreshes the currency texts, its buttons and
    /// badges, and the album's home scene.
    void SetShow();
    /// Towards another navigation page it slides out to the left; otherwise it hides at once
    /// and takes the home bars with it.
    void SetHide();
    /// The flights, in order: left column, new-game button, continue button (left), home
    /// settings button (up), album button, right column (right), bottom bar (down), logo with
    /// the best score (up), fruit box (left). Missing elements are left out.
    void InitMoveOutAnimation();
    /// Buttons and badges from player data: the daily-reward button while the calendar is not
    /// completed, its badge while a reward is due; the daily-challenge badge while the challenge
    /// is available and the "unavailable" picture otherwise; the album badge while an album
    /// reward is waiting; the continue button and the best score.
    void UpdateHomeButtonsState();
    /// The showcase shows the equipped theme's fruits (a slot past the theme's list is hidden).
    void UpdateFruitShowcase();
    /// The calendar is finished: the daily-reward button shrinks away (0.5 s) and the player's
    /// `dailyRewardCompleted` is set.
    void OnDailyRewardCompleted();
    /// Into the album (nothing without one): `PrepareShowAlbum`.
    void OnAlbumButtonClick();
    /// Every element flies out; the album opens, the currency bar takes the album layout.
    void PrepareShowAlbum();
    /// Every element back at its default at once; the album's controls out of sight and its
    /// home scene behind the page.
    void SetAlbumDefaultPos();
    /// Left the album: the elements fly back and, once the last has arrived, the album's ticket
    /// reward flies into the ticket counter and the album's pending reward count is reset.
    void BackFromAlbum();

    /// A saved board of a normal game exists and board saving is on.
    bool CanContinueGame() const;
    /// The daily-challenge feature is in the scene.
    static bool HasDailyChallenge();
    /// The feature is in the scene and the player may play today's challenge.
    static bool IsDailyChallengeAvailable();
    /// The challenge button's action (home and the collection page): only while the challenge
    /// is available, "GamePlay.DAILY_CHALLENGE" and its click report.
    static void StartDailyChallenge();
    /// The elements are flown out for the album.
    bool IsAlbumMode() const { return m_IsAlbumMode; }

    void OnNewGameClick();
    void OnContinueGameClick();
    void OnDailyRewardClick();
    /// `StartDailyChallenge`.
    void OnDailyChallengeClick();

private:
    void UpdateSideButtons();

    bool m_IsAlbumMode = false;
    /// Local midnight (ticks) of the day the buttons were last refreshed for.
    int64_t m_ShownDay = 0;
};

}  // namespace vyr
