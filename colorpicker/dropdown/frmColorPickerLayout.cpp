// The drop-down's geometry, all in pixels: tab sizes from the captions, the window's size from
// the font, and the cells laid out on the cell surface.

#include "colorpicker/dropdown/frmColorPicker.h"

#include "shared/util/FontUtils.h"

#include "platform/base/Rounding.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"
#include "platform/win/gdi/DcGuards.h"

#include <algorithm>
#include <cmath>

namespace huechooser {

using ole::ResumeNext;

namespace {

// Sizes the colour drop-down in pixels and places its parts and cells. RecalculateSize copies the
// form's font into the parts, re-measures the tabs, takes a width from the font's line height and
// the tab widths, resizes the window, and then lays out the current tab through ContainerResized
// and PaletteContainerResized. FormResized sets the shared m_cellSize from the inner width. The
// layouts read that value along with m_tabWidth and m_tabHeight from MeasureTabs. Halves round to
// even.
int Round(double value) {
    return base::RoundHalfEvenToInt32(value);
}

win::RECT Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

} // namespace

// Measures both captions with the hidden auto-sizing label and keeps the larger width and height,
// so both tabs share one size. Without the label the previous sizes stay.
void frmColorPicker::MeasureTabs() {
    if (!m_lblDummy)
        return;
    m_lblDummy->SetAutoSize(true);
    m_lblDummy->SetVisible(false);
    int width = 0;
    int height = 0;
    for (const std::string* caption : {&PaletteTabCaption, &SystemTabCaption}) {
        m_lblDummy->SetCaption(*caption);
        const win::RECT r = m_lblDummy->PixelBounds();
        width = std::max(width, static_cast<int>(r.right - r.left));
        height = std::max(height, static_cast<int>(r.bottom - r.top));
    }
    // Example: a widest caption of 50 pixels and a tallest of 13 give m_tabWidth 70.0 and
    // m_tabHeight 19.5. Round(19.5) is 20, so the palette tab is {0, 0, 70, 20} and the system tab
    // is {70, 0, 140, 20}.
    m_tabWidth = width * 1.4;
    m_tabHeight = height * 1.5;
    m_paletteTabRect = {0, 0, Round(m_tabWidth), Round(m_tabHeight)};
    m_systemTabRect = {Round(m_tabWidth), 0, Round(2 * m_tabWidth), Round(m_tabHeight)};
}

// The cells follow the font: a cell is 1.2 text lines high, and the window is wide enough for
// both tabs.
void frmColorPicker::RecalculateSize() {
    // The form is loaded before its parts are read. Only PictureBox and Label parts have a font to
    // copy; others are skipped.
    LoadForm();
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             m_TabContainer.Get(), m_lblDummy.Get(), m_PaletteContainer.Get()}) {
        ole::Ptr<ole::Font> font;
        if (auto* picture = dynamic_cast<forms::PictureBox*>(control))
            font = picture->Font();
        else if (auto* label = dynamic_cast<forms::Label*>(control))
            font = label->Font();
        if (font)
            shared::CopyFont(*font, *Font());
    }
    MeasureTabs();
    double width = InnerPixelSize().cx;
    if (const win::HFONT font =
            m_resources ? m_resources->GetFont(*Font(), "CurrentFont") : win::HFONT{}) {
        const win::WindowDc dc(m_PaletteContainer->Window());
        if (dc.Get()) {
            const win::SelectedObject selected(dc.Get(), font);
            win::SIZE extent{};
            win::GetTextExtentPoint32A(dc.Get(), "Ag", 2, &extent);
            const double cell = extent.cy * 1.2;
            const double needed = 8 * cell + 10;
            width = 2 * m_tabWidth >= needed ? 2 * m_tabWidth : needed;
        }
    }
    // A window larger than the screen shows nothing more and costs its whole surface: a long tab
    // caption or a huge font is cut to the screen instead of asking for gigabytes.
    width = std::min(width, static_cast<double>(win::GetSystemMetrics(win::SM_CXSCREEN)));
    // Cells come from the clamped width, so a window cut to the screen gets smaller cells.
    // Continuing the example: (163.6 - 10) / 8 = 19.2, and the height is 8 * 19.2 + 19.5 + 10 =
    // 183.1, so the window is set to 164 by 183.
    const double cell = (width - 10) / 8;
    const double height = std::min(8 * cell + m_tabHeight + 10,
                                   static_cast<double>(win::GetSystemMetrics(win::SM_CYSCREEN)));
    win::RECT frame = PixelBounds();
    SetPixelBounds(Bounds(frame.left, frame.top, Round(width), Round(height)));
    RepaintPalette();
    ContainerResized();
}

void frmColorPicker::FormResized() {
    const win::SIZE inner = InnerPixelSize();
    // Cells are whole pixels, and inner widths under 10 give 0 rather than a negative size. An
    // inner width of 164 gives 154 / 8 = 19.
    m_cellSize = std::max(0, static_cast<int>(inner.cx) - 10) / 8;
    if (m_TabContainer)
        m_TabContainer->SetPixelBounds(Bounds(0, 0, inner.cx, inner.cy));
}

