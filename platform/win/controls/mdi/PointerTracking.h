#pragma once

#include "platform/win/WinTypes.h"

#include <functional>
#include <optional>

namespace win::mdi {

// A gesture of the pressed mouse: the modal loop runs with the capture on window, onPointer sees
// every mouse message (wherever it was headed) and says whether the gesture ended; Escape calls
// onCancel and ends it, as does the capture going elsewhere.
void TrackWithCapture(HWND window, const std::function<bool(const MSG&)>& onPointer,
                      const std::function<void()>& onCancel);

// Confines the pointer to a rectangle in screen coordinates while it lives, then gives back the
// confinement it found; none found, none given back, whatever the screen became meanwhile.
class CursorConfinement {
public:
    explicit CursorConfinement(const RECT& screen);
    ~CursorConfinement();
    CursorConfinement(const CursorConfinement&) = delete;
    CursorConfinement& operator=(const CursorConfinement&) = delete;

private:
    std::optional<RECT> m_previous;
};

} // namespace win::mdi
