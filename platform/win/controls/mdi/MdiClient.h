#pragma once

#include "platform/win/controls/mdi/Mdi.h"

namespace win::mdi {

// The state of one MDI client window, made at its WM_NCCREATE and dropped after its
// WM_NCDESTROY: which of its children is active.
class MdiClient {
public:
    explicit MdiClient(HWND hwnd) : m_hwnd(hwnd) {}

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    // Null when no child is active or the active one has left the client.
    HWND ActiveChild() const;

private:
    void Activate(HWND child);
    HWND Create(const MDICREATESTRUCTA& create);
    void Destroy(HWND child);

    HWND m_hwnd;
    HWND m_active;
};

// The active child of client; null when client is no MDI client.
HWND ActiveChildOf(HWND client);

} // namespace win::mdi
