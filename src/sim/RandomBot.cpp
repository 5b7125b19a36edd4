/*
 * Maps one random draw linearly onto the view's drop range.
 */
#include "sim/RandomBot.h"

namespace vyr {

float RandomBot::ChooseDrop(const BoardView& view) {
    return view.minDropX + (view.maxDropX - view.minDropX) * static_cast<float>(m_Random.Value());
}

}  // namespace vyr
