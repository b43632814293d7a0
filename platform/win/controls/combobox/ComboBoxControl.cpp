/*
 * Implements a combo box as a window that owns a popup list-box window and, for the drop-down and
 * simple kinds, a child edit. Handle is the single message switch: most CB_* messages become LB_*
 * messages sent to the list through ToList. Notifications from the list and edit come back as
 * WM_COMMAND and are turned into CBN_* notifications to the parent. Open and Close show and hide
 * the list, move mouse capture to it and keep m_dropped in step with the list's own dropped flag.
 * A parent notification may destroy the combo box, so code after such a call checks m_dead, which
 * only WM_NCDESTROY sets.
 */
#include "platform/win/controls/combobox/ComboBoxControl.h"

#include "platform/base/Utf8.h"
#include "platform/win/WinConstants.h"
#include "platform/win/controls/ControlConstants.h"
#include "platform/win/controls/common/ControlColors.h"
#include "platform/win/controls/common/ControlPaint.h"
#include "platform/win/controls/common/ControlProcs.h"
#include "platform/win/controls/common/ControlStates.h"
#include "platform/win/controls/common/Focus.h"
#include "platform/win/controls/common/Notify.h"
#include "platform/win/gdi/DecorationConstants.h"
#include "platform/win/gdi/Decorations.h"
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

using ComboStates = ControlStates<ComboBoxControl>;

// Pixels between the field's left edge and the selected item's text, used only when there is no
// edit child.
constexpr int kTextMargin = 2;

// True for F4 without Alt and for Alt+Down or Alt+Up. Alt keys arrive as WM_SYSKEYDOWN, so the
// arrow test is tied to that message.
bool OpensOrCloses(UINT msg, WPARAM vk) {
    return (msg == WM_KEYDOWN && vk == VK_F4) ||
           (msg == WM_SYSKEYDOWN && (vk == VK_DOWN || vk == VK_UP));
}

// The Edit child of a CBS_DROPDOWN combo box hands the keys that work the list to the combo box.
LRESULT ComboEditProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND combo = GetParent(edit);
    const bool dropped = SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    // Return and Escape go to the combo box only while the list is dropped, where they commit or
    // cancel; while it is closed the edit keeps them. Arrow and page keys are always passed on, so
    // they move the list selection rather than the caret.
    const bool listKey =
        msg == WM_KEYDOWN &&
        (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT ||
         (dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE)));
    if (OpensOrCloses(msg, wParam) || listKey) {
        return SendMessageA(combo, msg, wParam, lParam);
    }
    return EditWndProc(edit, msg, wParam, lParam);
}

} // namespace

DWORD ComboBoxControl::Kind() const {
    // The low two style bits give the kind, compared with the CBS_* values in this file. The style
    // is read on every call, so a style changed after creation takes effect.
    return static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)) & 3;
}

int ComboBoxControl::FieldHeight() const {
    // Only CB_SETITEMHEIGHT with a negative index sets m_fieldHeight. Until then the field is the
    // font's line height plus two, so 13 becomes 15.
    return m_fieldHeight > 0 ? m_fieldHeight : m_fontHeight + 2;
}

int ComboBoxControl::DroppedWidth() const {
    RECT window;
    GetWindowRect(m_hwnd, &window);
    // m_droppedWidth can only widen the list: any value below the window width yields the window
    // width. A 120-pixel box with a dropped width of 200 gives 200.
    return std::max(static_cast<int>(window.right - window.left), m_droppedWidth);
}

// Up to kDroppedItems items inside a one-pixel border; an empty list shows one empty row.
int ComboBoxControl::ListHeight() const {
    const int count = static_cast<int>(ToList(LB_GETCOUNT, 0, 0));
    const int itemHeight = static_cast<int>(ToList(LB_GETITEMHEIGHT, 0, 0));
    // For example, 3 items of 16 pixels give 3 * 16 + 2 = 50, and 0 items give 16 + 2 = 18. A
    // count above kDroppedItems is cut to kDroppedItems.
    return std::clamp(count, 1, kDroppedItems) * itemHeight + 2;
}

RECT ComboBoxControl::ButtonRect() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The button is one scroll-bar width wide and inset by kChrome - 1 on three sides. The max
    // keeps its left edge at the inset when the box is narrower. With inset 1, scroll width 17 and
    // client right 100, left is max(1, 100 - 1 - 17) = 82 and right is 99.
    const int edge = kChrome - 1;
    return {std::max(edge, static_cast<int>(client.right) - edge - GetSystemMetrics(SM_CXVSCROLL)),
            edge, client.right - edge, client.bottom - edge};
}

