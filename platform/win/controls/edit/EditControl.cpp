/*
 * Implements a single-line edit control: EditWndProc finds or creates the window's EditControl
 * state and passes each message to Handle, which dispatches to the typing, key, mouse, focus,
 * paint and EM_ handlers. The text, caret and selection live in m_text, indexed by code point.
 * Measure caches each caret boundary's pixel offset in m_x, and m_scroll shifts the text left so
 * the caret stays in view. Every change to the text goes through AnnounceChange, which syncs the
 * window text, remeasures and sends EN_UPDATE then EN_CHANGE. Because a parent's handler may
 * destroy the window, m_dead is checked after notifications.
 */
#include "platform/win/controls/edit/EditControl.h"

#include "platform/base/Utf8.h"
#include "platform/win/WinConstants.h"
#include "platform/win/controls/ControlConstants.h"
#include "platform/win/controls/common/ControlColors.h"
#include "platform/win/controls/common/ControlProcs.h"
#include "platform/win/controls/common/ControlStates.h"
#include "platform/win/controls/common/Notify.h"
#include "platform/win/gdi/DcGuards.h"
#include "platform/win/gdi/DeviceContexts.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/input/Capture.h"
#include "platform/win/input/Caret.h"
#include "platform/win/input/Input.h"
#include "platform/win/paint/Paint.h"
#include "platform/win/rect/RectHelpers.h"
#include "platform/win/system/SysColors.h"
#include "platform/win/text/Fonts.h"
#include "platform/win/text/Text.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Lifetime.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Visibility.h"
#include "platform/win/window/WindowLong.h"

#include <algorithm>

