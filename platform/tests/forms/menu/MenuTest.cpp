/*
 * Checks the menu API: reading items by position or command, check and enable state changes,
 * inserting and modifying items, and a menu bar's ties to its window. Each test starts from menus
 * built by MenuTest: a bar m_bar whose position 0 opens m_file and position 1 opens m_edit. The
 * tests after the first rely on m_file holding 101, a separator and 102, in that order.
 */
#include "MenuFixture.h"

namespace {

using namespace win;
using menutest::MenuTest;

TEST_F(MenuTest, ItemsKeepTheirCaptionsIdsAndStates) {
    EXPECT_EQ(GetMenuItemCount(m_bar), 2);
    EXPECT_EQ(GetSubMenu(m_bar, 1), m_edit);
    EXPECT_EQ(GetSubMenu(m_file, 0), HMENU{});
    EXPECT_EQ(GetMenuItemID(m_file, 2), 102u);
    // A popup item has no command ID, so asking for one yields -1.
    EXPECT_EQ(GetMenuItemID(m_bar, 0), static_cast<UINT>(-1));
    EXPECT_EQ(Caption(m_file, 102), "Horz Shrink ");
    EXPECT_EQ(Caption(m_bar, 0, MF_BYPOSITION), "&File");
    EXPECT_EQ(GetMenuState(m_file, 1, MF_BYPOSITION), MF_SEPARATOR);
    // For a popup, bits 8 to 15 hold the submenu's item count, which is 3 here for 101, the
    // separator and 102.
    EXPECT_EQ(GetMenuState(m_bar, 0, MF_BYPOSITION), (3u << 8) | MF_POPUP);
    // By command the search reaches into submenus.
    EXPECT_EQ(GetMenuState(m_bar, 201, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(m_bar, 999, MF_BYCOMMAND), static_cast<UINT>(-1));

    char small[4];
    // Room for 4 bytes copies 3 characters plus the terminator, and the result counts only the
    // copied characters.
    EXPECT_EQ(GetMenuStringA(m_file, 102, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "Hor");
    // A null buffer asks for the full length: "Horz Shrink " is 12 characters.
    EXPECT_EQ(GetMenuStringA(m_file, 102, nullptr, 0, MF_BYCOMMAND), 12);
    // A short buffer is cut where a character starts.
    AppendMenuA(m_file, MF_STRING, 150, "\xC3\xA9\xC3\xA9");
    // The four bytes of room would fit 3 bytes of caption, yet only 2 are kept.
    EXPECT_EQ(GetMenuStringA(m_file, 150, small, sizeof small, MF_BYCOMMAND), 2);
    EXPECT_STREQ(small, "\xC3\xA9");
}

TEST_F(MenuTest, CheckAndEnableReturnThePreviousState) {
    // Searching m_bar by command finds 102 inside m_file, and the result is the state it had
    // before.
    EXPECT_EQ(CheckMenuItem(m_bar, 102, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(m_file, 0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
    // Position 0 of m_file is command 101.
    EXPECT_EQ(GetMenuState(m_file, 101, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(m_file, 999, MF_CHECKED), static_cast<DWORD>(-1));

    EXPECT_EQ(EnableMenuItem(m_bar, 201, MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(m_bar, 201, MF_DISABLED), static_cast<BOOL>(MF_ENABLED));
    EXPECT_EQ(GetMenuState(m_edit, 201, MF_BYCOMMAND), MF_DISABLED);
    EXPECT_EQ(EnableMenuItem(m_bar, 999, MF_GRAYED), -1);
}

TEST_F(MenuTest, InsertAndModifyPlaceItemsWhereNamed) {
    ASSERT_TRUE(InsertMenuA(m_file, 102, MF_BYCOMMAND, 103, "Save"));
    ASSERT_TRUE(InsertMenuA(m_file, 0, MF_BYPOSITION, 104, "New"));
    ASSERT_TRUE(InsertMenuA(m_file, 99, MF_BYPOSITION, 105, "Exit"));
    // Trace from {101, 0, 102}: 103 goes in before 102, 104 goes to position 0, and position 99 is
    // past the end, so 105 is appended. The separator reads as ID 0.
    const UINT expected[] = {104, 101, 0, 103, 102, 105};
    ASSERT_EQ(GetMenuItemCount(m_file), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GetMenuItemID(m_file, i), expected[i]) << i;
    }

    ASSERT_TRUE(ModifyMenuA(m_file, 103, MF_BYCOMMAND | MF_GRAYED, 106, "Save &As"));
    EXPECT_EQ(Caption(m_file, 106), "Save &As");
    EXPECT_EQ(GetMenuState(m_file, 106, MF_BYCOMMAND), MF_GRAYED);
    // The modify above replaced ID 103 with 106, so 103 no longer exists.
    EXPECT_FALSE(ModifyMenuA(m_file, 103, MF_BYCOMMAND, 107, "gone"));
    // With MF_POPUP the ID must be a live menu handle.
    EXPECT_FALSE(AppendMenuA(m_file, MF_POPUP, 12345, "no such submenu"));
}

TEST_F(MenuTest, ABarBelongsToTopLevelWindowsAndDiesWithItsSubmenus) {
    const HWND top = TopLevel();
    const HWND child = Child(top);
    EXPECT_TRUE(SetMenu(top, m_bar));
    // Only a top-level window takes a menu bar.
    EXPECT_FALSE(SetMenu(child, m_bar));
    EXPECT_EQ(GetMenu(top), m_bar);
    EXPECT_EQ(GetMenu(child), HMENU{});
    EXPECT_TRUE(DrawMenuBar(top));

    const size_t before = win::LiveMenuCount();
    EXPECT_TRUE(DestroyMenu(m_bar));
    // Destroying the bar also frees both submenus: three menus in all.
    EXPECT_EQ(win::LiveMenuCount(), before - 3);
    EXPECT_EQ(GetMenu(top), HMENU{});
    // m_file's handle is dead, so its count reads -1.
    EXPECT_EQ(GetMenuItemCount(m_file), -1);
    EXPECT_FALSE(DestroyMenu(m_bar));
    EXPECT_FALSE(AppendMenuA(m_edit, MF_STRING, 1, "stale"));
}

} // namespace