RECT ComboBoxControl::FieldRect() const {
    // The field runs from the chrome inset to the button's left edge and is one field height tall;
    // the edit child is placed on this rectangle.
    return {kChrome, kChrome, ButtonRect().left, kChrome + FieldHeight()};
}

std::shared_ptr<ListBoxControl> ComboBoxControl::List() const {
    // This lookup can return null, so every caller tests the result before use.
    return ControlStates<ListBoxControl>::Find(m_list);
}

LRESULT ComboBoxControl::ToList(UINT msg, WPARAM wParam, LPARAM lParam) const {
    // With no list, every forwarded message yields CB_ERR, so CB_* queries fail that way when the
    // list was not created.
    return m_list ? SendMessageA(m_list, msg, wParam, lParam) : CB_ERR;
}

void ComboBoxControl::MeasureFont() {
    // This runs before ApplyHeight in both OnCreate and WM_SETFONT, because FieldHeight reads
    // m_fontHeight.
    m_fontHeight = m_font.LineHeight(m_hwnd, m_fontHeight);
}

// The closed height follows the field; the edit child fills the field.
void ComboBoxControl::ApplyHeight() {
    RECT window;
    GetWindowRect(m_hwnd, &window);
    // This call also passes through the WM_WINDOWPOSCHANGING handler below, which forces the same
    // height.
    SetWindowPos(m_hwnd, {}, 0, 0, window.right - window.left, ClosedHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_edit) {
        const RECT field = FieldRect();
        SetWindowPos(m_edit, {}, field.left, field.top, field.right - field.left,
                     field.bottom - field.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void ComboBoxControl::OnCreate(const CREATESTRUCTA& cs) {
    MeasureFont();
    const auto self = ComboStates::Find(m_hwnd);
    // The list is a top-level topmost popup owned by the combo box rather than a child, so when
    // dropped it can extend beyond the parent's client area. The combo's handle value travels in
    // the creation parameter. The height here is provisional, because Open resizes the list to
    // ListHeight.
    m_list =
        CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "ComboLBox", "", WS_POPUP | WS_BORDER, 0,
                        0, cs.cx, kDroppedItems * m_fontHeight + 2, m_hwnd, {}, {},
                        reinterpret_cast<LPVOID>(static_cast<uintptr_t>(m_hwnd.Value())));
    // The owner link lets the list report back to this combo box. It needs the combo's own shared
    // state, which is why self is looked up above.
    if (const auto list = List(); list && self) {
        list->SetOwner(std::weak_ptr<ListOwner>(self));
    }
    if (Kind() == CBS_DROPDOWN || Kind() == CBS_SIMPLE) {
        m_edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10,
                                 10, m_hwnd, HMENU::FromValue(kComboEditId), {}, nullptr);
        // Subclassing sends the edit's messages through ComboEditProc first; it forwards list keys
        // here and passes the rest to EditWndProc.
        SetWindowLongA(m_edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboEditProc));
    }
    // This comes last so the edit already exists when ApplyHeight places it on the field.
    ApplyHeight();
}

