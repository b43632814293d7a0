#pragma once

#include "platform/win/controls/mdi/Mdi.h"

#include <vector>

namespace win::mdi {

// The state of one MDI client window, made at its WM_NCCREATE and dropped after its
// WM_NCDESTROY: which of its children is active.
class MdiClient {
public:
    explicit MdiClient(HWND hwnd) : m_hwnd(hwnd) {}

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    // Null when no child is active or the active one has left the client.
    HWND ActiveChild() const;
    // A child about to be hidden, or just minimised: the next child that shows takes over when it
    // was the active one; with none, no child is active and the frame keeps the focus.
    void ChildStopsShowing(HWND child);
    // A child being destroyed (its WM_DESTROY, however it is destroyed): the same, without a word
    // more to the child.
    void ChildDestroyed(HWND child);
    // A child restored or shown becomes active when no other is.
    void ChildShows(HWND child);

private:
    void Activate(HWND child);
    void FocusFrameInsteadOf(HWND child);
    HWND Create(const MDICREATESTRUCTA& create);
    void Destroy(HWND child);

    HWND m_hwnd;
    HWND m_active;
    // The children whose hide waits on the activation they hand on, innermost last.
    std::vector<HWND> m_leaving;
};

// The active child of client; null when client is no MDI client.
HWND ActiveChildOf(HWND client);
// The client's ChildStopsShowing, ChildDestroyed and ChildShows; nothing when client is no MDI
// client.
void ChildStopsShowing(HWND client, HWND child);
void ChildDestroyed(HWND client, HWND child);
void ChildShows(HWND client, HWND child);

} // namespace win::mdi
