/*
 * Builds the parameters of the level events that send more than the shared set. Each GetParams
 * starts from its base record's parameters and adds its own keys. Play-field numbers are asked for
 * when GetParams runs, while the win flag and the fruit level were stored at construction.
 */
#include "gameplay/tracking/LevelEvents.h"

namespace vyr::tracking {

AnalyticParams PlayLevelDetail::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("time", static_cast<int32_t>(TimeFinishLevel()));
    return params;
}

AnalyticParams GameOver::GetParams() const {
    // Starts from ResultLevel, not Level, so what that base reports goes out with the result.
    AnalyticParams params = ResultLevel::GetParams();
    params.Set("result", m_IsWin);
    return params;
}

AnalyticParams ClickCloseLevelUp::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("drop_count", static_cast<int32_t>(DropCount()));
    params.Set("point_count", static_cast<int32_t>(PointCount()));
    params.Set("merge_count", static_cast<int32_t>(MergeCount()));
    params.Set("highest_level_fruit", static_cast<int32_t>(HighestLevelFruit()));
    params.Set("box_id", BoxId());
    return params;
}

AnalyticParams ClickAdsContinue::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("drop_count", static_cast<int32_t>(DropCount()));
    params.Set("point_count", static_cast<int32_t>(PointCount()));
    return params;
}

// Same keys as ClickCloseLevelUp, except that "frozen_count" takes the place of "box_id".
AnalyticParams ClickNoThanksLose::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("drop_count", static_cast<int32_t>(DropCount()));
    params.Set("point_count", static_cast<int32_t>(PointCount()));
    params.Set("merge_count", static_cast<int32_t>(MergeCount()));
    params.Set("highest_level_fruit", static_cast<int32_t>(HighestLevelFruit()));
    params.Set("frozen_count", static_cast<int32_t>(FrozenCount()));
    return params;
}

AnalyticParams ClickButtonCloseFruit::GetParams() const {
    AnalyticParams params = Level::GetParams();
    // The caller's value, not HighestLevelFruit(), which may belong to another fruit on the field.
    params.Set("level_fruit", static_cast<int32_t>(m_LevelFruit));
    params.Set("merge_count", static_cast<int32_t>(MergeCount()));
    return params;
}

}  // namespace vyr::tracking
