/*
 * Answers GetSystemMetrics with fixed pixel sizes for the classic look. The exceptions are the
 * screen size, read from the current display backend, and the scroll-bar size, which
 * detail::SetScrollBarSize sets for all six scroll metrics at once. Unknown indices return 0.
 */
#include "platform/win/system/SystemMetrics.h"

#include "platform/display/Backend.h"
#include "platform/win/WinConstants.h"

namespace win {

namespace {
int g_scrollBarSize = detail::kDefaultScrollBarSize;
} // namespace

// There is no range check: any value, including zero or a negative one, is reported as given.
void detail::SetScrollBarSize(int pixels) {
    g_scrollBarSize = pixels;
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return display::CurrentBackend().ScreenWidth();
    case SM_CYSCREEN:
        return display::CurrentBackend().ScreenHeight();
    // The six scroll-bar widths, heights and thumb sizes always report the same value.
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return g_scrollBarSize;
    case SM_CYCAPTION:
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMINTRACK:
        return 27;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CYMENU:
        return 19;
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}

} // namespace win