void frmColorPicker::TabContainerResized() {
    MeasureTabs();
    if (!m_Container)
        return;
    const win::RECT strip = m_TabContainer->PixelBounds();
    const int tabHeight = Round(m_tabHeight);
    // The container sits 4 pixels inside the strip, below the tabs. A strip 160 by 170 with
    // 20-pixel tabs gives Bounds(4, 24, 152, 142), that is {4, 24, 156, 166}.
    ResumeNext(ole::Skips{ole::ERR_INVALID_PROPERTY_VALUE}, [&] {
        m_Container->SetPixelBounds(Bounds(4, tabHeight + 4, (strip.right - strip.left) - 8,
                                           (strip.bottom - strip.top) - tabHeight - 8));
    });
}

// The system tab scrolls its 25 rows with the bar beside them; the palette fills the container.
// The list stands where the bar does: a switch back by key keeps the bar's value.
void frmColorPicker::ContainerResized() {
    if (!m_Container || !m_PaletteContainer)
        return;
    const win::RECT box = m_Container->PixelBounds();
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (m_eActiveTab == 1) {
        const int bar = win::GetSystemMetrics(win::SM_CXVSCROLL);
        // Example: 19-pixel cells and 25 rows make a 475-pixel list. In a 142-pixel container the
        // bar's Max is 333, SmallChange is one row of 19 and LargeChange is 71. All values are
        // clamped into the int16 range, and the changes are at least 1.
        const int listHeight = Round(kSystemCount * m_cellSize);
        ResumeNext(ole::Skips{ole::ERR_INVALID_PROPERTY_VALUE}, [&] {
            m_PaletteContainer->SetBackColor(ole::Variant(SystemPaletteBackColor));
            const int top = m_VScrollBar ? -m_VScrollBar->GetValue() : 0;
            m_PaletteContainer->SetPixelBounds(Bounds(0, top, width - bar, listHeight));
        });
        ResumeNext(ole::Skips{ole::ERR_INVALID_PROPERTY_VALUE}, [&] {
            m_VScrollBar->SetVisible(true);
            m_VScrollBar->SetPixelBounds(Bounds(width - bar, 0, bar, height));
            m_VScrollBar->SetMin(0);
            m_VScrollBar->SetMax(static_cast<int16_t>(std::clamp(listHeight - height, 0, 32767)));
            m_VScrollBar->SetSmallChange(static_cast<int16_t>(
                std::clamp(Round(listHeight / double(kSystemCount)), 1, 32767)));
            m_VScrollBar->SetLargeChange(
                static_cast<int16_t>(std::clamp(Round(height / 2.0), 1, 32767)));
        });
    } else {
        ResumeNext(ole::Skips{ole::ERR_INVALID_PROPERTY_VALUE}, [&] {
            m_VScrollBar->SetVisible(false);
            m_PaletteContainer->SetBackColor(ole::Variant(PaletteBackColor));
            m_PaletteContainer->SetPixelBounds(Bounds(0, 0, width, height));
        });
    }
    PaletteContainerResized();
}

void frmColorPicker::PaletteContainerResized() {
    if (!m_PaletteContainer)
        return;
    win::RECT client{};
    win::GetClientRect(m_PaletteContainer->Window(), &client);
    const double s = m_cellSize;
    if (m_eActiveTab == 1) {
        double y = 0;
        for (ColorCell& row : m_system) {
            row.rect = {0, Round(y), client.right, Round(y + s)};
            y += s;
        }
        return;
    }
    // The palette is a grid 8 cells wide, centred in the client area. A client 160 wide with s =
    // 19 gives x0 = 4; a client narrower than 152 gives a negative origin.
    const double x0 = Round((client.right - 8 * s) / 2);
    const double y0 = Round((client.bottom - 8 * s) / 2);
    double x = x0;
    double y = y0;
    int column = 0;
    // Wraps after 8 cells. Custom cells continue the palette's grid, because column, x and y carry
    // over between the two passes.
    auto place = [&](ColorCell& cell) {
        cell.rect = {Round(x), Round(y), Round(x + s), Round(y + s)};
        x += s;
        if (++column == 8) {
            column = 0;
            x = x0;
            y += s;
        }
    };
    std::for_each(m_palette.begin(), m_palette.end(), place);
    std::for_each(m_custom.begin(), m_custom.end(), place);
}

void frmColorPicker::ScrollChanged() {
    if (!m_PaletteContainer || !m_VScrollBar)
        return;
    // Only the top moves: a bar value of 40 puts it at -40, hiding the list's first 40 pixels.
    win::RECT cells = m_PaletteContainer->PixelBounds();
    const int top = -m_VScrollBar->GetValue();
    m_PaletteContainer->SetPixelBounds(
        {cells.left, top, cells.right, top + (cells.bottom - cells.top)});
}

} // namespace huechooser
