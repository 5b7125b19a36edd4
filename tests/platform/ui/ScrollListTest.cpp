/*
 * Checks that a long list gets by with a few row objects that are rebound as it scrolls, and that
 * hits stop at the viewport's edges. The fixture gives the list a row factory and a binder that
 * writes the item index into the label; the tests read that label back through a raycast, so one
 * lookup covers both placement and binding.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UiFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/UiTree.h"

namespace vyr::test {
namespace {

/// A 400-unit viewport centred on the canvas listing numbered rows of 100 units.
class ScrollListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Centred at 960 and 400 high, the view spans canvas y 760 to 1160, so at offset 0 item 0
        // covers 1060 to 1160 and item 3 covers 760 to 860.
        SceneObject* view = Box(canvasObject, "View", {540.0f, 960.0f}, {600.0f, 400.0f});
        view->AddComponent<Image>();
        list = view->AddComponent<RecyclingScrollList>();
        list->rowHeight = 100.0f;
        list->Setup(
            [this](SceneObject& content) {
                SceneObject* row = scene.CreateObject("Row", &content);
                row->AddComponent<RectTransform>();
                row->AddComponent<Image>();
                row->AddComponent<Label>();
                return row;
            },
            [](SceneObject& row, int index) {
                row.GetComponent<Label>()->SetText(std::to_string(index));
            });
        list->SetItemCount(10'000);
    }
    /// The item shown under a canvas point, read from the row's label; -1 for none.
    int ItemAt(Vec2 canvasPoint) {
        // A hit on the view's own image finds no label and reads as -1, like a miss.
        SceneObject* hit = UiTree::Raycast(scene, Px(canvasPoint), {540.0f, 960.0f});
        const Label* label = hit ? hit->GetComponent<Label>() : nullptr;
        return label ? std::stoi(label->text) : -1;
    }

    RecyclingScrollList* list = nullptr;
};

TEST_F(ScrollListTest, OnlyTheVisibleRowsExistAndTheyAreReusedAsTheListScrolls) {
    const std::set<SceneObject*> rows(list->Rows().begin(), list->Rows().end());
    ASSERT_EQ(rows.size(), 5u) << "four rows fill the view, one more for the row half in";
    EXPECT_EQ(ItemAt({540.0f, 1110.0f}), 0);
    EXPECT_EQ(ItemAt({540.0f, 810.0f}), 3);

    // Item 5000 now covers 1090 to 1190, starting 30 units above the view's top edge.
    list->SetScrollOffset(100.0f * 5'000 + 30.0f);
    EXPECT_EQ(list->FirstVisibleItem(), 5'000);
    EXPECT_EQ(ItemAt({540.0f, 1120.0f}), 5'000);
    EXPECT_EQ(std::set<SceneObject*>(list->Rows().begin(), list->Rows().end()), rows)
        << "the same row objects, bound to new items";

    const long binds = list->BindCount();
    list->SetScrollOffset(list->ScrollOffset() + 100.0f);
    EXPECT_EQ(list->BindCount() - binds, 1) << "one row leaves, one comes in";

    list->SetScrollOffset(1e9f);
    EXPECT_EQ(list->ScrollOffset(), list->MaxScrollOffset());
    EXPECT_EQ(ItemAt({540.0f, 810.0f}), 9'999);
    list->SetItemCount(2);
    EXPECT_EQ(list->ScrollOffset(), 0.0f);
    EXPECT_EQ(ItemAt({540.0f, 810.0f}), -1) << "rows past the items are hidden";
}

TEST_F(ScrollListTest, ADragScrollsAndTheMaskKeepsRowsOutsideTheViewFromBeingHit) {
    Press({540.0f, 900.0f});
    Move({540.0f, 1000.0f});
    Move({540.0f, 1150.0f});
    Release({540.0f, 1150.0f});
    EXPECT_NEAR(list->ScrollOffset(), 250.0f, 1.0f) << "the content follows the finger up";
    EXPECT_EQ(ItemAt({540.0f, 1110.0f}), 3);
    // At offset 250 item 2 covers 1110 to 1210 and is cut at the view's top, 1160; item 6 covers
    // 710 to 810 and is cut at the bottom, 760.
    EXPECT_EQ(ItemAt({540.0f, 1150.0f}), 2) << "the half row inside the view";
    // A row half out of the view is hit only inside it.
    EXPECT_EQ(ItemAt({540.0f, 1180.0f}), -1);
    EXPECT_EQ(ItemAt({540.0f, 740.0f}), -1);
    EXPECT_EQ(ItemAt({540.0f, 770.0f}), 6);
}

}  // namespace
}  // namespace vyr::test
