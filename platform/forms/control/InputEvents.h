#pragma once

#include "platform/forms/scale/ScaleSpace.h"
#include "platform/ole/object/Object.h"
#include "platform/ole/variant/Variant.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <span>
#include <vector>

namespace forms {

// The key and mouse event arguments of every object that raises them - forms, standard controls,
// user controls through their extender, windowless controls - computed in one place.

// Hands an event with its arguments to the object's own raise (by-reference arguments are read
// back from the span afterwards).
using EventRaise = std::function<void(ole::DISPID id, std::span<ole::Variant> args)>;

// The Shift argument: 1 Shift, 2 Ctrl, 4 Alt, from the key state when the message was retrieved.
int16_t ShiftState();

// Mouse X/Y in a coordinate system's units, from a point in its client pixels.
struct MousePoint {
    float x = 0;
    float y = 0;
};
MousePoint MousePointIn(const ScaleSpace& scale, win::POINT clientPt);

// WM_KEYDOWN and WM_KEYUP raise KeyDown/KeyUp(KeyCode byref, Shift), WM_CHAR KeyPress(KeyAscii
// byref) for one 16-bit unit (KeyAsciiUnits). Returns the code the handlers left: 0 swallows the
// key, another value replaces it.
int32_t RaiseKeyEvent(win::UINT msg, win::WPARAM code, const EventRaise& raise);

// KeyAscii holds 16 bits, so a typed character above U+FFFF reaches KeyPress as its two UTF-16
// halves, high first, each raised on its own and each free to be cancelled or replaced; any other
// character as itself.
std::vector<win::WPARAM> KeyAsciiUnits(win::WPARAM typed);
// What enters once the handlers left `left` for a character's units (0 cancels a unit): a high
// and a low half as the one character they make, any other value as itself. A half left without
// its partner enters nothing, so nothing enters that the handlers were not shown or chose.
std::vector<char32_t> EnteredCharacters(std::span<const int32_t> left);

// Mouse messages to MouseDown, MouseMove, MouseUp, Click and DblClick, keeping what a double
// click changes between messages:
//   WM_xBUTTONDOWN   MouseDown(button, Shift, X, Y)
//   WM_xBUTTONUP     MouseUp, then Click for the left button when its press came here and was
//                    no double click, and the release is over the object
//   WM_xBUTTONDBLCLK DblClick for the left button (no MouseDown) - so a double click gives
//                    MouseDown, MouseUp, Click, DblClick, MouseUp
//   WM_MOUSEMOVE     MouseMove(mask of the buttons held, Shift, X, Y); with the left button up,
//                    its press is over (released elsewhere)
// Button values: 1 left, 2 right, 4 middle.
class MouseEvents {
public:
    static bool IsMouseMessage(win::UINT msg);
    static bool IsButtonDown(win::UINT msg);
    static bool IsButtonUp(win::UINT msg);
    static bool IsDoubleClick(win::UINT msg);

    // clickOnUp false raises no Click: the release is not over the object, or the object raises
    // it itself (a button, when pressed).
    void Raise(win::UINT msg, win::WPARAM wParam, MousePoint point, const EventRaise& raise,
               bool clickOnUp = true);
    // The press ended without its release coming here (the capture moved away): a release
    // that still comes raises no Click.
    void AbandonPress() { m_leftPressed = false; }

private:
    bool m_leftPressed = false;
    bool m_suppressClick = false;
};

} // namespace forms
