/*
 * Implements the tooltip control's window procedure, with one TooltipControl state per window
 * created at WM_NCCREATE and erased at WM_NCDESTROY; Handle answers the TTM_ messages and the
 * window's own messages. Pointer messages from the tools' windows reach OnMouse through
 * TTM_RELAYEVENT or Observe and move a phase from Idle to Waiting, then to Shown, and on to Popped
 * or back to Idle. Three timers drive it: the show timer calls Show, the autopop timer hides the
 * tip, and the leave timer polls whether the pointer still rests on the tool. The TTN_SHOW and
 * TTN_POP notifications can call back into the control or destroy it, so m_dead and the phase are
 * checked again after each one.
 */
#include "platform/win/controls/tooltip/TooltipControl.h"
#include "platform/base/Utf8.h"
#include "platform/win/input/InputRouter.h"

#include "platform/win/WinConstants.h"
#include "platform/win/controls/common/ControlProcs.h"
#include "platform/win/controls/common/ControlStates.h"
#include "platform/win/controls/common/Notify.h"
#include "platform/win/controls/tooltip/TooltipRelay.h"
#include "platform/win/gdi/DcGuards.h"
#include "platform/win/icon/Icons.h"
#include "platform/win/input/Input.h"
#include "platform/win/paint/Paint.h"
#include "platform/win/rect/RectHelpers.h"
#include "platform/win/system/SysColors.h"
#include "platform/win/system/SystemMetrics.h"
#include "platform/win/timer/Timers.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Tree.h"
#include "platform/win/window/Visibility.h"
#include "platform/win/window/WindowLong.h"

#include <algorithm>

