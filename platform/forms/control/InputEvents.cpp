/*
 * Turns window messages into the arguments of key and mouse events and hands them to a
 * caller-supplied raise. ButtonOf and ButtonsHeld map a message or its MK_ flags to the 1/2/4
 * button values. ShiftState reads the live key state. RaiseKeyEvent reads back the by-reference
 * code the handlers left. KeyAsciiUnits splits a character above 16 bits into two halves for
 * KeyPress, and EnteredCharacters joins what the handlers left back into characters.
 * MouseEvents::Raise keeps two flags between messages so a Click is raised only for a left press
 * and release that were not a double click.
 */
#include "platform/forms/control/InputEvents.h"

#include "platform/forms/control/ControlIds.h"
#include "platform/ole/dispatch/ArgConvert.h"
#include "platform/win/WinConstants.h"
#include "platform/win/input/Input.h"

namespace forms {

namespace {

// Builds a mask of every button held; with left and middle down, wParam has MK_LBUTTON and
// MK_MBUTTON set and the result is 1 | 4 = 5.
int16_t ButtonsHeld(win::WPARAM wParam) {
    int16_t buttons = 0;
    if (wParam & win::MK_LBUTTON)
        buttons |= 1;
    if (wParam & win::MK_RBUTTON)
        buttons |= 2;
    if (wParam & win::MK_MBUTTON)
        buttons |= 4;
    return buttons;
}

// One button per message, for down, up and double click alike; any other message, such as
// WM_MOUSEMOVE, gives 0.
int16_t ButtonOf(win::UINT msg) {
    switch (msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_LBUTTONDBLCLK:
        return 1;
    case win::WM_RBUTTONDOWN:
    case win::WM_RBUTTONUP:
    case win::WM_RBUTTONDBLCLK:
        return 2;
    case win::WM_MBUTTONDOWN:
    case win::WM_MBUTTONUP:
    case win::WM_MBUTTONDBLCLK:
        return 4;
    default:
        return 0;
    }
}

} // namespace

int16_t ShiftState() {
    int16_t shift = 0;
    // A negative GetKeyState means the key is down, so Shift and Ctrl held together give 1 | 2 =
    // 3.
    if (win::GetKeyState(win::VK_SHIFT) < 0)
        shift |= 1;
    if (win::GetKeyState(win::VK_CONTROL) < 0)
        shift |= 2;
    if (win::GetKeyState(win::VK_MENU) < 0)
        shift |= 4;
    return shift;
}

// Each axis is converted on its own through the scale and then narrowed to float.
MousePoint MousePointIn(const ScaleSpace& scale, win::POINT clientPt) {
    return {static_cast<float>(scale.PositionFromPixels(clientPt.x, Axis::X)),
            static_cast<float>(scale.PositionFromPixels(clientPt.y, Axis::Y))};
}

// Any message other than WM_CHAR and WM_KEYDOWN raises KeyUp. args[0] is read back after the raise
// because handlers may change the code by reference.
int32_t RaiseKeyEvent(win::UINT msg, win::WPARAM code, const EventRaise& raise) {
    if (msg == win::WM_CHAR) {
        // The code is narrowed to 16 bits, so a unit from 0x8000 up reaches the handler as a
        // negative Integer, and UnitOf undoes this.
        ole::Variant args[] = {ole::Variant(static_cast<int16_t>(code))};
        raise(eventid::KeyPress, args);
        return ole::FromVariant<int32_t>(args[0]);
    }
    ole::Variant args[] = {ole::Variant(static_cast<int16_t>(code)), ole::Variant(ShiftState())};
    raise(msg == win::WM_KEYDOWN ? eventid::KeyDown : eventid::KeyUp, args);
    return ole::FromVariant<int32_t>(args[0]);
}

namespace {

constexpr char32_t kFirstBeyond16Bits = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighHalf(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowHalf(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A KeyAscii value as the character or half it names; Integer values from &H8000 up are negative.
char32_t UnitOf(int32_t keyAscii) {
    // Reinterprets a negative value as its 16 bits: -10240 becomes 0xD800.
    return keyAscii < 0 ? static_cast<char32_t>(static_cast<uint16_t>(keyAscii))
                        : static_cast<char32_t>(keyAscii);
}

} // namespace

// Splits a character into high and low halves. For U+1F600 the offset is 0xF600; 0xF600 >> 10 =
// 0x3D gives 0xD83D, and 0xF600 & 0x3FF = 0x200 gives 0xDE00. Values below 0x10000 or above
// 0x10FFFF come back unchanged as one unit.
std::vector<win::WPARAM> KeyAsciiUnits(win::WPARAM typed) {
    if (typed < kFirstBeyond16Bits || typed > kLastCodePoint)
        return {typed};
    const win::WPARAM offset = typed - kFirstBeyond16Bits;
    return {0xD800 + (offset >> 10), 0xDC00 + (offset & 0x3FF)};
}

std::vector<char32_t> EnteredCharacters(std::span<const int32_t> left) {
    std::vector<char32_t> entered;
    for (size_t i = 0; i < left.size(); ++i) {
        const char32_t unit = UnitOf(left[i]);
        // A high half joins only with a low half right after it. [0xD83D, 0xDE00] gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (IsHighHalf(unit) && i + 1 < left.size() && IsLowHalf(UnitOf(left[i + 1]))) {
            entered.push_back(kFirstBeyond16Bits + ((unit - 0xD800) << 10) +
                              (UnitOf(left[i + 1]) - 0xDC00));
            // Skips the low half just consumed.
            ++i;
        } else if (unit != 0 && !IsHighHalf(unit) && !IsLowHalf(unit) && unit <= kLastCodePoint) {
            entered.push_back(unit);
        }
    }
    return entered;
}

bool MouseEvents::IsMouseMessage(win::UINT msg) {
    return msg == win::WM_MOUSEMOVE || IsButtonDown(msg) || IsButtonUp(msg) || IsDoubleClick(msg);
}

bool MouseEvents::IsButtonDown(win::UINT msg) {
    return msg == win::WM_LBUTTONDOWN || msg == win::WM_RBUTTONDOWN || msg == win::WM_MBUTTONDOWN;
}

bool MouseEvents::IsButtonUp(win::UINT msg) {
    return msg == win::WM_LBUTTONUP || msg == win::WM_RBUTTONUP || msg == win::WM_MBUTTONUP;
}

bool MouseEvents::IsDoubleClick(win::UINT msg) {
    return msg == win::WM_LBUTTONDBLCLK || msg == win::WM_RBUTTONDBLCLK ||
           msg == win::WM_MBUTTONDBLCLK;
}

void MouseEvents::Raise(win::UINT msg, win::WPARAM wParam, MousePoint point,
                        const EventRaise& raise, bool clickOnUp) {
    // Shift is read once, so every event raised for this message sees the same key state.
    const int16_t shift = ShiftState();
    const auto raiseMouse = [&](ole::DISPID id, int16_t button) {
        ole::Variant args[] = {ole::Variant(button), ole::Variant(shift), ole::Variant(point.x),
                               ole::Variant(point.y)};
        raise(id, args);
    };
    if (msg == win::WM_MOUSEMOVE) {
        // Moving with the left button up means its press ended somewhere else, so a later left
        // release raises no Click.
        if ((wParam & win::MK_LBUTTON) == 0)
            m_leftPressed = false;
        raiseMouse(eventid::MouseMove, ButtonsHeld(wParam));
    } else if (IsButtonDown(msg)) {
        // Every new press clears a pending double-click suppression. Only the left button's press
        // counts toward Click.
        m_suppressClick = false;
        if (msg == win::WM_LBUTTONDOWN)
            m_leftPressed = true;
        raiseMouse(eventid::MouseDown, ButtonOf(msg));
    } else if (msg == win::WM_LBUTTONDBLCLK) {
        // Suppresses the Click of the release that follows. The press is still marked, so that
        // release clears it.
        m_suppressClick = true;
        m_leftPressed = true;
        raise(eventid::DblClick, {});
    } else if (IsDoubleClick(msg)) {
        // Only the left button has a DblClick: another's second press is a press like the first.
        raiseMouse(eventid::MouseDown, ButtonOf(msg));
    } else if (IsButtonUp(msg)) {
        // Computed before m_leftPressed is cleared. A right or middle release never clicks.
        const bool click = msg == win::WM_LBUTTONUP && m_leftPressed && !m_suppressClick;
        if (msg == win::WM_LBUTTONUP)
            m_leftPressed = false;
        raiseMouse(eventid::MouseUp, ButtonOf(msg));
        if (click && clickOnUp)
            raise(eventid::Click, {});
        // Cleared after every release, of any button.
        m_suppressClick = false;
    }
}

} // namespace forms
