/*
 * Runs a list box window over a ListItem collection, either on its own or as the dropped list of a
 * combo box, whose handle m_combo is taken at WM_NCCREATE when the class is "ComboLBox". Handle
 * routes LB_ messages to item and selection edits, and mouse and key messages to OnButtonDown,
 * OnMouseMove, OnButtonUp and OnKeyDown. Those change the selection through SelectByUser, which
 * moves the single current item m_sel, or PickByUser, which edits per-item selected flags around
 * the anchor m_anchor. m_top, the first visible row, is kept in range by SetTop, which also keeps
 * the lazily created scroll bar child in step. m_dead, set at WM_NCDESTROY, stops work after
 * notifications that may destroy the window.
 */
#include "platform/win/controls/listbox/ListBoxControl.h"

#include "platform/base/TextCase.h"
#include "platform/win/WinConstants.h"
#include "platform/win/controls/ControlConstants.h"
#include "platform/win/controls/common/ControlColors.h"
#include "platform/win/controls/common/ControlPaint.h"
#include "platform/win/controls/common/ControlProcs.h"
#include "platform/win/controls/common/ControlStates.h"
#include "platform/win/controls/common/ControlText.h"
#include "platform/win/controls/common/Focus.h"
#include "platform/win/controls/common/Notify.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/input/Capture.h"
#include "platform/win/input/Input.h"
#include "platform/win/paint/Paint.h"
#include "platform/win/rect/RectHelpers.h"
#include "platform/win/system/SysColors.h"
#include "platform/win/system/SystemMetrics.h"
#include "platform/win/text/Fonts.h"
#include "platform/win/text/Text.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Classes.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Lifetime.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Tree.h"
#include "platform/win/window/Visibility.h"
#include "platform/win/window/WindowLong.h"

#include <algorithm>
#include <cstring>

namespace win::controls {

namespace {

// Items start this far from the left edge of a row.
constexpr int kTextMargin = 2;

} // namespace

int ListBoxControl::ItemHeight() const {
    // A height set through LB_SETITEMHEIGHT wins; until then rows are one font line tall.
    return m_itemHeight > 0 ? m_itemHeight : m_fontHeight;
}

int ListBoxControl::VisibleCount() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // Only whole rows count, and never fewer than one, so page steps and clamping never work with
    // zero. A 100-pixel client with 16-pixel rows gives 6.
    return std::max(1, static_cast<int>(client.bottom) / ItemHeight());
}

int ListBoxControl::ListWidth() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The scroll bar is a child inside the client area, so the rows lose its width only while it
    // is visible.
    const bool bar = m_scroll && IsWindowVisible(m_scroll);
    return client.right - (bar ? GetSystemMetrics(SM_CXVSCROLL) : 0);
}

ListBoxControl::Selection ListBoxControl::SelectionKind() const {
    const auto style = static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE));
    // A dropped list is always single-selection; with both styles set, LBS_EXTENDEDSEL wins over
    // LBS_MULTIPLESEL.
    if (IsDroppedList()) {
        return Selection::Single;
    }
    if (style & LBS_EXTENDEDSEL) {
        return Selection::Extended;
    }
    return (style & LBS_MULTIPLESEL) ? Selection::Multiple : Selection::Single;
}

bool ListBoxControl::Notifies() const {
    // A dropped list always notifies its combo box, whatever its LBS_NOTIFY bit says.
    return IsDroppedList() || (GetWindowLongA(m_hwnd, GWL_STYLE) & LBS_NOTIFY) != 0;
}

void ListBoxControl::NotifySelChange() {
    if (IsDroppedList()) {
        // A dropped list reports to the combo box under the combo box's own id. A standalone list
        // tells its parent only with LBS_NOTIFY.
        NotifyWindow(m_combo, m_hwnd, static_cast<uint32_t>(GetWindowLongA(m_combo, GWL_ID)),
                     LBN_SELCHANGE);
    } else if (Notifies()) {
        NotifyParent(m_hwnd, LBN_SELCHANGE);
    }
}

void ListBoxControl::SelectByUser(int index, bool always) {
    // Invalid indexes, such as the -1 ItemAt returns off the items, are ignored. The item is
    // scrolled into view even when it is already current. always forces the notification for a
    // repeated choice. Clearing m_hot makes a dropped list paint the new m_sel.
    if (!m_items.At(index)) {
        return;
    }
    EnsureVisible(index);
    if (index == m_sel && !always) {
        return;
    }
    m_sel = index;
    m_hot = -1;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NotifySelChange();
}

