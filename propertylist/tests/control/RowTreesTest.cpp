/*
 * These tests check how the grid builds its categorized and alphabetic row trees from property
 * categories, and how selection, an open editor, layout and painting respond when rows are added,
 * removed, cleared, renamed, collapsed or revealed. The fixture adds each property with its own
 * name as its value. VisibleNames flattens the shown rows into strings that tests compare whole,
 * with one '>' for each level below the top. Row finds a property's row in whichever view is
 * active, so its result depends on the view chosen earlier in the test.
 */
#include "GridFixture.h"
#include "GridTestAccess.h"
#include "TestEditor.h"

#include "platform/forms/dialogs/MessageBox.h"
#include "platform/win/Win.h"

#include <algorithm>
#include <string>

namespace attrgrid::test {
namespace {

using Z = ZAVeravuvuDudu;

class RowTreesTest : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        // Answering message boxes with OK keeps any box the grid raises during a test from waiting
        // for input.
        AnswerMessageBoxesWithOk();
    }
    void TearDown() override {
        // The responder is reset before the fixture's own teardown so the answer set here does not
        // reach later tests.
        forms::MessageBoxResponder().Reset();
        GridFixture::TearDown();
    }

    // The value equals the name, so a refused edit later shows the old value as the name itself,
    // as "P" in the refused-commit test.
    ole::Ptr<CProperty> Add(const std::string& name, const std::string& category = {}) {
        return Grid().GetProperties()->Add(name, ole::Variant(name), category);
    }
    static std::vector<std::string> VisibleNames(const ole::Ptr<CNodes>& tree) {
        std::vector<std::string> names;
        // Walking by NextVisibleNode until it returns null skips the children of collapsed
        // categories, so the list shows only what is on screen.
        for (auto row = tree->ItemByPosition("P0_I1"); row; row = row->NextVisibleNode())
            names.push_back(std::string(row->Level() - 1, '>') + row->Name());
        return names;
    }
    ole::Ptr<CNode> Row(const ole::Ptr<CProperty>& property) {
        // A null result means the property has no row in the active view, which the removal test
        // checks with a plain truth test.
        return Grid().ActiveNodes()->ItemByKey(property->GetInternalKey());
    }
    bool GridHasUpdate() {
        // Passing no rectangle only asks whether any update region is pending, meaning something
        // is still waiting to be painted.
        return win::GetUpdateRect(Grid().GridWnd(), nullptr, win::FALSE) != win::FALSE;
    }
    int Count(const std::string& event) {
        // Duplicates count: an event raised twice yields 2.
        const auto names = EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
};

// Path parts are trimmed and empty parts are dropped, so " A | B " and "A||B" both land under A
// then B. A category name matching an existing row regardless of case, as "b", reuses that row.
// "||" leaves no parts and falls back to "Misc".
TEST_F(RowTreesTest, CategoryPathsNestAndReuseRowsByName) {
    Z& grid = ShowGrid();
    Add("W", " A | B ");
    Add("H", "A||B");
    Add("X", "b");
    auto loose = Add("Loose", "||");
    // From here "x" splits paths and "|" no longer does; "AxBXC" shows that either case of the
    // separator splits.
    grid.LetCategorySeparator("x");
    Add("Y", "AxBXC");
    EXPECT_EQ(VisibleNames(grid.CategorizedNodes()),
              (std::vector<std::string>{"A", ">B", ">>W", ">>H", ">>X", ">>C", ">>>Y", "Misc",
                                        ">Loose"}));
    EXPECT_EQ(loose->GetCategory(), "Misc");
    EXPECT_EQ(VisibleNames(grid.AlphabeticNodes()),
              (std::vector<std::string>{"W", "H", "X", "Loose", "Y"}));
}

// The internal key "A_B" and names such as "2024" or "1" are looked up as category names only;
// they must not resolve to a property row or to a position.
TEST_F(RowTreesTest, CategoryNamesNeverFindPropertyRowsOrPositions) {
    Z& grid = ShowGrid();
    grid.LetCategoryBold(true);
    grid.LetCategoryForeColor(0xFF);
    auto keyed = Add("B", "A");
    ASSERT_EQ(keyed->GetInternalKey(), "A_B");
    Add("P1", "2024");
    Add("P2", "1");
    Add("P3", "A_B");
    EXPECT_EQ(VisibleNames(grid.CategorizedNodes()),
              (std::vector<std::string>{"A", ">B", "2024", ">P1", "1", ">P2", "A_B", ">P3"}));
    // Category bold and fore color apply only to category rows; property rows keep the grid's
    // property fore color.
    EXPECT_FALSE(keyed->GetBold());
    EXPECT_EQ(keyed->GetForeColor(), grid.GetPropertyForeColor());
    EXPECT_TRUE(grid.CategorizedNodes()->CategoryByName("A_B")->Bold());
    EXPECT_EQ(grid.CategorizedNodes()->CategoryByName("2024")->ForeColor(), 0xFF);

    // Collapsing the category named like the property folds the category, not the property.
    grid.LetActiveView(ksCatagorized);
    // Only P3 disappears: B under A stays, since it is a property row and not the category.
    grid.CategorizedNodes()->CategoryByName("A_B")->SetExpanded(false);
    EXPECT_EQ(VisibleNames(grid.CategorizedNodes()),
              (std::vector<std::string>{"A", ">B", "2024", ">P1", "1", ">P2", "A_B"}));
}

TEST_F(RowTreesTest, RemovingTheSelectedRowLeavesNoSelection) {
    Z& grid = ShowGrid();
    auto first = Add("First", "X");
    auto doomed = Add("Doomed", "A|B");
    grid.SelectNode(Row(doomed));
    ASSERT_TRUE(ole::Is(grid.GetSelectedProperty(), doomed));

    // Removing the last property of A|B also prunes both categories, leaving only X and First.
    grid.GetProperties()->Remove(ole::Variant(doomed->GetInternalKey()));
    EXPECT_FALSE(grid.SelectedNode());
    EXPECT_FALSE(grid.GetSelectedProperty());
    EXPECT_EQ(VisibleNames(grid.CategorizedNodes()), (std::vector<std::string>{"X", ">First"}));
    EXPECT_EQ(Count("PropertyDeleted"), 1);

    // A selected category pruned with its last property goes the same way.
    auto solo = Add("Solo", "Alone");
    grid.LetActiveView(ksCatagorized);
    // A category row can itself be the selection; pruning it must clear the selection in the same
    // way.
    grid.SelectNode(grid.CategorizedNodes()->CategoryByName("Alone"));
    ASSERT_TRUE(grid.SelectedNode());
    grid.GetProperties()->Remove(ole::Variant(solo->GetInternalKey()));
    EXPECT_FALSE(grid.SelectedNode());
    EXPECT_FALSE(grid.GetSelectedProperty());
    EXPECT_FALSE(grid.CategorizedNodes()->CategoryByName("Alone"));
    EXPECT_TRUE(Row(first));
}

TEST_F(RowTreesTest, LockRefreshDefersLayoutAndPaintButNotEvents) {
    Z& grid = ShowGrid();
    grid.LetLockRefresh(true);
    // Validating first means any update region seen later could only come from the adds.
    win::ValidateRect(grid.GridWnd(), nullptr);
    ClearEvents();
    for (int i = 0; i < 100; ++i)
        Add("P" + std::to_string(i));
    // LockRefresh holds back layout and painting, but each add still raises its event: 100 adds
    // give 100 events.
    EXPECT_EQ(Count("PropertyAdded"), 100);
    EXPECT_FALSE(GridHasUpdate());
    // Rows are not laid out while locked, so the rectangle is still empty.
    EXPECT_EQ(grid.AlphabeticNodes()->ItemByPosition("P0_I2")->RowRect().bottom, 0);

    grid.LetLockRefresh(false);
    // Unlocking lays the rows out: the second row starts one row height below the header.
    EXPECT_EQ(grid.AlphabeticNodes()->ItemByPosition("P0_I2")->RowRect().top,
              grid.HeaderHeightPixels() + grid.RowHeight());
    EXPECT_TRUE(grid.ScrollBarShown());
}

// The open edit is stored before its row goes; nothing else is said or repainted.
TEST_F(RowTreesTest, ClearingCommitsTheEditAndDropsTheSelection) {
    Z& grid = ShowGrid();
    auto property = Add("P");
    grid.SelectNode(Row(property));
    auto editor = TestEditor::Create();
    GridTestAccess::OpenEditor(grid, editor, Row(property));
    // Flushing pending paint first makes the final GridHasUpdate reflect only what Clear
    // invalidated.
    win::UpdateWindow(grid.GridWnd());
    ClearEvents();

    grid.GetProperties()->Clear();
    EXPECT_FALSE(grid.SelectedNode());
    EXPECT_FALSE(grid.ActiveEditor());
    EXPECT_FALSE(GridTestAccess::EditNode(grid));
    EXPECT_FALSE(editor->visible);
    EXPECT_EQ(editor->commits, 1);
    EXPECT_EQ(grid.ActiveNodes()->Count(), 0);
    EXPECT_EQ(grid.CategorizedNodes()->Count(), 0);
    // The commit raises ValidateValue; removing the rows raises nothing more.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ValidateValue"}));
    EXPECT_FALSE(GridHasUpdate());
}

TEST_F(RowTreesTest, RenamedPropertyShowsItsNewNameInBothViews) {
    Z& grid = ShowGrid();
    auto property = Add("Old", "A");
    // Painting is flushed first so the update rectangle read below comes only from the rename, and
    // must match the renamed row's band exactly.
    win::UpdateWindow(grid.GridWnd());
    property->LetName("New");
    EXPECT_EQ(Row(property)->Name(), "New");
    EXPECT_EQ(grid.CategorizedNodes()->ItemByKey(property->GetInternalKey())->Name(), "New");
    win::RECT update{};
    ASSERT_TRUE(win::GetUpdateRect(grid.GridWnd(), &update, win::FALSE));
    EXPECT_EQ(update.top, Row(property)->RowRect().top);
    EXPECT_EQ(update.bottom, Row(property)->RowRect().bottom);
}

TEST_F(RowTreesTest, CollapsingCommitsTheEditorAndMovesTheSelectionUp) {
    Z& grid = ShowGrid();
    grid.LetActiveView(ksCatagorized);
    auto property = Add("P", "A");
    Add("Q", "Other");
    const auto category = grid.CategorizedNodes()->CategoryByName("A");
    grid.SelectNode(Row(property));
    auto editor = TestEditor::Create();
    GridTestAccess::OpenEditor(grid, editor, Row(property));
    editor->value = ole::Variant("typed");
    ClearEvents();

    // Collapsing commits the typed text before the rows hide, then moves the selection up to the
    // category.
    category->SetExpanded(false);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ValidateValue"}));
    EXPECT_EQ(property->GetValue().AsString(), "typed");
    EXPECT_FALSE(editor->visible);
    EXPECT_FALSE(grid.ActiveEditor());
    EXPECT_TRUE(ole::Is(grid.SelectedNode(), category));
    EXPECT_EQ(VisibleNames(grid.CategorizedNodes()),
              (std::vector<std::string>{"A", "Other", ">Q"}));
    // "Other" now sits directly under A, one row height below the header.
    EXPECT_EQ(grid.CategorizedNodes()->CategoryByName("Other")->RowRect().top,
              grid.HeaderHeightPixels() + grid.RowHeight());

    // Expanding again keeps the selection on the category.
    category->SetExpanded(true);
    // P's row reappears right under A, but the selection is not handed back to it.
    EXPECT_TRUE(ole::Is(grid.SelectedNode(), category));
    EXPECT_EQ(Row(property)->RowRect().top, grid.HeaderHeightPixels() + grid.RowHeight());
}

TEST_F(RowTreesTest, ARefusedCommitOnCollapseIsReportedAndTheLayoutStillRuns) {
    Z& grid = ShowGrid();
    grid.LetActiveView(ksCatagorized);
    auto property = Add("P", "A");
    Add("Q", "Other");
    const auto category = grid.CategorizedNodes()->CategoryByName("A");
    grid.SelectNode(Row(property));
    auto editor = TestEditor::Create();
    GridTestAccess::OpenEditor(grid, editor, Row(property));
    editor->value = ole::Variant("1a");
    editor->refusal =
        ole::Error(static_cast<int32_t>(0x80040002), "Invalid property value.", "Attrgrid");
    ClearEvents();

    // The refusal is reported as DisplayError instead of ValidateValue. The editor still closes
    // and the selection and layout proceed as with a successful commit, while the value stays "P".
    category->SetExpanded(false);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"DisplayError"}));
    EXPECT_EQ(property->GetValue().AsString(), "P");
    EXPECT_FALSE(editor->visible);
    EXPECT_FALSE(grid.ActiveEditor());
    EXPECT_TRUE(ole::Is(grid.SelectedNode(), category));
    EXPECT_EQ(grid.CategorizedNodes()->CategoryByName("Other")->RowRect().top,
              grid.HeaderHeightPixels() + grid.RowHeight());
}

TEST_F(RowTreesTest, SelectingAHiddenRowExpandsItsAncestorsFromTheTop) {
    Z& grid = ShowGrid();
    grid.LetActiveView(ksCatagorized);
    auto deep = Add("Deep", "A|B");
    const auto a = grid.CategorizedNodes()->CategoryByName("A");
    const auto b = grid.CategorizedNodes()->CategoryByName("B");
    // B is collapsed before A, so both ancestors end up closed and selecting Deep must open each
    // of them.
    b->SetExpanded(false);
    a->SetExpanded(false);
    ASSERT_EQ(VisibleNames(grid.CategorizedNodes()), (std::vector<std::string>{"A"}));

    grid.SelectNode(Row(deep));
    EXPECT_TRUE(ole::Is(grid.SelectedNode(), Row(deep)));
    EXPECT_EQ(VisibleNames(grid.CategorizedNodes()),
              (std::vector<std::string>{"A", ">B", ">>Deep"}));
    // Deep is the third visible row, two row heights below the header.
    EXPECT_EQ(Row(deep)->RowRect().top, grid.HeaderHeightPixels() + 2 * grid.RowHeight());
}

} // namespace
} // namespace attrgrid::test
