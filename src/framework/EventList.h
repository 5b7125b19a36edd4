/*
 * Holds the event names as compile-time views of string literals, grouped in nested structs that
 * serve only as scopes. The literals live as long as the program, so a listener may keep such a
 * view without copying it. The bus accepts any text and does not check it against this list, so a
 * mistyped literal still compiles and is delivered, but matches none of these constants. Two
 * constants with equal text would be one and the same event to a listener, so a new name needs a
 * text not yet used here.
 */
#pragma once

#include <string_view>

namespace vyr {

/// The names of the game's events. Listeners compare them exactly (case-sensitive).
struct EventList {
    // An ordinary text, not an empty view: the bus gives it no special treatment, and raising it
    // calls the listeners like any other name.
    static constexpr std::string_view NONE = "NONE";
    // Belongs to no group, so its text has no prefix.
    static constexpr std::string_view SAVE_DATA = "SAVE_DATA";

    // The group's name is part of the text only where the literal spells it out; nesting a
    // constant here does not add it.
    struct GamePlay {
        static constexpr std::string_view APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
        static constexpr std::string_view SPAWN_ALLY = "GamePlay.SPAWN_ALLY";
        static constexpr std::string_view SPAWN_ENEMY = "GamePlay.SPAWN_ENEMY";
        static constexpr std::string_view NEW_GAME = "GamePlay.NEW_GAME";
        static constexpr std::string_view DAILY_CHALLENGE = "GamePlay.DAILY_CHALLENGE";
        static constexpr std::string_view LOAD_GAME = "GamePlay.LOAD_GAME";
        static constexpr std::string_view LEVEL_WIN = "GamePlay.LEVEL_WIN";
        static constexpr std::string_view LEVEL_LOSE = "GamePlay.LEVEL_LOSE";
        static constexpr std::string_view LEVEL_SKIP = "GamePlay.LEVEL_SKIP";
        static constexpr std::string_view LEVEL_GAME_OVER = "GamePlay.LEVEL_GAME_OVER";
        static constexpr std::string_view END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
        // From here to the end of this group the texts have no "GamePlay." prefix. A listener that
        // picks out gameplay events by that prefix would miss them, and adding the prefix would
        // break any code that holds the plain text.
        static constexpr std::string_view GAMEPLAY_TUTORIAL_STEP_1 = "GAMEPLAY_TUTORIAL_STEP_1";
        static constexpr std::string_view GAMEPLAY_CHANE_VARIOS_SHAPE =
            "GAMEPLAY_CHANE_VARIOS_SHAPE";
        static constexpr std::string_view GAMEPLAY_SETUP_VARIOUS_SHAPE =
            "GAMEPLAY_SETUP_VARIOUS_SHAPE";
        static constexpr std::string_view GAMEPLAY_LOADSAVE_VARIOUS_SHAPE =
            "GAMEPLAY_LOADSAVE_VARIOUS_SHAPE";
        static constexpr std::string_view GAMEPLAY_HELPER_CHANGE_SHAPE =
            "GAMEPLAY_HELPER_CHANGE_SHAPE";
        static constexpr std::string_view GAMEPLAY_CHECK_FREEZE_FRUIT =
            "GAMEPLAY_CHECK_FREEZE_FRUIT";
        static constexpr std::string_view GAMEPLAY_ICE_BREAK_HELPER_USE =
            "GAMEPLAY_ICE_BREAK_HELPER_USE";
        static constexpr std::string_view GAMEPLAY_SPAWN_LUCKY_GIFT = "GAMEPLAY_SPAWN_LUCKY_GIFT";
        static constexpr std::string_view SHOP_SELECT_ITEM = "SHOP_SELECT_ITEM";
        static constexpr std::string_view SHOP_BUY_ITEM = "SHOP_BUY_ITEM";
        // This text is also the beginning of the next one, ADD_GOLD_WITH_EFFECT. Only a comparison
        // of the whole text keeps the two events apart; a test for the beginning would react to
        // both.
        static constexpr std::string_view ADD_GOLD = "ADD_GOLD";
        static constexpr std::string_view ADD_GOLD_WITH_EFFECT = "ADD_GOLD_WITH_EFFECT";
        static constexpr std::string_view RESET_SHOP_TAB = "RESET_SHOP_TAB";
    };

    // The underscore belongs to the prefix as well: the texts begin with "Event_Adjust.".
    struct Event_Adjust {
        static constexpr std::string_view USE_HELPER_CLEAR = "Event_Adjust.USE_HELPER_CLEAR";
        // The variants are separate events rather than one event with a parameter, so a listener
        // interested in each of them has to compare each name.
        static constexpr std::string_view USE_REWARD_HELPER_1 = "Event_Adjust.USE_REWARD_HELPER_1";
        static constexpr std::string_view USE_REWARD_HELPER_2 = "Event_Adjust.USE_REWARD_HELPER_2";
        static constexpr std::string_view USE_REWARD_HELPER_RAINBOW =
            "Event_Adjust.USE_REWARD_HELPER_RAINBOW";
        static constexpr std::string_view START_NEW_LEVEL_NON_RESTART =
            "Event_Adjust.START_NEW_LEVEL_NON_RESTART";
    };

    /// Raised by the services hub, which queues its SDK-readiness events while it initialises
    /// and releases them in order at its start phase.
    struct Service {
        static constexpr std::string_view LOAD_SCENE = "Service.LOAD_SCENE";
        static constexpr std::string_view INIT_DONE = "Service.INIT_DONE";
        static constexpr std::string_view LOGIN_DONE = "Service.LOGIN_DONE";
        static constexpr std::string_view FIREBASE_LOADED = "Service.FIREBASE_LOADED";
        static constexpr std::string_view FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
        static constexpr std::string_view INIT_AD_DONE = "Service.INIT_AD_DONE";
        static constexpr std::string_view COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
        static constexpr std::string_view REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
        static constexpr std::string_view UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
        static constexpr std::string_view SHOW_INTER_DONE = "Service.SHOW_INTER_DONE";
        static constexpr std::string_view SHOW_REWARD = "Service.SHOW_REWARD";
        static constexpr std::string_view PUSH_SHOW_INTER = "Service.PUSH_SHOW_INTER";
        // Ends in the same text as the ungrouped SAVE_DATA but is a different event.
        static constexpr std::string_view ON_ADD_ANALYTIC_SAVE_DATA =
            "Service.ON_ADD_ANALYTIC_SAVE_DATA";
    };

    /// Reserved names: nothing raises or handles them at present.
    struct Leaderboard {
        static constexpr std::string_view SHOW_LEADERBOARD = "Leaderboard.SHOW_LEADERBOARD";
        static constexpr std::string_view LOAD_DATA_FROM_SERVER =
            "Leaderboard.LOAD_DATA_FROM_SERVER";
        static constexpr std::string_view PUSH_PLAYER_DATA = "Leaderboard.PUSH_PLAYER_DATA";
    };
};

}  // namespace vyr
