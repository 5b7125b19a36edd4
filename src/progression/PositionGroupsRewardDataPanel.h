#pragma once

namespace vyr {

class RectTransform;

/// Four slots of the bonus reward panel.
struct PositionGroupsRewardDataPanel {
    RectTransform* Pos1 = nullptr;
    RectTransform* Pos2 = nullptr;
    RectTransform* Pos3 = nullptr;
    RectTransform* Pos4 = nullptr;

    /// Pos2, Pos3, Pos4 for 2, 3, 4; Pos1 for any other index.
    RectTransform* GetRectTransformByIndex(int index) const {
        switch (index) {
            case 2:
                return Pos2;
            case 3:
                return Pos3;
            case 4:
                return Pos4;
            default:
                return Pos1;
        }
    }
};

}  // namespace vyr