// Changes the selection of a multi-selection list. m_sel always moves to index as the caret item.
// Toggling (any click in LBS_MULTIPLESEL, or Ctrl-click without Shift) flips that item and moves
// the anchor there. Shift covers the range from the anchor to index, through Select with Ctrl and
// SelectOnly without. A plain press goes through SelectOnly on the item alone. Repaint and
// LBN_SELCHANGE happen only when the caret moved or a Select call reports a change.
void ListBoxControl::PickByUser(int index, bool shift, bool control, bool toggle) {
    ListItem* item = m_items.At(index);
    if (!item) {
        return;
    }
    EnsureVisible(index);
    bool changed = index != m_sel;
    m_sel = index;
    if (SelectionKind() == Selection::Multiple || (control && toggle && !shift)) {
        if (toggle) {
            changed = m_items.Select(index, index, !item->selected) || changed;
        }
        m_anchor = index;
    } else if (shift) {
        // No valid anchor, for example -1 after a delete or reset, makes the range start at index
        // itself.
        if (!m_items.At(m_anchor)) {
            m_anchor = index;
        }
        changed = (control ? m_items.Select(m_anchor, index, true)
                           : m_items.SelectOnly(m_anchor, index)) ||
                  changed;
    } else {
        changed = m_items.SelectOnly(index, index) || changed;
        m_anchor = index;
    }
    if (changed) {
        InvalidateRect(m_hwnd, nullptr, FALSE);
        NotifySelChange();
    }
}

LRESULT ListBoxControl::HandleSelectionMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Single-selection lists answer LB_GETSEL from m_sel and reject the other three messages.
    // Multi-selection lists use the per-item flags.
    const bool multiple = SelectionKind() != Selection::Single;
    switch (msg) {
    case LB_GETSEL: {
        const int index = static_cast<int>(wParam);
        const ListItem* item = m_items.At(index);
        if (!item) {
            return LB_ERR;
        }
        return (multiple ? item->selected : index == m_sel) ? 1 : 0;
    }
    case LB_SETSEL: {
        // lParam -1 selects or deselects every item.
        const int index = static_cast<int>(lParam);
        // LB_SETSEL is refused by single-selection lists and for an index that names no item.
        if (!multiple || (index != -1 && !m_items.At(index))) {
            return LB_ERR;
        }
        if (index == -1) {
            m_items.Select(0, m_items.Count() - 1, wParam != 0);
        } else {
            m_items.Select(index, index, wParam != 0);
        }
        // Changes made through messages repaint but send no LBN_SELCHANGE.
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    }
    case LB_GETSELCOUNT:
        return multiple ? m_items.SelectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
        if (!multiple) {
            return LB_ERR;
        }
        auto* out = reinterpret_cast<int*>(lParam);
        const std::vector<int> selected = m_items.SelectedIndexes();
        // Copies at most wParam indexes, and none when the buffer is null, and returns how many
        // were copied. With 5 selected and wParam 3, the first 3 are copied and 3 is returned.
        const size_t count = out ? std::min(selected.size(), static_cast<size_t>(wParam)) : 0;
        std::copy_n(selected.begin(), count, out);
        return static_cast<LRESULT>(count);
    }
    default:
        return LB_ERR;
    }
}

