/*
 * Lays out five button rows in a list and checks where they stand, how far they scroll and which
 * touches reach them. The fixture runs one frame so the rows have their places before a test
 * begins. Clicks go into the journal that took() reads, which lets a test tell a tap from a drag.
 * The five rows need 5 * 50 + 4 * 10 = 290 of the 200 available, so the list can scroll by 90.
 */
#include "engine/core/ui/ListView.h"
#include "unit/ui/UiFixture.h"

namespace {

using namespace uitest;

// A list 300 wide and 200 tall at (100, 100) with rows 50 tall and 10 apart.
class ListViewTest : public UiFixture {
  protected:
    ListViewTest() {
        list = &widget("List", {0, 0}, {100, 100}, {300, 200});
        view = &list->addComponent<ListView>();
        view->rowHeight = 50;
        view->spacing = 10;
        for (int i = 0; i < 5; ++i) {
            GameObject& row = world.scene().createObject("Row" + std::to_string(i), list);
            row.addComponent<RectTransform>();
            row.addComponent<Image>();
            rows.push_back(&row.addComponent<Button>());
            rows.back()->onClick.push_back(
                [this, i] { journal.push_back("row" + std::to_string(i)); });
        }
        frame();
    }
    Rect rectOf(int row) {
        return rows[row]->gameObject().getComponent<RectTransform>()->screenRect();
    }
    // Moves the finger in equal steps, one frame each, so the list sees a motion and not a jump:
    // -80 in 5 steps is 16 a frame.
    void drag(Vec2 from, float dy, int steps = 5) {
        feed.touchDown(1, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            feed.touchMove(1, from + Vec2{0, dy * i / steps});
            frame();
        }
        feed.touchUp(1, from + Vec2{0, dy});
        frame();
    }

    GameObject* list = nullptr;
    ListView* view = nullptr;
    std::vector<Button*> rows;
};

TEST_F(ListViewTest, RowsStackDownTheListAndAHiddenRowLeavesNoGap) {
    EXPECT_EQ(rectOf(0), (Rect{100, 100, 300, 50}));
    EXPECT_EQ(rectOf(1), (Rect{100, 160, 300, 50}));
    rows[1]->gameObject().setActive(false);
    frame();
    EXPECT_EQ(rectOf(2), (Rect{100, 160, 300, 50}));
    EXPECT_FLOAT_EQ(view->contentHeight(), 4 * 50 + 3 * 10);
}

TEST_F(ListViewTest, RowsOutsideTheListTakeNoTouches) {
    // Row 3 runs from 280 to 330: only its top 20 are inside the list.
    feed.touchDown(1, {200, 290});
    frame();
    feed.touchUp(1, {200, 290});
    frame();
    EXPECT_EQ(took(), Calls{"row3"});
    feed.touchDown(1, {200, 320});
    frame();
    feed.touchUp(1, {200, 320});
    frame();
    EXPECT_EQ(took(), Calls{});
}

TEST_F(ListViewTest, ADragScrollsTheRowsAndClicksNone) {
    drag({200, 250}, -80);
    EXPECT_EQ(took(), Calls{});
    EXPECT_FLOAT_EQ(view->scroll(), 80);
    // Rows move up as the scroll grows: 100 - 80 = 20, which is above the top of the list.
    EXPECT_EQ(rectOf(0).y, 20);
    // Scrolling stops at the last row.
    drag({200, 250}, -300);
    // The second drag would take the scroll to 380, but it stops at 90.
    EXPECT_FLOAT_EQ(view->scroll(), view->maxScroll());
    EXPECT_FLOAT_EQ(view->maxScroll(), 5 * 50 + 4 * 10 - 200);
}

TEST_F(ListViewTest, ASmallWobbleIsStillAClick) {
    drag({200, 120}, 6, 2);
    EXPECT_EQ(took(), Calls{"row0"});
    EXPECT_FLOAT_EQ(view->scroll(), 0);
}

TEST_F(ListViewTest, RowsThatFitDoNotScroll) {
    rows[3]->gameObject().setActive(false);
    rows[4]->gameObject().setActive(false);
    frame();
    // Three rows take 3 * 50 + 2 * 10 = 170, less than 200, so there is nothing to scroll.
    drag({200, 150}, -80);
    EXPECT_FLOAT_EQ(view->scroll(), 0);
    EXPECT_EQ(took(), Calls{});  // the finger left the row it pressed
}

TEST_F(ListViewTest, ScrollToShowsARowWhole) {
    view->scrollTo(rows[4]->gameObject());
    // Row 4 ends at 290 in the content, so 90 just brings its lower edge to the bottom of the
    // list.
    EXPECT_FLOAT_EQ(view->scroll(), 290 - 200);
    view->scrollTo(rows[0]->gameObject());
    EXPECT_FLOAT_EQ(view->scroll(), 0);
}

}  // namespace
