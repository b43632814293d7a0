#pragma once

#include "platform/win/WinTypes.h"

#include <vector>

namespace win::mdi {

// The frame of an MDI child. No window manager stands between a child and the user, so the
// platform draws its caption buttons and answers the mouse on its frame:
//
//   press on                 WM_NCHITTEST      then
//   the caption              HTCAPTION         WM_SYSCOMMAND SC_MOVE | HTCAPTION: the child
//                                              follows the pointer until the release
//   a side or corner         HTLEFT..          WM_SYSCOMMAND SC_SIZE + WMSZ_ edge (1..8): that
//                            HTBOTTOMRIGHT     edge follows, never under the minimum track size
//   a caption button         HTMINBUTTON,      the button shows pushed while the pointer is on
//                            HTMAXBUTTON,      it; a release on it sends WM_SYSCOMMAND
//                            HTCLOSE           SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE, SC_CLOSE
//   double click, caption                      SC_MAXIMIZE, or SC_RESTORE when maximised
//   double click, elsewhere                    as a press
// Escape during a move or size puts the child back. A maximised child neither moves nor sizes.

// One caption button: its hit code, DFCS_CAPTION part and rectangle in window coordinates.
struct CaptionButton {
    int hit = 0;
    UINT part = 0;
    RECT rect;
    bool enabled = true;
};

// Right to left: close (WS_SYSMENU), then maximise or restore and minimise when either box style
// is given (the one not asked for is drawn inactive).
std::vector<CaptionButton> CaptionButtons(HWND child);

// The default answer refined: caption buttons and the sides and corners of a sizing frame.
int ChildFrameHitTest(HWND child, POINT screen);

// The frame, caption and buttons; pushedHit shows that button pressed.
void PaintChildFrame(HWND child, bool active, int pushedHit = 0);

// WM_NCLBUTTONDOWN and WM_NCLBUTTONDBLCLK; true when the press was the frame's.
bool ChildFrameButtonDown(HWND child, int hit, bool doubleClick);

// SC_MOVE and SC_SIZE: the modal loop that moves or sizes the child with the pointer.
void TrackMoveSize(HWND child, WPARAM command);

} // namespace win::mdi