void ListBoxControl::SetTop(int top) {
    // The top is kept between 0 and the last full page. 20 items with 6 visible rows allow 0 to
    // 14; fewer items than rows pin it to 0.
    top = std::clamp(top, 0, std::max(0, m_items.Count() - VisibleCount()));
    if (top != m_top) {
        m_top = top;
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
    // The scroll bar is refreshed even when the top did not move. Callers use SetTop(m_top) to
    // resync after the size, font or item count changes.
    UpdateScrollBar();
}

void ListBoxControl::EnsureVisible(int index) {
    // A negative index, meaning no current item, scrolls nothing.
    if (index < 0) {
        return;
    }
    if (index < m_top) {
        SetTop(index);
    } else if (index >= m_top + VisibleCount()) {
        // Scrolls just far enough that index becomes the last full row. With top 0 and 6 visible
        // rows, index 9 gives top 4.
        SetTop(index - VisibleCount() + 1);
    }
}

// The scroll bar is a child at the right of the client area, shown while the items do not fit.
void ListBoxControl::UpdateScrollBar() {
    // A dropped list always may scroll; a standalone one only with WS_VSCROLL. The bar is needed
    // only while items outnumber the visible rows.
    const bool allowed = IsDroppedList() || (GetWindowLongA(m_hwnd, GWL_STYLE) & WS_VSCROLL) != 0;
    const int visible = VisibleCount();
    const bool needed = allowed && m_items.Count() > visible;
    const bool shown = m_scroll && IsWindowVisible(m_scroll);
    if (!needed) {
        if (shown) {
            ShowWindow(m_scroll, SW_HIDE);
            // ListWidth changes with the bar's visibility, so the rows are repainted whenever it
            // is shown or hidden.
            InvalidateRect(m_hwnd, nullptr, FALSE);
        }
        return;
    }
    RECT client;
    GetClientRect(m_hwnd, &client);
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    if (!m_scroll) {
        // The bar is created without WS_VISIBLE on first need and shown below once its range is
        // set.
        m_scroll = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | SBS_VERT, client.right - width, 0,
                                   width, client.bottom, m_hwnd, {}, {}, nullptr);
    } else {
        SetWindowPos(m_scroll, {}, client.right - width, 0, width, client.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SCROLLINFO info;
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Range 0 to Count-1 with one page per visible row and position m_top. This matches SetTop's
    // clamp, so the thumb reaches the bottom exactly at the last full page.
    info.nMax = m_items.Count() - 1;
    info.nPage = static_cast<UINT>(visible);
    info.nPos = m_top;
    SendMessageA(m_scroll, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
    if (!shown) {
        ShowWindow(m_scroll, SW_SHOW);
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
}

int ListBoxControl::ItemAt(POINT pt) const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // Points on the scroll bar strip or outside the client area hit no item.
    if (pt.x < 0 || pt.x >= ListWidth() || pt.y < 0 || pt.y >= client.bottom) {
        return -1;
    }
    // With top 3 and 16-pixel rows, y 40 falls in row 2, so the item is 5. Rows past the last item
    // give -1.
    const int index = m_top + pt.y / ItemHeight();
    return index < m_items.Count() ? index : -1;
}

void ListBoxControl::MeasureFont() {
    m_fontHeight = m_font.LineHeight(m_hwnd, m_fontHeight);
}

void ListBoxControl::SetDropped(bool dropped) {
    // Opening or closing ends any hover and drag. Opening also resyncs the bar and brings the
    // current item into view.
    m_dropped = dropped;
    m_hot = -1;
    m_tracking = false;
    if (dropped) {
        UpdateScrollBar();
        EnsureVisible(m_sel);
    }
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ListBoxControl::ChooseHighlighted() {
    if (m_hot >= 0) {
        SelectByUser(m_hot);
    }
}

void ListBoxControl::OnScroll(WORD code) {
    const int page = VisibleCount();
    switch (code) {
    case SB_LINEUP:
        SetTop(m_top - 1);
        break;
    case SB_LINEDOWN:
        SetTop(m_top + 1);
        break;
    case SB_PAGEUP:
        SetTop(m_top - page);
        break;
    case SB_PAGEDOWN:
        SetTop(m_top + page);
        break;
    case SB_TOP:
        SetTop(0);
        break;
    case SB_BOTTOM:
        // Count is beyond any valid top; SetTop clamps it to the last full page.
        SetTop(m_items.Count());
        break;
    case SB_ENDSCROLL:
        // The scroll bar had the mouse for its press; an open dropped list takes it back.
        if (m_dropped && GetCapture() != m_hwnd) {
            SetCapture(m_hwnd);
        }
        break;
    default:
        break;
    }
}

void ListBoxControl::OnKeyDown(int vk) {
    const int count = m_items.Count();
    if (count == 0) {
        return;
    }
    const bool multiple = SelectionKind() != Selection::Single;
    // In multi-selection lists, Space toggles the caret item, or item 0 when none is current. Ctrl
    // is passed so an extended list can toggle.
    if (multiple && vk == VK_SPACE) {
        PickByUser(std::max(m_sel, 0), false, GetKeyState(VK_CONTROL) < 0, true);
        return;
    }
    // A page keeps one row of the old view on screen, but always moves at least one row.
    const int page = std::max(1, VisibleCount() - 1);
    const int from = m_sel;
    int to = from;
    switch (vk) {
    case VK_UP:
        // With no current item (m_sel -1), Up and Page Down go to item 0. Down and Page Up reach 0
        // through the clamp below.
        to = from < 0 ? 0 : from - 1;
        break;
    case VK_DOWN:
        to = from + 1;
        break;
    case VK_HOME:
        to = 0;
        break;
    case VK_END:
        to = count - 1;
        break;
    case VK_PRIOR:
        to = from - page;
        break;
    case VK_NEXT:
        to = from < 0 ? 0 : from + page;
        break;
    default:
        return;
    }
    to = std::clamp(to, 0, count - 1);
    if (multiple) {
        // Extended lists extend from the anchor while Shift is down, and otherwise select the one
        // item. LBS_MULTIPLESEL lists only move the caret here; their flags change with Space.
        PickByUser(to, SelectionKind() == Selection::Extended && GetKeyState(VK_SHIFT) < 0, false,
                   false);
    } else {
        SelectByUser(to);
    }
}

bool ListBoxControl::OnScrollBar(POINT pt) const {
    if (!m_scroll || !IsWindowVisible(m_scroll)) {
        return false;
    }
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The strip right of ListWidth, and only while the bar is visible.
    return pt.x >= ListWidth() && pt.x < client.right && pt.y >= 0 && pt.y < client.bottom;
}

void ListBoxControl::ForwardToScrollBar(UINT msg, POINT pt) {
    // The press is re-based to the bar's own client coordinates by subtracting ListWidth. An open
    // dropped list holds the mouse capture, so the bar does not see this press directly.
    SendMessageA(
        m_scroll, msg, MK_LBUTTON,
        MAKELPARAM(static_cast<uint32_t>(pt.x - ListWidth()), static_cast<uint32_t>(pt.y)));
}

void ListBoxControl::OnButtonDown(POINT pt, bool doubleClick, WPARAM keys) {
    if (m_dropped) {
        RECT client;
        GetClientRect(m_hwnd, &client);
        // In an open dropped list, scroll bar presses go to the bar and presses outside cancel
        // through the owner, if it still exists. Presses inside start tracking and highlight the
        // item under the pointer.
        if (OnScrollBar(pt)) {
            ForwardToScrollBar(WM_LBUTTONDOWN, pt);
        } else if (!PtInRect(&client, pt)) {
            if (const auto owner = m_owner.lock()) {
                owner->ListCancelled();
            }
        } else {
            m_tracking = true;
            OnMouseMove(pt, 0);
        }
        return;
    }
    // Nothing happens when TakeFocusOnPress reports false.
    if (!TakeFocusOnPress(m_hwnd)) {
        return;
    }
    m_tracking = true;
    // Captures the mouse so drags outside the window still arrive until the button is released.
    SetCapture(m_hwnd);
    const int item = ItemAt(pt);
    if (SelectionKind() == Selection::Single) {
        SelectByUser(item);
    } else {
        PickByUser(item, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0, true);
    }
    // LBN_DBLCLK needs a hit item and a window that survived the selection notification.
    if (doubleClick && item >= 0 && !m_dead && Notifies()) {
        NotifyParent(m_hwnd, LBN_DBLCLK);
    }
}

void ListBoxControl::OnMouseMove(POINT pt, WPARAM keys) {
    if (m_dropped) {
        const int item = ItemAt(pt);
        // The highlight follows the pointer over items; moving off the items keeps the last one.
        if (item >= 0 && item != m_hot) {
            m_hot = item;
            InvalidateRect(m_hwnd, nullptr, FALSE);
        }
    } else if (m_tracking) {
        // While a button is held on a standalone list, Single drags the current item and Extended
        // stretches the range from the anchor. Multiple ignores drags.
        switch (SelectionKind()) {
        case Selection::Single:
            SelectByUser(ItemAt(pt));
            break;
        case Selection::Extended:
            PickByUser(ItemAt(pt), true, (keys & MK_CONTROL) != 0, false);
            break;
        case Selection::Multiple:
            break;
        }
    }
}

void ListBoxControl::OnButtonUp(POINT pt) {
    if (!m_tracking) {
        return;
    }
    m_tracking = false;
    // A standalone list just ends the drag and gives back the capture.
    if (!m_dropped) {
        if (GetCapture() == m_hwnd) {
            ReleaseCapture();
        }
        return;
    }
    const int item = ItemAt(pt);
    // Releasing off the items leaves a dropped list open.
    if (item < 0) {
        return;
    }
    // A click on an item is a choice even when the item was selected already.
    SelectByUser(item, true);
    // The selection notification may have destroyed the window, so the owner is told only if it
    // still exists.
    if (m_dead) {
        return;
    }
    if (const auto owner = m_owner.lock()) {
        owner->ListChose();
    }
}

void ListBoxControl::Paint() {
    const ControlPaint paint(m_hwnd, m_font);
    if (!paint.Valid()) {
        return;
    }
    const HDC hdc = paint.Dc();
    // A dropped list asks its combo box, which may move the list before answering.
    const HBRUSH brush = IsDroppedList()
                             ? ControlColorBrushFrom(m_combo, m_hwnd, hdc, WM_CTLCOLORLISTBOX)
                             : ControlColorBrush(m_hwnd, hdc, WM_CTLCOLORLISTBOX);
    // The colour message may destroy the window as well as move it; nothing is drawn then.
    if (m_dead) {
        return;
    }
    RECT client = paint.Client();
    FillRect(hdc, &client, brush);
    // A disabled list draws every unselected row in the grey text colour, because text is read
    // after this.
    if (!IsWindowEnabled(m_hwnd)) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    const COLORREF text = GetTextColor(hdc);
    const COLORREF back = GetBkColor(hdc);
    const int height = ItemHeight();
    const int width = ListWidth();
    // An open dropped list highlights the hovered item, otherwise the current one.
    const int highlighted = m_dropped && m_hot >= 0 ? m_hot : m_sel;
    const bool multiple = SelectionKind() != Selection::Single;
    // One row past the visible count is drawn to fill the partial row at the bottom. Top 10 with 6
    // rows draws items 10 to 16, when they exist.
    const int last = std::min(m_items.Count(), m_top + VisibleCount() + 1);
    for (int i = m_top; i < last; ++i) {
        RECT row{0, (i - m_top) * height, width, (i - m_top + 1) * height};
        // i is below Count, so At(i) names an item.
        const bool selected = multiple ? m_items.At(i)->selected : i == highlighted;
        if (selected) {
            FillRect(hdc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        SetTextColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        SetBkColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHT) : back);
        RECT cell = row;
        cell.left += kTextMargin;
        const std::string& item = m_items.At(i)->text;
        DrawTextA(hdc, item.c_str(), static_cast<int>(item.size()), &cell,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The focus frame marks the caret row, or row 0 when nothing is current. It is drawn only
        // on a focused standalone list.
        if (m_focused && !IsDroppedList() && i == std::max(m_sel, 0)) {
            DrawFocusRect(hdc, &row);
        }
    }
}

LRESULT ListBoxControl::GetText(int index, char* buffer) const {
    const ListItem* item = m_items.At(index);
    if (!item) {
        return LB_ERR;
    }
    if (buffer) {
        // Copies the text with its terminator, so the caller's buffer must hold the length plus
        // one. A null buffer (LB_GETTEXTLEN) only measures.
        std::memcpy(buffer, item->text.c_str(), item->text.size() + 1);
    }
    // The length returned leaves out the terminator.
    return static_cast<LRESULT>(item->text.size());
}

// Without LBS_NOINTEGRALHEIGHT a list box is as tall as a whole number of items.
void ListBoxControl::AdjustIntegralHeight(WINDOWPOS& pos) const {
    if (IsDroppedList() || (pos.flags & SWP_NOSIZE) ||
        (GetWindowLongA(m_hwnd, GWL_STYLE) & LBS_NOINTEGRALHEIGHT)) {
        return;
    }
    RECT window;
    RECT client;
    GetWindowRect(m_hwnd, &window);
    GetClientRect(m_hwnd, &client);
    // frame is the height the borders take. It is subtracted so the trimming only applies to the
    // client part.
    const int frame = (window.bottom - window.top) - client.bottom;
    const int inside = pos.cy - frame;
    if (inside > ItemHeight()) {
        // With a 4-pixel frame, 16-pixel rows and cy 104, the inside is 100. It loses 100 % 16 =
        // 4, so cy becomes 100 and the client shows 6 whole rows. A client of one row or less is
        // left alone.
        pos.cy -= inside % ItemHeight();
    }
}

LRESULT ListBoxControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Text and font messages are shared with other controls. A new font or size changes rows and
    // visible count, so the height is measured again and the top and bar are resynced.
    if (HandleTextAndFont(m_hwnd, m_font, msg, wParam, lParam, result)) {
        if (msg == WM_SETFONT || msg == WM_SIZE) {
            MeasureFont();
            SetTop(m_top);
        }
        return result;
    }
    switch (msg) {
    case WM_NCCREATE: {
        char name[16] = {};
        // Class names longer than the 16-byte buffer are cut before the compare.
        GetClassNameA(m_hwnd, name, sizeof name);
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (base::EqualsNoCase(name, "ComboLBox") && cs) {
            m_combo = HwndFromParam(reinterpret_cast<intptr_t>(cs->lpCreateParams));
        }
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
    case WM_CREATE: {
        MeasureFont();
        RECT window;
        GetWindowRect(m_hwnd, &window);
        // Applies the current size again so WM_WINDOWPOSCHANGING can trim it to whole rows.
        SetWindowPos(m_hwnd, {}, 0, 0, window.right - window.left, window.bottom - window.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_NCCALCSIZE: {
        // The vertical scroll bar is a child inside the client area, shown only when needed. The
        // strip given back stops at the right border, in a window narrower than the bar too.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const RECT window = *rect;
        const LRESULT result = DefWindowProcA(m_hwnd, msg, wParam, lParam);
        if (GetWindowLongA(m_hwnd, GWL_STYLE) & WS_VSCROLL) {
            // With a 2-pixel border, a default right edge of 80, a 17-pixel bar and window.right
            // 100, the right edge becomes min(97, 98) = 97.
            const LONG border = rect->left - window.left;
            rect->right =
                std::max(rect->left, std::min(rect->right + GetSystemMetrics(SM_CXVSCROLL),
                                              window.right - border));
        }
        return result;
    }
    case WM_WINDOWPOSCHANGING:
        AdjustIntegralHeight(*reinterpret_cast<WINDOWPOS*>(lParam));
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
        // Marks the window gone for code still running further up the call stack.
        m_dead = true;
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_VSCROLL:
        if (LOWORD(wParam) == SB_THUMBTRACK || LOWORD(wParam) == SB_THUMBPOSITION) {
            // Only thumb codes carry a position, in the high word; the other codes are steps.
            SetTop(HIWORD(wParam));
        } else {
            OnScroll(LOWORD(wParam));
        }
        return 0;
    case WM_GETDLGCODE:
        // Dialogs pass arrow keys and characters on to the list.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_CHAR:
        // A printable character other than space jumps to the next item NextStartingWith finds
        // from the current one. An index At rejects changes nothing.
        if (wParam > ' ' && wParam < 0x7F) {
            const int found = m_items.NextStartingWith(m_sel, static_cast<char>(wParam));
            if (SelectionKind() == Selection::Single) {
                SelectByUser(found);
            } else {
                PickByUser(found, false, false, false);
            }
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, msg == WM_LBUTTONDBLCLK, wParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_CAPTURECHANGED:
        // A dropped list keeps tracking while the scroll bar borrows the capture; SB_ENDSCROLL
        // takes it back.
        if (!m_dropped) {
            m_tracking = false;
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_focused = msg == WM_SETFOCUS;
        // Losing focus ends a drag and returns the capture.
        if (!m_focused && m_tracking) {
            m_tracking = false;
            if (GetCapture() == m_hwnd) {
                ReleaseCapture();
            }
        }
        InvalidateRect(m_hwnd, nullptr, FALSE);
        // Focus notifications go only to the parent of a standalone list.
        if (!IsDroppedList()) {
            NotifyParent(m_hwnd, m_focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
        }
        return 0;
    case WM_ERASEBKGND:
        return 1; // WM_PAINT fills with the brush of the colour message
    case WM_PAINT:
        Paint();
        return 0;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // Only LB_ADDSTRING uses the LBS_SORT bit; LB_INSERTSTRING places the text at wParam.
        const bool sorted = (GetWindowLongA(m_hwnd, GWL_STYLE) & LBS_SORT) != 0;
        const int index = msg == LB_ADDSTRING
                              ? m_items.Add(text ? text : "", sorted)
                              : m_items.Insert(static_cast<int>(wParam), text ? text : "");
        if (index < 0) {
            return LB_ERR;
        }
        // Items at or after the new index moved down one, so m_sel and m_anchor follow them. m_sel
        // 3 with an insert at 2 becomes 4.
        if (m_sel >= index) {
            ++m_sel;
        }
        if (m_anchor >= index) {
            ++m_anchor;
        }
        UpdateScrollBar();
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return index;
    }
    case LB_DELETESTRING: {
        const int index = static_cast<int>(wParam);
        if (!m_items.Erase(index)) {
            return LB_ERR;
        }
        // Removing the current or anchor item clears it; later indexes shift up by one. The reply
        // is the count left.
        m_sel = m_sel == index ? -1 : m_sel > index ? m_sel - 1 : m_sel;
        m_anchor = m_anchor == index ? -1 : m_anchor > index ? m_anchor - 1 : m_anchor;
        m_hot = -1;
        // Reclamps the top, since the list may now be shorter than the old last page.
        SetTop(m_top);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return m_items.Count();
    }
    case LB_RESETCONTENT:
        m_items.Clear();
        m_sel = -1;
        m_anchor = -1;
        m_hot = -1;
        SetTop(0);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case LB_SETCURSEL: {
        const int index = static_cast<int>(wParam);
        // An index that names no item, such as -1, clears the selection and returns LB_ERR.
        m_sel = m_items.At(index) ? index : -1;
        m_hot = -1;
        EnsureVisible(m_sel);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return m_sel < 0 ? LB_ERR : m_sel;
    }
    case LB_GETCURSEL:
        return m_sel;
    case LB_GETSEL:
    case LB_SETSEL:
    case LB_GETSELCOUNT:
    case LB_GETSELITEMS:
        return HandleSelectionMessage(msg, wParam, lParam);
    case LB_GETTEXT:
        return GetText(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
    case LB_GETTEXTLEN:
        return GetText(static_cast<int>(wParam), nullptr);
    case LB_GETCOUNT:
        return m_items.Count();
    case LB_SETTOPINDEX:
        // The index must name an item, though SetTop may still clamp it to the last full page.
        if (!m_items.At(static_cast<int>(wParam))) {
            return LB_ERR;
        }
        SetTop(static_cast<int>(wParam));
        return 0;
    case LB_GETTOPINDEX:
        return m_top;
    case LB_GETITEMDATA: {
        const ListItem* item = m_items.At(static_cast<int>(wParam));
        return item ? item->data : LB_ERR;
    }
    case LB_SETITEMDATA: {
        ListItem* item = m_items.At(static_cast<int>(wParam));
        if (!item) {
            return LB_ERR;
        }
        item->data = lParam;
        return TRUE;
    }
    case LB_SETITEMHEIGHT: {
        // The low word is read as a signed 16-bit value; only heights 1 to 255 are taken.
        const int height = static_cast<int>(static_cast<int16_t>(LOWORD(lParam)));
        if (height < 1 || height > 255) {
            return LB_ERR;
        }
        m_itemHeight = height;
        SetTop(m_top);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    }
    case LB_FINDSTRINGEXACT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        const int found = m_items.FindExact(static_cast<int>(wParam), text ? text : "");
        return found < 0 ? LB_ERR : found;
    }
    case LB_GETITEMHEIGHT:
        return ItemHeight();
    case LB_ITEMFROMPOINT: {
        const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client;
        GetClientRect(m_hwnd, &client);
        // The low word is the nearest item and the high word is 1 for a point outside the client
        // area or below the last item. With top 0, 16-pixel rows and 3 items, y 80 gives row 5,
        // clamped to item 2, flagged 1.
        const bool outside = !PtInRect(&client, pt) || m_items.Count() == 0;
        const int nearest = std::clamp(m_top + std::max(0, static_cast<int>(pt.y)) / ItemHeight(),
                                       0, std::max(0, m_items.Count() - 1));
        const bool below = nearest != m_top + static_cast<int>(pt.y) / ItemHeight();
        return MAKELRESULT(static_cast<uint32_t>(nearest), outside || below ? 1u : 0u);
    }
    default:
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
}

LRESULT ListBoxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return StateWndProc<ListBoxControl>(hwnd, msg, wParam, lParam);
}

} // namespace win::controls
