#include "InputFixture.h"

#include <string>

namespace attrgrid::test {
namespace {

// Lists long enough that one unit of the 16-bit scroll bar stands for several rows.
class LongListScrollTest : public InputFixture {
protected:
    forms::VScrollBar& Bar() { return *Grid().ScrollBar(); }
    // The row under the headers, found by hit test.
    std::string TopName() {
        const auto row = InputTestAccess::HitTest(Grid(), 30, Grid().HeaderHeightPixels() + 1);
        return row ? row->Name() : std::string("(none)");
    }
    void AddLocked(int count, const std::string& category = {}) {
        Grid().LetLockRefresh(true);
        AddProperties(count, category);
        Grid().LetLockRefresh(false);
        win::test::pump();
    }
    void RemoveLast(int count) {
        auto properties = Grid().GetProperties();
        for (int i = 0; i < count; ++i)
            properties->Remove(ole::Variant(properties->Count()));
        win::test::pump();
    }
    void Wheel(int notches) {
        win::SetFocus(Grid().GridWnd());
        win::POINT pt{40, 40};
        win::ClientToScreen(Grid().GridWnd(), &pt);
        win::test::wheel(pt, -notches * win::WHEEL_DELTA);
        win::test::pump();
    }
};

// A change below the top row leaves it on top, also where the rows each bar unit stands for
// change with it.
TEST_F(LongListScrollTest, TheTopRowStaysUnderChangesBelowIt) {
    Z& grid = ShowGrid();
    AddLocked(33000);
    Bar().SetValue(10000);
    win::test::pump();
    ASSERT_EQ(TopName(), "P20000");
    grid.SetSelectedProperty(grid.GetProperties()->Item(ole::Variant(20002)));
    ASSERT_EQ(SelectedName(), "P20001");

    RemoveLast(300);
    EXPECT_EQ(TopName(), "P20000");
    EXPECT_EQ(Row("P20001")->RowRect().top, grid.HeaderHeightPixels() + grid.RowHeight());

    // Back past the range under LockRefresh: the rows follow when it ends.
    AddLocked(1300);
    EXPECT_EQ(TopName(), "P20000");
    // The bar moves on from there.
    Bar().SetValue(static_cast<int16_t>(Bar().GetValue() + 1));
    win::test::pump();
    EXPECT_EQ(TopName(), "P20002");
    ExpectAsRepainted(true);
}

TEST_F(LongListScrollTest, TheTopRowStaysWhenRowsAreAddedPastTheRange) {
    Z& grid = ShowGrid();
    AddLocked(32000);
    Bar().SetValue(20001);
    win::test::pump();
    ASSERT_EQ(TopName(), "P20001");
    AddProperties(1000);
    win::test::pump();
    EXPECT_EQ(TopName(), "P20001");
    ExpectAsRepainted(true);
    // The row just above the top, which no bar value puts on top now, is scrolled into view.
    grid.SetSelectedProperty(grid.GetProperties()->Item(ole::Variant(20002)));
    ASSERT_EQ(TopName(), "P20001");
    Press(win::VK_UP);
    EXPECT_EQ(SelectedName(), "P20000");
    EXPECT_GE(Row("P20000")->RowRect().top, grid.HeaderHeightPixels());
}

TEST_F(LongListScrollTest, CollapsingACategoryBelowKeepsTheTopRow) {
    Z& grid = ShowGrid();
    grid.LetActiveView(ksCatagorized);
    AddLocked(32700, "A");
    AddLocked(400, "B");
    Bar().SetValue(10000);
    win::test::pump();
    ASSERT_EQ(TopName(), "P19999");
    Row("B")->SetExpanded(false);
    win::test::pump();
    EXPECT_EQ(TopName(), "P19999");
    ExpectAsRepainted(true);
    Row("B")->SetExpanded(true);
    win::test::pump();
    EXPECT_EQ(TopName(), "P19999");
}

// One notch moves three rows however many rows a bar unit stands for.
TEST_F(LongListScrollTest, AWheelNotchMovesThreeRowsAtAnyLength) {
    Z& grid = ShowGrid();
    int added = 0;
    for (const int rows : {100, 40000, 70000}) {
        AddLocked(rows - added);
        added = rows;
        Bar().SetValue(20);
        win::test::pump();
        const std::string top = TopName();
        const int first = std::stoi(top.substr(1));
        Wheel(1);
        EXPECT_EQ(TopName(), "P" + std::to_string(first + 3)) << rows;
        Wheel(2);
        EXPECT_EQ(TopName(), "P" + std::to_string(first + 9)) << rows;
        Wheel(-1);
        EXPECT_EQ(TopName(), "P" + std::to_string(first + 6)) << rows;
        ExpectAsRepainted(true);
    }
    EXPECT_TRUE(grid.ScrollBarShown());
}

} // namespace
} // namespace attrgrid::test
