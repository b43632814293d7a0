#pragma once

#include "platform/win/WinTypes.h"

namespace win::mdi {

// The MDI client's scroll bars. A bar shows while a child that shows (visible, not minimised)
// lies beyond the client area on its axis (none while a child is maximised). Its range is the
// union of those children and the client area in client coordinates, its page the client's size
// and its position always 0: the client area is the view, and scrolling moves those children the
// other way (never while a child is maximised).
//
//   on a bar                 WM_HSCROLL / WM_VSCROLL to the client
//   arrow                    SB_LINEUP / SB_LINEDOWN: a caption's height
//   page area                SB_PAGEUP / SB_PAGEDOWN: the client's size
//   thumb                    SB_THUMBTRACK while dragged, then SB_THUMBPOSITION
//   release                  SB_ENDSCROLL
// The bars keep still while a press on them lasts and are recomputed at SB_ENDSCROLL. A bar the
// pointer rests on stays, inert, until the pointer leaves it: quick clicks on an arrow never
// fall through to a child the scrolling brought under the pointer. Meanwhile a WH_MOUSE hook
// watches the pointer, so that leaving onto any window, one that sets its own pointer too, ends it.
void UpdateScrollBars(HWND client);
// WM_HSCROLL and WM_VSCROLL.
void OnScroll(HWND client, bool vertical, WORD code, int thumbPos);
// WM_SETCURSOR: the pointer is over `over` at hit code `hit`; a bar kept for the pointer goes once
// it has left.
void PointerOver(HWND client, HWND over, int hit);
// WM_NCDESTROY: the client's bars are no longer watched.
void ScrollBarsGone(HWND client);
// Draws the bars into the strips the non-client area keeps for them.
void PaintScrollBars(HWND client);
// WM_NCLBUTTONDOWN on HTHSCROLL or HTVSCROLL.
void ScrollBarPress(HWND client, bool vertical);

} // namespace win::mdi