namespace win::controls {

namespace {

using TooltipStates = ControlStates<TooltipControl>;

// The cursor's tip sits this far below the pointer.
constexpr int kCursorOffset = 16;

// Maps TTM_SETTITLEA's icon code to a system icon id; every other code, TTI_NONE among them, gives
// 0.
int TitleIconId(WPARAM icon) {
    switch (icon) {
    case TTI_INFO:
        return IDI_INFORMATION;
    case TTI_WARNING:
        return IDI_WARNING;
    case TTI_ERROR:
        return IDI_ERROR;
    default:
        return 0;
    }
}

} // namespace

// An unset colour is read from the system on each call, so it follows changes to the system's info
// colours.
COLORREF TooltipControl::BackColor() const {
    return m_backColor.value_or(GetSysColor(COLOR_INFOBK));
}

COLORREF TooltipControl::TextColor() const {
    return m_textColor.value_or(GetSysColor(COLOR_INFOTEXT));
}

// Gathers everything that measuring and painting need into one TipLook, so WindowSize and Paint
// lay out the same tip; TTS_NOPREFIX is read from the current style on each call.
TipLook TooltipControl::Look(const Tool& tool, bool balloon) const {
    TipLook look;
    look.text = tool.text;
    look.title = m_title;
    look.iconId = TitleIconId(m_titleIcon);
    look.back = BackColor();
    look.ink = TextColor();
    look.font = m_font.Usable();
    look.margin = m_margin;
    look.balloon = balloon;
    look.noPrefix = (GetWindowLongA(m_hwnd, GWL_STYLE) & TTS_NOPREFIX) != 0;
    return look;
}

// Without a DC the size is 0 by 0, and Show and TTM_UPDATETIPTEXTA then size the window to that.
SIZE TooltipControl::WindowSize(const Tool& tool, bool balloon) const {
    const WindowDc dc(m_hwnd);
    if (!dc.Get()) {
        return {};
    }
    return MeasureTip(dc.Get(), Look(tool, balloon)).WindowSize();
}

void TooltipControl::SetDelay(WPARAM kind, LPARAM value) {
    // LOWORD is unsigned: MAKELONG(-1, 0) asks for 65535 ms; only -1 as a whole means default.
    const bool reset = static_cast<uint32_t>(value) == 0xFFFFFFFFu;
    // Only the low word counts: 0x00010064 gives 100 ms.
    const UINT ms = LOWORD(static_cast<uint64_t>(value));
    switch (kind) {
    // Automatic sets all three delays from one number in the defaults' proportions: 500 gives
    // initial 500, reshow 100 and autopop 5000.
    case TTDT_AUTOMATIC:
        m_initial = reset ? kDefaultInitial : ms;
        m_reshow = reset ? kDefaultReshow : ms / 5;
        m_autopop = reset ? kDefaultAutopop : ms * 10;
        break;
    case TTDT_RESHOW:
        m_reshow = reset ? kDefaultReshow : ms;
        break;
    case TTDT_AUTOPOP:
        m_autopop = reset ? kDefaultAutopop : ms;
        break;
    case TTDT_INITIAL:
        m_initial = reset ? kDefaultInitial : ms;
        break;
    default:
        break;
    }
}

// Every kind other than reshow and autopop, TTDT_AUTOMATIC included, reports the initial delay.
LRESULT TooltipControl::GetDelay(WPARAM kind) const {
    switch (kind) {
    case TTDT_RESHOW:
        return m_reshow;
    case TTDT_AUTOPOP:
        return m_autopop;
    default:
        return m_initial;
    }
}

// Messages to the tooltip window itself, and every message after WM_NCDESTROY, are ignored here.
void TooltipControl::Observe(HWND window, UINT msg, LPARAM lParam) {
    if (m_dead || window == m_hwnd) {
        return;
    }
    // A watched tool window's messages take the same path as relayed ones; on any other window
    // only a move or a press ends the current tool.
    if (m_tools.Watches(window)) {
        OnMouse(window, msg, lParam);
    } else if (m_current &&
               (msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE || detail::IsButtonPress(msg))) {
        // The pointer is over some other window: it has left the tool.
        Leave();
    }
}

// Only the current tool's window matters: its loss ends the wait or the tip at once, with no wait
// for the leave timer.
void TooltipControl::ToolWindowGone(HWND window) {
    if (!m_dead && m_current && m_current->hwnd == window) {
        Leave();
    }
}

// While deactivated by TTM_ACTIVATE, pointer input changes no state.
void TooltipControl::OnMouse(HWND window, UINT msg, LPARAM lParam) {
    if (!m_active) {
        return;
    }
    // A press cancels the tip for this tool: a shown tip is hidden, a pending show is stopped, and
    // both become Popped with m_current kept, so later moves on the same tool return early below
    // and never restart it.
    if (detail::IsButtonPress(msg)) {
        if (m_phase == Phase::Shown) {
            Hide(Phase::Popped);
        } else if (m_phase == Phase::Waiting) {
            KillTimer(m_hwnd, kShowTimer);
            m_phase = Phase::Popped;
        }
        return;
    }
    // A non-client move means the pointer is on the window's frame, outside every tool, which are
    // looked up in client coordinates.
    if (msg == WM_NCMOUSEMOVE) {
        Leave();
        return;
    }
    if (msg != WM_MOUSEMOVE) {
        return;
    }
    // WM_MOUSEMOVE carries client coordinates of window, so the lookup is in that window's client
    // space.
    const Tool* tool = m_tools.FindAt(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    if (!tool) {
        Leave();
        return;
    }
    const ToolKey key{tool->hwnd, tool->id};
    // Staying on the current tool changes nothing in any phase, so there is no second TTN_SHOW and
    // no fresh wait after a Popped.
    if (m_current && *m_current == key) {
        return;
    }
    // Moving straight from a shown tip to another tool waits only the reshow delay, with the
    // defaults 100 ms instead of 500; Hide sends TTN_POP, which may destroy the control.
    const bool wasShown = m_phase == Phase::Shown;
    if (wasShown) {
        Hide(Phase::Idle);
        if (m_dead) {
            return;
        }
    }
    m_current = key;
    m_phase = Phase::Waiting;
    SetTimer(m_hwnd, kShowTimer, wasShown ? m_reshow : m_initial, nullptr);
}

// Ends everything about the current tool: the pending show, the shown tip with its TTN_POP, and
// the key itself, so the next tool entered waits the full initial delay.
void TooltipControl::Leave() {
    KillTimer(m_hwnd, kShowTimer);
    if (m_phase == Phase::Shown) {
        Hide(Phase::Idle);
    }
    m_phase = Phase::Idle;
    m_current.reset();
}

// Asks where the pointer really is rather than trusting relayed messages: false with no current
// tool, when another window lies under the pointer (one covering the tool included), or when the
// point falls outside the tool in client coordinates.
bool TooltipControl::PointerOnCurrentTool() {
    const Tool* tool = m_current ? m_tools.Find(*m_current) : nullptr;
    if (!tool) {
        return false;
    }
    POINT cursor;
    GetCursorPos(&cursor);
    const HWND window = tool->Window();
    if (WindowFromPoint(cursor) != window) {
        return false;
    }
    ScreenToClient(window, &cursor);
    return tool->Covers(window, cursor);
}

// When not shown, only the phase changes and nothing is sent. When shown, the phase is set before
// TTN_POP so that a handler calling back sees the tip as gone, the timers stop first, and a
// receiver that destroys the control leaves the window untouched afterwards.
void TooltipControl::Hide(Phase next) {
    if (m_phase != Phase::Shown) {
        m_phase = next;
        return;
    }
    m_phase = next;
    KillTimer(m_hwnd, kAutopopTimer);
    KillTimer(m_hwnd, kLeaveTimer);
    if (m_current) {
        SendNotify(m_current->hwnd, m_hwnd, m_current->id, TTN_POP);
        if (m_dead) {
            return;
        }
    }
    ShowWindow(m_hwnd, SW_HIDE);
}

void TooltipControl::Show() {
    // The show timer is killed first, so each wait shows at most once.
    KillTimer(m_hwnd, kShowTimer);
    if (!PointerOnCurrentTool()) {
        Leave();
        return;
    }
    const Tool* tool = m_current ? m_tools.Find(*m_current) : nullptr;
    // No tip for an inactive control, a missing tool, empty text, or a rectangle tool of zero area
    // (a TTF_IDISHWND tool uses its window's area instead); Popped keeps the same tool from
    // waiting again until the pointer leaves it.
    if (!m_active || !tool || tool->text.empty() ||
        (!(tool->flags & TTF_IDISHWND) && IsRectEmpty(&tool->rect))) {
        m_phase = m_current ? Phase::Popped : Phase::Idle;
        return;
    }
    // The key is copied before SetWindowPos and TTN_SHOW, which can send messages back into this
    // control.
    const ToolKey key = *m_current;
    const bool center = (tool->flags & TTF_CENTERTIP) != 0;
    RECT toolArea = tool->rect;
    // toolArea ends in screen coordinates either way: a window tool's whole window rectangle, or
    // the tool's rect mapped from its window's client space, since MapWindowPoints with a null
    // target maps to the screen.
    if (tool->flags & TTF_IDISHWND) {
        GetWindowRect(tool->Window(), &toolArea);
    } else {
        MapWindowPoints(tool->hwnd, {}, reinterpret_cast<POINT*>(&toolArea), 2);
    }
    // The balloon style is fixed at show time, so Paint and a text update draw the shape measured
    // here even if the style changes while the tip shows.
    m_shownBalloon = (GetWindowLongA(m_hwnd, GWL_STYLE) & TTS_BALLOON) != 0;
    const SIZE size = WindowSize(*tool, m_shownBalloon);
    // Sized before TTN_SHOW, so its receiver already sees the final size.
    SetWindowPos(m_hwnd, {}, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    m_phase = Phase::Shown;
    // A non-zero answer means the receiver placed the window itself.
    const LRESULT placed = SendNotify(key.hwnd, m_hwnd, key.id, TTN_SHOW);
    // The receiver may have destroyed the control or hidden the tip, for instance with TTM_POP,
    // which ends the show here.
    if (m_dead || m_phase != Phase::Shown) {
        return;
    }
    int x = 0;
    int y = 0;
    if (!placed) {
        POINT cursor;
        GetCursorPos(&cursor);
        // A centred tip sits under the middle of the tool (a tool spanning 100 to 300 with a tip
        // 80 wide gives x = 200 - 40 = 160), otherwise at the pointer and 16 pixels lower. A tip
        // that would pass the screen's bottom flips above the tool or pointer, x is clamped into
        // the screen (a 200-wide tip at 1850 on a 1920 screen moves to 1720), and y never goes
        // below 0.
        x = center ? (toolArea.left + toolArea.right) / 2 - size.cx / 2 : cursor.x;
        y = center ? toolArea.bottom : cursor.y + kCursorOffset;
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        if (y + size.cy > screenHeight) {
            y = (center ? toolArea.top : cursor.y) - size.cy;
        }
        x = std::clamp(x, 0, std::max(0, screenWidth - size.cx));
        y = std::max(y, 0);
    }
    // When the receiver placed the window, only the topmost order changes and its position stays.
    SetWindowPos(m_hwnd, HWND_TOPMOST, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | (placed ? SWP_NOMOVE : 0));
    ShowWindow(m_hwnd, SW_SHOWNA);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    // The autopop timer hides the tip after m_autopop; the leave timer repeats every reshow delay,
    // at least 1 ms, until Hide kills it.
    SetTimer(m_hwnd, kAutopopTimer, m_autopop, nullptr);
    SetTimer(m_hwnd, kLeaveTimer, std::max(m_reshow, 1U), nullptr);
}

void TooltipControl::Paint() {
    const PaintDc paint(m_hwnd);
    if (!paint.Get()) {
        return;
    }
    // Nothing is drawn when there is no current tool or it has left the list.
    if (const Tool* tool = m_current ? m_tools.Find(*m_current) : nullptr) {
        RECT client;
        GetClientRect(m_hwnd, &client);
        PaintTip(paint.Get(), Look(*tool, m_shownBalloon), client);
    }
}

LRESULT TooltipControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCCREATE: {
        // Whatever style is asked for, a tooltip is a captionless popup that never activates.
        const auto style = static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE));
        // The low word keeps the class styles such as TTS_NOPREFIX and TTS_BALLOON, and every
        // high-word window style is replaced by WS_POPUP.
        SetWindowLongA(m_hwnd, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | (style & 0xFFFF)));
        const auto exStyle = static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_EXSTYLE));
        SetWindowLongA(m_hwnd, GWL_EXSTYLE,
                       static_cast<LONG_PTR>(exStyle | WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
        // ...and stays hidden until a tip shows, even when created visible.
        reinterpret_cast<CREATESTRUCTA*>(lParam)->style &= ~static_cast<LONG>(WS_VISIBLE);
        EnsureTooltipRelay();
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY:
        // m_dead stops the notify-and-hide paths from touching the window once a notification has
        // destroyed it; the state leaves the registry, but TooltipWndProc's shared_ptr keeps this
        // object alive until Handle returns.
        m_dead = true;
        TooltipStates::Erase(m_hwnd);
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_NCHITTEST: {
        const Tool* tool = m_current ? m_tools.Find(*m_current) : nullptr;
        // TTF_TRANSPARENT lets hits on a shown tip pass to the window beneath it.
        if (m_phase == Phase::Shown && tool && (tool->flags & TTF_TRANSPARENT)) {
            return HTTRANSPARENT;
        }
        return HTCLIENT;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    // A click on the tip itself hides it as Popped, so it stays away while the pointer stays on
    // the tool.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Hide(Phase::Popped);
        return 0;
    case WM_TIMER:
        if (wParam == kShowTimer) {
            Show();
        } else if (wParam == kLeaveTimer) {
            if (!PointerOnCurrentTool()) {
                Leave();
            }
        } else if (wParam == kAutopopTimer) {
            // The autopop timer is killed here as well, because Hide kills timers only while the
            // tip is shown.
            KillTimer(m_hwnd, kAutopopTimer);
            Hide(Phase::Popped);
        }
        return 0;
    case WM_ERASEBKGND:
        // Returning 1 tells the system the background is erased, so nothing is erased before
        // WM_PAINT.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETFONT:
        m_font.Set(HfontFromParam(static_cast<intptr_t>(wParam)));
        // The low word of lParam is the redraw flag.
        if (LOWORD(static_cast<uint64_t>(lParam))) {
            InvalidateRect(m_hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return HandleToParam(m_font.Get());

    case TTM_ACTIVATE:
        // Deactivating ends any tip and pending wait first; after reactivating, nothing shows
        // until the pointer next moves onto a tool.
        if (wParam) {
            m_active = true;
        } else {
            Leave();
            m_active = false;
        }
        return 0;
    case TTM_SETDELAYTIME:
        SetDelay(wParam, lParam);
        return 0;
    case TTM_GETDELAYTIME:
        return GetDelay(wParam);
    case TTM_ADDTOOLA: {
        const auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
        // TRUE only when the info passes validation and the list accepts the tool.
        return ValidToolInfo(info) && m_tools.Add(ToolFromInfo(*info)) ? TRUE : FALSE;
    }
    case TTM_DELTOOLA: {
        const auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
        if (!ValidToolInfo(info)) {
            return 0;
        }
        const ToolKey key{info->hwnd, info->uId};
        // Deleting the current tool leaves it first, so no timer or m_current refers to a removed
        // tool.
        if (m_current && *m_current == key) {
            Leave();
        }
        m_tools.Remove(key);
        return 0;
    }
    case TTM_NEWTOOLRECTA: {
        const auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
        if (!ValidToolInfo(info)) {
            return 0;
        }
        // Only the rectangle changes; an unknown tool is ignored, and a shown tip is neither moved
        // nor resized.
        if (Tool* tool = m_tools.Find({info->hwnd, info->uId})) {
            tool->rect = info->rect;
        }
        return 0;
    }
    case TTM_RELAYEVENT:
        if (const auto* relayed = reinterpret_cast<const MSG*>(lParam)) {
            // Relayed messages go straight to OnMouse, whichever window sent them.
            OnMouse(relayed->hwnd, relayed->message, relayed->lParam);
        }
        return 0;
    case TTM_GETTOOLINFOA: {
        auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
        const Tool* tool = ValidToolInfo(info) ? m_tools.Find({info->hwnd, info->uId}) : nullptr;
        if (!tool) {
            return FALSE;
        }
        FillToolInfo(*tool, *info, kDefaultTextBuffer);
        return TRUE;
    }
    case TTM_SETTOOLINFOA: {
        const auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
        if (ValidToolInfo(info)) {
            if (Tool* tool = m_tools.Find({info->hwnd, info->uId})) {
                *tool = ToolFromInfo(*info);
            }
        }
        return 0;
    }
    case TTM_GETTEXTA: {
        auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
        const Tool* tool = ValidToolInfo(info) ? m_tools.Find({info->hwnd, info->uId}) : nullptr;
        if (!tool || !info->lpszText) {
            return 0;
        }
        // A wParam of 0 takes the caller's buffer to hold kDefaultTextBuffer, 80 bytes.
        return static_cast<LRESULT>(base::CopyUtf8ToBuffer(tool->text, info->lpszText,
                                                           wParam ? wParam : kDefaultTextBuffer));
    }
    case TTM_UPDATETIPTEXTA: {
        const auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
        Tool* tool = ValidToolInfo(info) ? m_tools.Find({info->hwnd, info->uId}) : nullptr;
        if (!tool) {
            return 0;
        }
        // Only the text is taken from the info. A tip shown for this tool is hidden as Popped when
        // the text becomes empty, or else resized where it stands and redrawn.
        tool->text = ToolFromInfo(*info).text;
        if (m_phase == Phase::Shown && m_current && *m_current == ToolKey{tool->hwnd, tool->id}) {
            if (tool->text.empty()) {
                Hide(Phase::Popped);
            } else {
                const SIZE size = WindowSize(*tool, m_shownBalloon);
                SetWindowPos(m_hwnd, {}, 0, 0, size.cx, size.cy,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                InvalidateRect(m_hwnd, nullptr, TRUE);
            }
        }
        return 0;
    }
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(m_tools.Count());
    case TTM_ENUMTOOLSA: {
        auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
        // wParam is an index into the tool list; the info must also pass validation to be filled.
        const Tool* tool = m_tools.At(wParam);
        if (!tool || !ValidToolInfo(info)) {
            return FALSE;
        }
        FillToolInfo(*tool, *info, kDefaultTextBuffer);
        return TRUE;
    }
    case TTM_SETTIPBKCOLOR:
        m_backColor = static_cast<COLORREF>(wParam);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case TTM_SETTIPTEXTCOLOR:
        m_textColor = static_cast<COLORREF>(wParam);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case TTM_GETTIPBKCOLOR:
        return BackColor();
    case TTM_GETTIPTEXTCOLOR:
        return TextColor();
    case TTM_SETMARGIN:
        // A null pointer leaves the margin unchanged.
        if (const auto* margin = reinterpret_cast<const RECT*>(lParam)) {
            m_margin = *margin;
        }
        return 0;
    case TTM_GETMARGIN:
        if (auto* margin = reinterpret_cast<RECT*>(lParam)) {
            *margin = m_margin;
        }
        return 0;
    case TTM_POP:
        Hide(Phase::Popped);
        return 0;
    case TTM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) {
            return FALSE;
        }
        // The current style is read here, not the one fixed when the tip was shown.
        const bool balloon = (GetWindowLongA(m_hwnd, GWL_STYLE) & TTS_BALLOON) != 0;
        // A non-zero wParam grows a text rectangle to the window that would hold it; zero shrinks
        // a window rectangle to its text area.
        if (wParam) {
            TooltipLayout::TextToWindow(*rect, m_margin, balloon);
        } else {
            TooltipLayout::WindowToText(*rect, m_margin, balloon);
        }
        return TRUE;
    }
    case TTM_SETTITLEA: {
        const auto* title = reinterpret_cast<LPCSTR>(lParam);
        // A null title clears it; the icon code is stored as given and mapped only when a tip is
        // laid out.
        m_title = title ? title : "";
        m_titleIcon = wParam;
        return TRUE;
    }
    default:
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
}

LRESULT TooltipWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // State is created only at WM_NCCREATE, so messages before it, or after WM_NCDESTROY has
    // erased it, go to the default procedure; the local shared_ptr keeps the object alive for the
    // whole call.
    std::shared_ptr<TooltipControl> state =
        msg == WM_NCCREATE ? TooltipStates::Create(hwnd) : TooltipStates::Find(hwnd);
    if (!state) {
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return state->Handle(msg, wParam, lParam);
}

} // namespace win::controls