void ComboBoxControl::Open() {
    if (m_dropped || !m_list) {
        return;
    }
    // The parent may handle CBN_DROPDOWN by refilling the list or destroying the combo box. State
    // is therefore checked again, and the height is measured only after the notification returns.
    NotifyParent(m_hwnd, CBN_DROPDOWN);
    if (m_dead || !IsWindow(m_list)) {
        return;
    }
    RECT combo;
    GetWindowRect(m_hwnd, &combo);
    const int height = ListHeight();
    int top = combo.bottom;
    // The list drops below the box unless it would pass the screen bottom, in which case it opens
    // upward. A bottom of 700 and a height of 100 on a 768-pixel screen give 800 > 768, so top
    // becomes combo.top - 100.
    if (top + height > GetSystemMetrics(SM_CYSCREEN)) {
        top = combo.top - height;
    }
    m_dropped = true;
    SetWindowPos(m_list, HWND_TOPMOST, combo.left, top, DroppedWidth(), height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (const auto list = List()) {
        list->SetDropped(true);
    }
    // Capture sends mouse input to the list while it is dropped, wherever the pointer is.
    SetCapture(m_list);
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ComboBoxControl::Close(bool chosen) {
    if (!m_dropped) {
        return;
    }
    // The flag is cleared before notifying, so a re-entrant Close from the parent's handler
    // returns at once instead of notifying twice.
    m_dropped = false;
    NotifyParent(m_hwnd, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (m_dead) {
        return;
    }
    if (const auto list = List()) {
        list->SetDropped(false);
    }
    // Capture is released only if the list still holds it, so capture that another window took
    // after Open is left alone.
    if (GetCapture() == m_list) {
        ReleaseCapture();
    }
    ShowWindow(m_list, SW_HIDE);
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NotifyParent(m_hwnd, CBN_CLOSEUP);
}

void ComboBoxControl::OnKeyDown(int vk, bool alt) {
    // When the toggle keys close the list they commit the highlighted item, as Return does. Escape
    // and focus loss close the list without choosing.
    if ((vk == VK_F4 && !alt) || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (m_dropped) {
            if (const auto list = List()) {
                list->ChooseHighlighted();
            }
            Close(true);
        } else {
            Open();
        }
        return;
    }
    if (m_dropped && vk == VK_RETURN) {
        if (const auto list = List()) {
            list->ChooseHighlighted();
        }
        Close(true);
    } else if (m_dropped && vk == VK_ESCAPE) {
        Close(false);
    } else if (vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT ||
               (!m_edit && (vk == VK_HOME || vk == VK_END))) {
        ToList(WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
    }
}

void ComboBoxControl::SelectionShown() {
    if (m_edit) {
        const std::string text = SelectedItem();
        // m_settingEdit marks the text as set by code, so the EN_CHANGE and EN_UPDATE it causes
        // are not reported to the parent as user edits. All the text is then selected.
        m_settingEdit = true;
        SetWindowTextA(m_edit, text.c_str());
        m_settingEdit = false;
        SendMessageA(m_edit, EM_SETSEL, 0, -1);
    }
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ComboBoxControl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const HWND from = HwndFromParam(lParam);
    const WORD code = HIWORD(wParam);
    // The shown text is updated before CBN_SELCHANGE, so a parent reading the text in its handler
    // sees the new item.
    if (from == m_list && code == LBN_SELCHANGE) {
        SelectionShown();
        NotifyParent(m_hwnd, CBN_SELCHANGE);
    } else if (from == m_edit && m_edit) {
        switch (code) {
        case EN_CHANGE:
            if (!m_settingEdit) {
                NotifyParent(m_hwnd, CBN_EDITCHANGE);
            }
            break;
        case EN_UPDATE:
            if (!m_settingEdit) {
                NotifyParent(m_hwnd, CBN_EDITUPDATE);
            }
            break;
        case EN_SETFOCUS:
            FocusIn();
            break;
        case EN_KILLFOCUS:
            // GetFocus names the window receiving focus, so FocusOut can ignore a move to the
            // combo box itself.
            FocusOut(GetFocus());
            break;
        default:
            break;
        }
    }
}

void ComboBoxControl::FocusIn() {
    // Repeated calls while already focused do nothing, so CBN_SETFOCUS is sent once per focus
    // gain.
    if (m_focused) {
        return;
    }
    m_focused = true;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NotifyParent(m_hwnd, CBN_SETFOCUS);
}

// The focus moving between the combo box and its edit is no loss.
void ComboBoxControl::FocusOut(HWND newFocus) {
    if (!m_focused || (newFocus && (newFocus == m_hwnd || newFocus == m_edit))) {
        return;
    }
    m_focused = false;
    // Losing focus cancels any open drop-down. Close notifies the parent, which may destroy the
    // combo box, hence the m_dead check.
    Close(false);
    if (m_dead) {
        return;
    }
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NotifyParent(m_hwnd, CBN_KILLFOCUS);
}

std::string ComboBoxControl::SelectedItem() const {
    const LRESULT sel = ToList(LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL is negative when nothing is selected; the length query is then skipped and the
    // result is empty.
    const LRESULT length = sel < 0 ? 0 : ToList(LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0);
    if (length <= 0) {
        return {};
    }
    // One extra byte holds the terminator that LB_GETTEXT writes and is trimmed afterwards. A
    // length of 5 allocates 6 bytes and ends as a 5-character string.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ToList(LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

LRESULT ComboBoxControl::SelectedText(WPARAM size, char* buffer) const {
    const std::string text = SelectedItem();
    // A null buffer or zero size asks only for the length, which WM_GETTEXTLENGTH relies on.
    // Otherwise the copy is bounded by size through CopyUtf8ToBuffer, and its result is returned.
    if (!buffer || size == 0) {
        return static_cast<LRESULT>(text.size());
    }
    return static_cast<LRESULT>(base::CopyUtf8ToBuffer(text, buffer, size));
}

void ComboBoxControl::Paint() {
    const ControlPaint paint(m_hwnd, m_font);
    if (!paint.Valid()) {
        return;
    }
    const HDC hdc = paint.Dc();
    // Getting the brush sends WM_CTLCOLORLISTBOX to the parent, whose handler may destroy the
    // combo box, hence the check right after.
    const HBRUSH brush = ControlColorBrush(m_hwnd, hdc, WM_CTLCOLORLISTBOX);
    if (m_dead) {
        return;
    }
    const bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    RECT client = paint.Client();
    FillRect(hdc, &client, brush);
    DrawEdge(hdc, &client, EDGE_SUNKEN, BF_RECT);
    RECT button = ButtonRect();
    DrawFrameControl(hdc, &button, DFC_SCROLL,
                     DFCS_SCROLLCOMBOBOX | (m_dropped ? DFCS_PUSHED : 0) |
                         (enabled ? 0 : DFCS_INACTIVE));
    // With an edit child, only the frame and button are drawn here; the edit paints the field
    // itself.
    if (m_edit) {
        return;
    }
    RECT field = FieldRect();
    // The field is highlighted only when the box is focused, closed and enabled; while the list is
    // dropped, the list shows the selection instead.
    const bool highlighted = m_focused && !m_dropped && enabled;
    if (highlighted) {
        FillRect(hdc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
    } else if (!enabled) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    const std::string text = SelectedItem();
    RECT cell = field;
    cell.left += kTextMargin;
    DrawTextA(hdc, text.data(), static_cast<int>(text.size()), &cell,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (highlighted) {
        DrawFocusRect(hdc, &field);
    }
}

LRESULT ComboBoxControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCCREATE:
        // Scroll bars belong to the dropped list, which scrolls anyway: on the closed box one
        // would cover the drop button and take its clicks.
        SetWindowLongA(m_hwnd, GWL_STYLE,
                       GetWindowLongA(m_hwnd, GWL_STYLE) &
                           ~static_cast<LONG>(WS_VSCROLL | WS_HSCROLL));
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_CREATE:
        OnCreate(*reinterpret_cast<const CREATESTRUCTA*>(lParam));
        return 0;
    case WM_DESTROY:
        // The list popup is destroyed here while m_list still names it; IsWindow skips it if it is
        // already gone.
        if (m_list && IsWindow(m_list)) {
            DestroyWindow(m_list);
        }
        return 0;
    case WM_NCDESTROY:
        // This is the last message the window gets. m_dead tells any code resuming after a parent
        // notification that the window is gone.
        m_dead = true;
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_WINDOWPOSCHANGING: {
        auto& pos = *reinterpret_cast<WINDOWPOS*>(lParam);
        if (!(pos.flags & SWP_NOSIZE)) {
            // Any resize keeps the closed height, whatever cy was asked for; the dropped list is a
            // separate window, so the box itself stays at its closed height.
            pos.cy = ClosedHeight();
        }
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
    case WM_SIZE:
        if (m_edit) {
            const RECT field = FieldRect();
            SetWindowPos(m_edit, {}, field.left, field.top, field.right - field.left,
                         field.bottom - field.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_SETFONT:
        m_font.Set(HfontFromParam(static_cast<intptr_t>(wParam)));
        MeasureFont();
        // The children get the font with redraw off. ApplyHeight then resizes for the new height
        // and invalidates once.
        ToList(WM_SETFONT, wParam, FALSE);
        if (m_edit) {
            SendMessageA(m_edit, WM_SETFONT, wParam, FALSE);
        }
        ApplyHeight();
        return 0;
    case WM_GETFONT:
        return HandleToParam(m_font.Get());
    case WM_ENABLE:
        if (m_edit) {
            EnableWindow(m_edit, wParam ? TRUE : FALSE);
        }
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_SETTEXT:
        if (m_edit) {
            return SendMessageA(m_edit, msg, wParam, lParam);
        } else {
            // Without an edit, the text must match an item exactly, and wParam -1 searches the
            // whole list. On no match the selection is left alone and CB_ERR is returned.
            const LRESULT found = ToList(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
            if (found < 0) {
                return CB_ERR;
            }
            ToList(LB_SETCURSEL, static_cast<WPARAM>(found), 0);
            SelectionShown();
            return TRUE;
        }
    case WM_GETTEXT:
        return m_edit ? SendMessageA(m_edit, msg, wParam, lParam)
                      : SelectedText(wParam, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
        return m_edit ? SendMessageA(m_edit, msg, wParam, lParam) : SelectedText(0, nullptr);
    case WM_GETDLGCODE:
        // While dropped, DLGC_WANTALLKEYS stops the dialog from taking Return and Escape, which
        // then close the list.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (m_dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        // With an edit, focus passes on at once, and FocusIn runs when the edit reports
        // EN_SETFOCUS.
        if (m_edit) {
            SetFocus(m_edit);
        } else {
            FocusIn();
        }
        return 0;
    case WM_KILLFOCUS:
        FocusOut(HwndFromParam(static_cast<intptr_t>(wParam)));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A false result from TakeFocusOnPress drops the click. Otherwise each press or
        // double-click toggles the list.
        if (!TakeFocusOnPress(m_edit ? m_edit : m_hwnd)) {
            return 0;
        }
        if (m_dropped) {
            Close(false);
        } else {
            Open();
        }
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam), false);
        return 0;
    case WM_SYSKEYDOWN:
        // Only Alt+Down and Alt+Up are handled here. Other Alt keys go to DefWindowProcA, so
        // system keys such as Alt+F4 still work.
        if (wParam == VK_DOWN || wParam == VK_UP) {
            OnKeyDown(static_cast<int>(wParam), true);
            return 0;
        }
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_CHAR:
        if (!m_edit) {
            // Without an edit, typed characters go to the list.
            ToList(WM_CHAR, wParam, lParam);
        }
        return 0;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // The list and the edit ask the combo box; its parent answers for them.
        if (const HWND parent = GetParent(m_hwnd)) {
            return SendMessageA(parent, msg, wParam, lParam);
        }
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only add flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case CB_ADDSTRING:
        return ToList(LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING:
        return ToList(LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    // These messages change the list's contents or selection, so the shown text is refreshed after
    // the list answers.
    case CB_SETCURSEL: {
        const UINT listMsg = msg == CB_DELETESTRING   ? LB_DELETESTRING
                             : msg == CB_RESETCONTENT ? LB_RESETCONTENT
                                                      : LB_SETCURSEL;
        const LRESULT result = ToList(listMsg, wParam, lParam);
        SelectionShown();
        return result;
    }
    case CB_GETCOUNT:
        return ToList(LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
        return ToList(LB_GETCURSEL, 0, 0);
    case CB_GETLBTEXT:
        return ToList(LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return ToList(LB_GETTEXTLEN, wParam, lParam);
    case CB_GETITEMDATA:
        return ToList(LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA:
        return ToList(LB_SETITEMDATA, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return ToList(LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SHOWDROPDOWN:
        if (wParam) {
            Open();
        } else {
            Close(false);
        }
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return m_dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) {
            return CB_ERR;
        }
        // The result is in screen coordinates: the combo's window rectangle, widened to the
        // dropped width and extended downward by the list height.
        GetWindowRect(m_hwnd, rect);
        rect->right = rect->left + DroppedWidth();
        rect->bottom += ListHeight();
        return TRUE;
    }
    case CB_SETITEMHEIGHT: {
        const int height = static_cast<int>(lParam);
        // A non-negative wParam sets the list's item height. A negative wParam sets the closed
        // field's height, limited to 1..32767.
        if (static_cast<int>(wParam) >= 0) {
            return ToList(LB_SETITEMHEIGHT, 0, lParam);
        }
        if (height < 1 || height > 32767) {
            return CB_ERR;
        }
        m_fieldHeight = height;
        ApplyHeight();
        return 0;
    }
    case CB_GETITEMHEIGHT:
        return static_cast<int>(wParam) < 0 ? FieldHeight() : ToList(LB_GETITEMHEIGHT, 0, 0);
    case CB_GETDROPPEDWIDTH:
        return DroppedWidth();
    case CB_SETDROPPEDWIDTH:
        // Negative widths become zero, which leaves the list as wide as the box; the effective
        // width is returned.
        m_droppedWidth = std::max(0, static_cast<int>(wParam));
        return DroppedWidth();
    case CB_LIMITTEXT:
        if (m_edit) {
            SendMessageA(m_edit, EM_LIMITTEXT, wParam, 0);
        }
        return TRUE;
    case CB_GETEDITSEL:
        return m_edit ? SendMessageA(m_edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
        if (!m_edit) {
            return CB_ERR;
        }
        // LOWORD and HIWORD hold the start and end, sign-extended so 0xFFFF becomes -1. An lParam
        // of 0xFFFF0000 selects from 0 to the end of the text.
        SendMessageA(m_edit, EM_SETSEL, static_cast<WPARAM>(static_cast<int16_t>(LOWORD(lParam))),
                     static_cast<int16_t>(HIWORD(lParam)));
        return TRUE;
    default:
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
}

LRESULT ComboBoxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return StateWndProc<ComboBoxControl>(hwnd, msg, wParam, lParam);
}

} // namespace win::controls