namespace win::controls {

namespace {

using EditStates = ControlStates<EditControl>;

// GetKeyState's high bit, which makes the SHORT negative, means the key was down when the current
// message was generated.
bool KeyDown(int vk) {
    return GetKeyState(vk) < 0;
}

} // namespace

bool EditControl::ReadOnly() const {
    return (GetWindowLongA(m_hwnd, GWL_STYLE) & ES_READONLY) != 0;
}

bool EditControl::Enabled() const {
    return IsWindowEnabled(m_hwnd) != FALSE;
}

// Rebuilds m_x so that m_x[i] is the pixel offset of the boundary before code point i, with m_x[0]
// = 0 and m_x.back() the text's width. Without a DC nothing changes, and a failed GetTextMetricsA
// keeps the previous line height.
void EditControl::Measure() {
    const WindowDc dc(m_hwnd);
    const HDC hdc = dc.Get();
    if (!hdc) {
        return;
    }
    {
        const SelectedObject selection(hdc, m_font.Usable());
        TEXTMETRICA metrics;
        if (GetTextMetricsA(hdc, &metrics)) {
            m_lineHeight = metrics.tmHeight;
        }
        const std::string utf8 = m_text.Utf8();
        // The array is resized and zeroed first, so empty text leaves a single 0 entry and an
        // unmeasured tail reads as 0.
        m_x.assign(m_text.Length() + 1, 0);
        if (!utf8.empty()) {
            // One advance for each code point the bytes decode to, whatever the text holds.
            std::vector<int> advances(base::CodePointCount(utf8), 0);
            SIZE size;
            GetTextExtentExPointA(hdc, utf8.data(), static_cast<int>(utf8.size()), 0, nullptr,
                                  advances.data(), &size);
            // The extents are cumulative, so they fill boundaries 1 onward. At most Length() are
            // copied, so m_x keeps exactly Length() + 1 entries even if the two counts differ.
            std::copy_n(advances.begin(), std::min(advances.size(), m_text.Length()),
                        m_x.begin() + 1);
        }
    }
}

// Positions past the end clamp to the last entry, the text's width.
int EditControl::PositionX(size_t position) const {
    return m_x[std::min(position, m_x.size() - 1)];
}

// The caret position nearest to a client x: the boundary whose pixel is closest.
size_t EditControl::PositionAt(int clientX) const {
    const int x = clientX - kMarginX + m_scroll;
    size_t best = 0;
    // Ties keep the earlier boundary. For example, with m_x = {0, 7, 14} and x = 10, the distances
    // are 10, 3 and 4, so boundary 1 wins.
    for (size_t i = 1; i < m_x.size(); ++i) {
        if (std::abs(m_x[i] - x) < std::abs(m_x[best] - x)) {
            best = i;
        }
    }
    return best;
}

// Keeps the caret inside the client area; when the text shrinks, no blank space is left on the
// right while the text is wider than the view.
void EditControl::ScrollToCaret() {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The view width excludes both margins and is at least 1, so the arithmetic below stays
    // defined for a zero-width client.
    const int view = std::max(1, static_cast<int>(client.right) - 2 * kMarginX);
    const int caretX = PositionX(m_text.Caret());
    const int before = m_scroll;
    if (caretX < m_scroll) {
        // Scrolling left leaves the caret a quarter of a view in. With view 100, caret 30 and
        // scroll 50, the new scroll is max(0, 30 - 25) = 5.
        m_scroll = std::max(0, caretX - view / 4);
    } else if (caretX >= m_scroll + view) {
        // Scrolling right puts the caret on the last visible pixel. With view 100 and caret 180,
        // scroll becomes 81.
        m_scroll = caretX - view + 1;
    }
    // The upper bound is the text width minus the view plus 1, so deleting text pulls the scroll
    // back, and text narrower than the view always gets scroll 0.
    m_scroll = std::clamp(m_scroll, 0, std::max(0, m_x.back() - view + 1));
    if (m_scroll != before) {
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
}

void EditControl::PlaceCaret() {
    // The caret exists only between OnSetFocus's CreateCaret and OnKillFocus's DestroyCaret.
    if (m_focused) {
        SetCaretPos(kMarginX + PositionX(m_text.Caret()) - m_scroll, kMarginY);
    }
}

void EditControl::SelectionMoved() {
    ScrollToCaret();
    PlaceCaret();
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

bool EditControl::AnnounceChange() {
    // Default WM_SETTEXT processing stores the text as the window text, so default WM_GETTEXT
    // handling returns what the control shows.
    DefWindowProcA(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.Utf8().c_str()));
    Measure();
    ScrollToCaret();
    PlaceCaret();
    NotifyParent(m_hwnd, EN_UPDATE);
    // EN_UPDATE's handler may have destroyed the window. In that case nothing more is painted or
    // sent, and false tells callers to skip EN_MAXTEXT.
    if (m_dead) {
        return false;
    }
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NotifyParent(m_hwnd, EN_CHANGE);
    return !m_dead;
}

void EditControl::OnChar(char32_t c) {
    if (ReadOnly()) {
        return;
    }
    // Backspace (code 8) deletes the selection, or the code point before the caret. The read-only
    // check above blocks it too.
    if (c == 8) {
        if (m_text.DeleteBackward()) {
            AnnounceChange();
        }
        return;
    }
    // Enter, Esc, Tab and other control characters type nothing in a single-line edit.
    if (c < 32 || c == 127) {
        return;
    }
    const std::u32string insert(1, c);
    // The code point replaces any selection. At the length limit the insert is cut, and EN_MAXTEXT
    // follows the change notifications only if the window survived them.
    const EditText::Edit edit = m_text.ReplaceSelection(insert);
    if (edit.changed && !AnnounceChange()) {
        return;
    }
    if (edit.truncated) {
        NotifyParent(m_hwnd, EN_MAXTEXT);
    }
}

void EditControl::OnKeyDown(int vk) {
    const bool shift = KeyDown(VK_SHIFT);
    const bool control = KeyDown(VK_CONTROL);
    const size_t caret = m_text.Caret();
    switch (vk) {
    case VK_LEFT:
        if (control) {
            // Ctrl+Left skips spaces to the left of the caret, then goes to the start of the word
            // there. If no word character precedes that point, it steps back one. For example, in
            // "a.b" with the caret at 2, WordStart(2) is 2, so the caret goes to 1.
            size_t p = caret;
            while (p > 0 && m_text.Text()[p - 1] == U' ') {
                --p;
            }
            m_text.MoveCaret(m_text.WordStart(p) == p && p > 0 ? p - 1 : m_text.WordStart(p),
                             shift);
        } else if (m_text.HasSelection() && !shift) {
            m_text.MoveCaret(m_text.SelectionStart(), false);
        } else {
            m_text.MoveCaret(caret > 0 ? caret - 1 : 0, shift);
        }
        break;
    case VK_RIGHT:
        if (control) {
            // Ctrl+Right goes to the end of the word at the caret, or one step forward if no word
            // character is there, then past any spaces. For example, "ab  cd" from 0 goes to 2,
            // then 4.
            size_t p = m_text.WordEnd(caret);
            if (p == caret && p < m_text.Length()) {
                ++p;
            }
            while (p < m_text.Length() && m_text.Text()[p] == U' ') {
                ++p;
            }
            m_text.MoveCaret(p, shift);
        } else if (m_text.HasSelection() && !shift) {
            m_text.MoveCaret(m_text.SelectionEnd(), false);
        } else {
            // MoveCaret clamps, so Right at the end stays put.
            m_text.MoveCaret(caret + 1, shift);
        }
        break;
    case VK_HOME:
        m_text.MoveCaret(0, shift);
        break;
    case VK_END:
        m_text.MoveCaret(m_text.Length(), shift);
        break;
    case VK_DELETE:
        // Delete returns without SelectionMoved because AnnounceChange already scrolls and places
        // the caret. Keys not listed change nothing.
        if (!ReadOnly() && m_text.DeleteForward()) {
            AnnounceChange();
        }
        return;
    default:
        return;
    }
    SelectionMoved();
}

void EditControl::OnMouseDown(POINT pt, bool shift, bool doubleClick) {
    if (GetFocus() != m_hwnd) {
        // SetFocus sends focus messages whose notifications may destroy this window, so the state
        // is checked before touching the text.
        SetFocus(m_hwnd);
        if (m_dead) {
            return;
        }
    }
    const size_t position = PositionAt(pt.x);
    if (doubleClick) {
        // A double-click selects the word around the point, with the anchor at its start and the
        // caret at its end.
        m_text.Select(m_text.WordStart(position), m_text.WordEnd(position));
    } else {
        m_text.MoveCaret(position, shift);
    }
    m_dragging = true;
    // Capture keeps mouse moves coming while dragging outside the window, until button-up or a
    // capture change ends the drag.
    SetCapture(m_hwnd);
    SelectionMoved();
}

void EditControl::OnMouseMove(POINT pt) {
    if (!m_dragging) {
        return;
    }
    // Only the x coordinate matters on a single line. Each move extends the selection from the
    // anchor set at mouse-down.
    m_text.MoveCaret(PositionAt(pt.x), true);
    SelectionMoved();
}

void EditControl::OnSetFocus() {
    m_focused = true;
    // The caret is created 1 pixel wide and one line tall, then placed before it is shown. The
    // repaint is needed because the selection is drawn only while focused.
    CreateCaret(m_hwnd, {}, 1, m_lineHeight);
    PlaceCaret();
    ShowCaret(m_hwnd);
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NotifyParent(m_hwnd, EN_SETFOCUS);
}

void EditControl::OnKillFocus() {
    m_focused = false;
    m_dragging = false;
    DestroyCaret();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NotifyParent(m_hwnd, EN_KILLFOCUS);
}

LRESULT EditControl::OnSetText(LPCSTR text) {
    const std::string before = m_text.Utf8();
    const std::string after = text ? text : "";
    // SetUtf8 resets caret, anchor and scroll even when the text is unchanged.
    m_text.SetUtf8(after);
    m_scroll = 0;
    // Identical text still refreshes the window text and redraws, but sends no EN_UPDATE or
    // EN_CHANGE.
    if (before == after) {
        DefWindowProcA(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(after.c_str()));
        SelectionMoved();
        return TRUE;
    }
    AnnounceChange();
    return TRUE;
}

LRESULT EditControl::GetSel(WPARAM wParam, LPARAM lParam) const {
    // Positions count code points. The pointers receive the full values, while the packed result,
    // with start in the low word, is -1 once either exceeds 16 bits.
    const auto start = static_cast<DWORD>(m_text.SelectionStart());
    const auto end = static_cast<DWORD>(m_text.SelectionEnd());
    if (wParam) {
        *reinterpret_cast<DWORD*>(wParam) = start;
    }
    if (lParam) {
        *reinterpret_cast<DWORD*>(lParam) = end;
    }
    return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELRESULT(start, end);
}

// -1 as start deselects (the caret stays); -1 as end means the end of the text. The caret goes
// to the end position.
void EditControl::SetSel(LPARAM start, LPARAM end) {
    if (start < 0) {
        m_text.MoveCaret(m_text.Caret(), false);
    } else {
        const size_t length = m_text.Length();
        const size_t to = end < 0 ? length : static_cast<size_t>(end);
        // Select makes start the anchor and clamps both ends to the text, so start greater than
        // end gives a backward selection with the caret at end.
        m_text.Select(static_cast<size_t>(start), to);
    }
    SelectionMoved();
}

// Programmatic replacement works on read-only edits too and is announced like typing.
void EditControl::ReplaceSel(LPCSTR text) {
    const EditText::Edit edit = m_text.ReplaceSelection(DecodeText(text ? text : ""));
    if (edit.changed && !AnnounceChange()) {
        return;
    }
    if (edit.truncated) {
        NotifyParent(m_hwnd, EN_MAXTEXT);
    }
    // Without a change AnnounceChange is not called, so the scroll, caret and redraw are updated
    // here instead.
    if (!edit.changed) {
        SelectionMoved();
    }
}

void EditControl::Paint() {
    const PaintDc paint(m_hwnd);
    const HDC hdc = paint.Get();
    if (!hdc) {
        return;
    }
    {
        const SavedDc saved(hdc);
        if (const HFONT font = m_font.Usable()) {
            SelectObject(hdc, font);
        }
        // Read-only or disabled edits take the brush for WM_CTLCOLORSTATIC instead of
        // WM_CTLCOLOREDIT.
        const bool editable = !ReadOnly() && Enabled();
        const HBRUSH brush =
            ControlColorBrush(m_hwnd, hdc, editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
        RECT client;
        GetClientRect(m_hwnd, &client);
        FillRect(hdc, &client, brush);
        if (!Enabled()) {
            SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        }

        const std::u32string& text = m_text.Text();
        // Each run is encoded back to UTF-8 and drawn at its measured boundary less the scroll.
        // Opaque runs fill only their own cell clipped to the client area.
        const auto drawRun = [&](size_t from, size_t to, UINT options) {
            if (from >= to) {
                return;
            }
            const std::string run = EncodeText(std::u32string_view(text).substr(from, to - from));
            const int x = kMarginX + PositionX(from) - m_scroll;
            RECT cell{x, kMarginY, kMarginX + PositionX(to) - m_scroll, kMarginY + m_lineHeight};
            IntersectRect(&cell, &cell, &client);
            ExtTextOutA(hdc, x, kMarginY, options | ETO_CLIPPED,
                        options & ETO_OPAQUE ? &cell : &client, run.data(),
                        static_cast<UINT>(run.size()), nullptr);
        };

        const bool showSelection = m_focused && m_text.HasSelection();
        // Without focus or a selection, start and end both equal the length, so the text draws as
        // one run.
        const size_t start = showSelection ? m_text.SelectionStart() : text.size();
        const size_t end = showSelection ? m_text.SelectionEnd() : text.size();
        drawRun(0, start, 0);
        if (showSelection) {
            // The nested SavedDc restores the normal colours after the highlighted run.
            const SavedDc highlight(hdc);
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
            SetBkMode(hdc, OPAQUE);
            drawRun(start, end, ETO_OPAQUE);
        }
        drawRun(end, text.size(), 0);
    }
}

LRESULT EditControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCCREATE: {
        // Default processing runs first, then the initial text comes from the creation name (empty
        // when absent) and is measured.
        const LRESULT result = DefWindowProcA(m_hwnd, msg, wParam, lParam);
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        m_text.SetUtf8(cs && cs->lpszName ? cs->lpszName : "");
        Measure();
        return result;
    }
    case WM_NCDESTROY:
        // The object stays alive after Erase through EditWndProc's local shared_ptr, so m_dead
        // makes code that is still running stop.
        m_dead = true;
        EditStates::Erase(m_hwnd);
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_SETFONT:
        m_font.Set(HfontFromParam(static_cast<intptr_t>(wParam)));
        Measure();
        if (m_focused) {
            // The caret is recreated because the new font may change the line height.
            CreateCaret(m_hwnd, {}, 1, m_lineHeight);
            ShowCaret(m_hwnd);
        }
        ScrollToCaret();
        PlaceCaret();
        // The low word of lParam is the redraw flag.
        if (LOWORD(static_cast<uint64_t>(lParam))) {
            InvalidateRect(m_hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return HandleToParam(m_font.Get());
    case WM_SETTEXT:
        return OnSetText(reinterpret_cast<LPCSTR>(lParam));
    case WM_GETDLGCODE:
        // Tab and Enter are not requested, so a dialog keeps them for navigation and default
        // buttons.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_CHAR:
        OnChar(TypedChar(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnMouseDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0,
                    msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        if (m_dragging) {
            m_dragging = false;
            if (GetCapture() == m_hwnd) {
                ReleaseCapture();
            }
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Losing capture to another window ends the drag without a button-up.
        m_dragging = false;
        return 0;
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus();
        return 0;
    case WM_ERASEBKGND:
        return 1; // WM_PAINT fills with the parent's brush
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        ScrollToCaret();
        PlaceCaret();
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_ENABLE:
    case WM_STYLECHANGED:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case EM_GETSEL:
        return GetSel(wParam, lParam);
    case EM_SETSEL:
        // Narrowing to int32_t turns a -1 passed in either parameter into a negative value, which
        // SetSel treats specially.
        SetSel(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
        return 0;
    case EM_REPLACESEL:
        ReplaceSel(reinterpret_cast<LPCSTR>(lParam));
        return 0;
    case EM_LIMITTEXT:
        m_text.SetLimit(static_cast<size_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(m_text.Limit());
    case EM_SETREADONLY: {
        const LONG_PTR style = GetWindowLongA(m_hwnd, GWL_STYLE);
        SetWindowLongA(m_hwnd, GWL_STYLE,
                       wParam ? (style | ES_READONLY) : (style & ~LONG_PTR{ES_READONLY}));
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return TRUE;
    }
    default:
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
}

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<EditControl> state =
        msg == WM_NCCREATE ? EditStates::Create(hwnd) : EditStates::Find(hwnd);
    if (!state) {
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return state->Handle(msg, wParam, lParam);
}

} // namespace win::controls
