// The column headers: their painting and sort arrow, sorting on a header click with the
// PropertyCompare and CategoryCompare events, the header splitter and AutoFitNameColumn.

#include "propertylist/control/ZAVeravuvuDudu.h"

#include "propertylist/control/GridGeometry.h"
#include "propertylist/control/NameCellLayout.h"
#include "propertylist/control/paint/GridLines.h"
#include "propertylist/control/sort/RowSorter.h"
#include "propertylist/control/sort/SortArrow.h"

#include "shared/util/ColorUtils.h"
#include "shared/util/EditorValue.h"
#include "shared/util/FontUtils.h"

#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

#include <algorithm>

namespace attrgrid {

using grid::ToInt;
using ole::ResumeNext;

namespace {

constexpr win::UINT kCaptionFormat =
    win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE | win::DT_END_ELLIPSIS;
// What the auto-fit leaves free right of a name column that would not fit.
constexpr int32_t kAutoFitMarginPixels = 5;

// The rect starts zeroed, so if GetClientRect fails the caller gets an empty rect rather than
// stale values.
win::RECT ClientRect(win::HWND hwnd) {
    win::RECT rc{};
    win::GetClientRect(hwnd, &rc);
    return rc;
}

} // namespace

// Both header panels get the same pair of handlers. The captured flag alone decides which panel a
// handler serves, so the lambdas carry no panel pointer of their own.
void ZAVeravuvuDudu::ConnectHeaderEvents() {
    using Args = std::span<ole::Variant>;
    auto header = [this](const ole::Ptr<forms::PictureBox>& panel, bool bNameHeader) {
        ole::Ptr<ole::EventSink> sink = ole::EventSink::Create();
        sink->On(forms::eventid::Paint, ChildHandler([bNameHeader](ZAVeravuvuDudu& self, Args) {
                     // The panel is looked up on the control at paint time and checked for being
                     // alive, so a panel that has gone away is never painted.
                     const auto& own = bNameHeader ? self.m_picNameHeader : self.m_picValueHeader;
                     if (own && own->IsAlive())
                         self.PaintHeader(own->Window(), bNameHeader);
                 }))
            .On(forms::eventid::Click, ChildHandler([bNameHeader](ZAVeravuvuDudu& self, Args) {
                    self.SortOnHeader(bNameHeader);
                }));
        ConnectChild(panel, sink);
    };
    // The name header's Paint and Click handlers run with the flag true, and the value header's
    // below run with it false.
    header(m_picNameHeader, true);
    header(m_picValueHeader, false);

    // A double click on the header splitter sizes the name column to its widest visible name.
    ole::Ptr<ole::EventSink> splitter = ole::EventSink::Create();
    splitter->On(CSplitter::SplitterDblClick,
                 ChildHandler([](ZAVeravuvuDudu& self, Args) { self.AutoFitNameColumn(); }));
    ConnectChild(m_HeaderSplitter, splitter);
}

// ---- Painting ----

void ZAVeravuvuDudu::PaintHeader(win::HWND hwnd, bool bNameHeader) {
    // Nothing is painted once released, when headers are hidden, or before the resource manager
    // and font exist.
    if (m_released || m_settings.headers == ksHeadersNone || !m_ResourceMgr || !m_Font)
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    // Errors inside this block are absorbed, so a failure while painting the caption still lets
    // the sort arrow be drawn below.
    ResumeNext(ole::NoErrorExpected, [&] {
        const win::WindowDc dc(hwnd);
        const win::HDC hdc = dc.Get();
        if (!hdc)
            return;
        win::RECT rc = ClientRect(hwnd);
        const win::COLORREF back =
            shared::TranslateColor(static_cast<uint32_t>(m_settings.backColor));
        // A null brush skips the fill but still draws the frame.
        if (const win::HBRUSH brush = m_ResourceMgr->GetBrush(back, "BackColor"))
            win::FillRect(hdc, &rc, brush);
        // The 3D style gets its own frame; every other shown style gets a flat raised edge.
        if (m_settings.headers == ksHeaders3d)
            GridLines(*m_ResourceMgr).Draw3DFrame(hdc, rc, back);
        else
            win::DrawEdge(hdc, &rc, win::EDGE_RAISED, win::BF_RECT | win::BF_FLAT);

        const win::SavedDc saved(hdc);
        win::SetBkMode(hdc, win::TRANSPARENT);
        win::SetTextColor(hdc, shared::TranslateColor(static_cast<uint32_t>(m_settings.foreColor)));
        // The caption occupies the middle half of the header. For a width of 200, quarter is 50
        // and the caption spans 50 to 150; the sum is clamped to 32 bits.
        const double width = static_cast<double>(rc.right) - rc.left;
        const int32_t quarter = ToInt(width / 4);
        win::RECT caption{quarter, rc.top, grid::Clamp32(int64_t{quarter} + ToInt(width / 2)),
                          rc.bottom};
        win::SelectObject(hdc, m_ResourceMgr->GetFont(*m_Font, "TreeFont"));
        const std::string& captionText =
            bNameHeader ? m_settings.nameCaption : m_settings.valueCaption;
        win::DrawTextA(hdc, captionText.c_str(), static_cast<int>(captionText.size()), &caption,
                       kCaptionFormat);
    });
    // This runs after the caption so the arrow sits on top. The arrow always goes on the name
    // header, even when the value header is the one being painted.
    ResumeNext(ole::NoErrorExpected, [&] { DrawSortArrow(); });
}

void ZAVeravuvuDudu::DrawSortArrow() {
    // The arrow appears only while the rows are sorted and headers are shown.
    if (m_released || !m_settings.sorted || m_settings.headers == ksHeadersNone || !m_ResourceMgr ||
        !m_picNameHeader || !m_picNameHeader->IsAlive())
        return;
    const win::HWND hwnd = m_picNameHeader->Window();
    const win::WindowDc dc(hwnd);
    if (!dc.Get())
        return;
    const win::RECT rc = ClientRect(hwnd);
    // The arrow's spot is worked out from the header's width and height.
    const win::POINT at = SortArrow::Position(rc.right - rc.left, rc.bottom - rc.top);
    // The ascending flag picks the arrow's direction. Any other order draws the descending arrow,
    // matching the sort below.
    const SortArrow arrow(dc.Get(), m_settings.sortOrder == ksAscending, *m_ResourceMgr,
                          m_settings.backColor);
    arrow.Draw(dc.Get(), at.x, at.y);
}

// ---- Sorting ----

void ZAVeravuvuDudu::SortOnHeader(bool bNameButtonClicked) {
    // Header clicks do nothing unless sorting on a header click is switched on.
    if (m_released || !m_settings.sortOnHeaderClick)
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    // The order flips only when the rows are already sorted. From an unsorted state with ascending
    // order, the first click sorts ascending and the second sorts descending.
    if (m_settings.sorted)
        LetSortOrder(m_settings.sortOrder == ksAscending ? ksDescending : ksAscending);

    RowSorter::SwapDecider decide;
    // The decider stays empty unless custom sorting is on. When it is on, each comparison raises
    // an event, choosing the property or category event from the first node's type.
    if (m_settings.customSort) {
        decide = [this, bNameButtonClicked](const ole::Ptr<CNode>& first,
                                            const ole::Ptr<CNode>& second, bool bSwap) {
            return first->NodeType() == NodeKind::Property
                       ? RaisePropertyCompare(first, second, bNameButtonClicked, bSwap)
                       : RaiseCategoryCompare(first, second, bNameButtonClicked, bSwap);
        };
    }
    // Any order but ascending sorts descending, as the arrow shows it.
    RowSorter sorter(m_ActiveNodes, m_settings.sortOrder != ksAscending, std::move(decide));
    ResumeNext(ole::NoErrorExpected, [&] { sorter.SortTree(); });
    // The comparison events may have torn the control down.
    if (m_released)
        return;
    // The sorted flag is set only after the sort, so the arrow drawn below is shown.
    LetSorted(true);
    // The selection is cleared after reordering, then the rows are laid out again and repainted.
    ResumeNext(ole::NoErrorExpected, [&] { SelectNode(nullptr); });
    ResumeNext(ole::NoErrorExpected, [&] { LayoutRows(); });
    ResumeNext(ole::NoErrorExpected, [&] { DrawSortArrow(); });
    RefreshGrid();
}

bool ZAVeravuvuDudu::RaisePropertyCompare(const ole::Ptr<CNode>& first,
                                          const ole::Ptr<CNode>& second, bool bNameButtonClicked,
                                          bool bSwap) {
    // The fourth argument carries the proposed swap to the handler, which may overwrite it.
    ole::Variant args[] = {ole::Variant(first->Property()), ole::Variant(second->Property()),
                           ole::Variant(bNameButtonClicked), ole::Variant(bSwap)};
    ResumeNext(ole::AnyError, [&] { Raise(EvPropertyCompare, args); });
    // If the handler raised an error, or its answer in the fourth argument does not convert to a
    // bool, the proposed swap stands.
    bool result = bSwap;
    ResumeNext(ole::ConversionErrors, [&] { result = ole::CBool(args[3]); });
    return result;
}

bool ZAVeravuvuDudu::RaiseCategoryCompare(const ole::Ptr<CNode>& first,
                                          const ole::Ptr<CNode>& second, bool bNameButtonClicked,
                                          bool bSwap) {
    // Categories are compared by name instead of by property, with the same read-back of the
    // fourth argument.
    ole::Variant args[] = {ole::Variant(first->Name()), ole::Variant(second->Name()),
                           ole::Variant(bNameButtonClicked), ole::Variant(bSwap)};
    ResumeNext(ole::AnyError, [&] { Raise(EvCategoryCompare, args); });
    bool result = bSwap;
    ResumeNext(ole::ConversionErrors, [&] { result = ole::CBool(args[3]); });
    return result;
}

// ---- Name column width ----

int64_t ZAVeravuvuDudu::NameColumnLimitPixels() const {
    win::RECT rc{};
    win::GetClientRect(hWnd(), &rc);
    const int64_t scrollBar = ScrollBarShown() ? ScrollBarWidth() : 0;
    // For a client width of 300 and a shown scroll bar of width 17, the limit is 300 - 34 = 266.
    return int64_t{rc.right} - rc.left - 2 * scrollBar;
}

// The splitter's location is converted from the container's own scale mode to pixels on the X
// axis. It returns 0 when the splitter, container or scale is missing.
double ZAVeravuvuDudu::HeaderSplitterPixels() const {
    if (!m_HeaderSplitter || !m_picHeaderContainer || !m_picHeaderContainer->IsAlive())
        return 0;
    const forms::ScaleSpace* space = m_picHeaderContainer->OwnScale();
    if (!space)
        return 0;
    return space->Convert(m_HeaderSplitter->GetSplitterLocation(), static_cast<int>(space->Mode()),
                          forms::ModeValue(forms::ScaleMode::Pixels), forms::Axis::X);
}

// This is the inverse conversion, from pixels to the container's scale. The flag chooses between
// limiting the splitter and moving it.
void ZAVeravuvuDudu::LetHeaderSplitterPixels(double pixels, bool asLimit) {
    if (!m_HeaderSplitter || !m_picHeaderContainer || !m_picHeaderContainer->IsAlive())
        return;
    const forms::ScaleSpace* space = m_picHeaderContainer->OwnScale();
    if (!space)
        return;
    const auto location =
        static_cast<float>(space->Convert(pixels, forms::ModeValue(forms::ScaleMode::Pixels),
                                          static_cast<int>(space->Mode()), forms::Axis::X));
    if (asLimit)
        m_HeaderSplitter->LimitSplitterLocation(location);
    else
        m_HeaderSplitter->LetSplitterLocation(location);
}

void ZAVeravuvuDudu::AutoFitNameColumn() {
    if (m_released)
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const int64_t widest = MeasureWidestName();
    const int64_t limit = NameColumnLimitPixels();
    // With a limit of 266, a widest name of 180 puts the splitter at 180. A widest name of 300
    // puts it at 261, leaving the margin free.
    const int64_t location = limit <= widest ? limit - kAutoFitMarginPixels : widest;
    ResumeNext(ole::NoErrorExpected,
               [&] { LetHeaderSplitterPixels(static_cast<double>(location)); });
    // The grid is invalidated so its rows repaint against the new column width.
    if (!m_released && win::IsWindow(m_GridWnd))
        win::InvalidateRect(m_GridWnd, nullptr, win::TRUE);
}

int32_t ZAVeravuvuDudu::MeasureWidestName() {
    // It returns 0 when the control is released, the fonts or resource manager are missing, or no
    // DC is available.
    if (m_released || !m_ResourceMgr || !m_Font || !m_DrawFont)
        return 0;
    const win::WindowDc dc(m_GridWnd);
    const win::HDC hdc = dc.Get();
    if (!hdc)
        return 0;
    int64_t widest = 0;
    // A failure while measuring one row skips only that row. The visitor returns true for each
    // row.
    ForEachVisibleRow([&](const ole::Ptr<CNode>& row) {
        ResumeNext(ole::NoErrorExpected, [&] {
            win::HFONT font{};
            const bool bold = row->Bold();
            const bool italic = row->Italic();
            // A row in the base font's style uses the shared font. Otherwise the draw font is
            // refilled from the base font and given the row's bold and italic settings.
            if (bold == m_Font->Bold() && italic == m_Font->Italic()) {
                font = m_ResourceMgr->GetFont(*m_Font, "TreeFont");
            } else {
                shared::CopyFont(*m_DrawFont, *m_Font);
                m_DrawFont->SetBold(bold);
                m_DrawFont->SetItalic(italic);
                font = m_ResourceMgr->GetFont(*m_DrawFont, "NodeFont");
            }
            const win::SelectedObject selectFont(hdc, font);
            const std::string name = row->Name();
            win::SIZE extent{};
            win::GetTextExtentPoint32A(hdc, name.c_str(), static_cast<int>(name.size()), &extent);
            // The indent from the row's level: rows below the view are not laid out.
            int64_t width =
                int64_t{extent.cx} + NameCellLayout::Of(*row, m_settings, m_RowHeight).textLeft + 4;
            // A colour-editor property's value starts with a square swatch, so its row gets one
            // row height of extra width.
            if (row->NodeType() == NodeKind::Property &&
                ole::CLng(row->EditorType()) == shared::KSColorEditor)
                width += m_RowHeight;
            widest = std::max(widest, width);
        });
        return true;
    });
    // The widest width is worked out in 64 bits and clamped to the 32-bit return.
    return grid::Clamp32(widest);
}

} // namespace attrgrid
