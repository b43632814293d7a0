// The grid window's subclass: its paint, control-colour and capture messages, the painting of the
// row area (PaintGridArea, RefreshGrid) and the row height (CalcRowHeight).

#include "propertylist/control/ZAVeravuvuDudu.h"

#include "propertylist/control/GridGeometry.h"
#include "propertylist/control/paint/GridPainter.h"

#include "shared/subclass/SubclassWnd.h"
#include "shared/util/ColorUtils.h"

#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

#include <utility>

namespace attrgrid {

using ole::ResumeNext;

namespace {

// The grid window's hooked messages, in the order they are hooked.
constexpr win::UINT kGridMessages[] = {
    win::WM_DESTROY,
    win::WM_NOTIFY,
    win::WM_SYSCOLORCHANGE,
    win::WM_PAINT,
    win::WM_CTLCOLOREDIT,
    win::WM_CTLCOLORSTATIC,
    win::WM_CTLCOLORSCROLLBAR,
    // The wheel goes to the focus window, the grid, and scrolls its rows.
    win::WM_MOUSEWHEEL,
    // A character whose key the grid passed to the open editor.
    win::WM_CHAR,
    // Enter and Esc for the open text editor.
    win::WM_GETDLGCODE,
};

win::HWND HwndFromParam(win::LPARAM lParam) {
    return win::HWND::FromValue(static_cast<uint32_t>(lParam));
}

} // namespace

void ZAVeravuvuDudu::InstallGridSubclass() {
    if (m_GridSubclassed || !win::IsWindow(m_GridWnd))
        return;
    shared::SubclassWindow(m_GridWnd, *this);
    for (const win::UINT msg : kGridMessages)
        shared::HookMessage(m_GridWnd, msg, *this);
    shared::HookMessage(m_GridWnd, kAskFocusAgain, *this);
    m_GridSubclassed = true;
    for (const auto* container : {&m_picBG, &m_picHeaderContainer}) {
        if (!*container || !(*container)->IsAlive())
            continue;
        const win::HWND hwnd = (*container)->Window();
        shared::SubclassWindow(hwnd, *this);
        shared::HookMessage(hwnd, win::WM_CAPTURECHANGED, *this);
        m_SubclassedChildWnds.push_back(hwnd);
    }
    // The text editor claims Enter and Esc, which commit and cancel the edit, before the form
    // gives them to its Default or Cancel button; so does the grid, which passes them on to it.
    if (m_TextEditor && m_TextEditor->IsAlive()) {
        const win::HWND box = m_TextEditor->Window();
        shared::SubclassWindow(box, *this);
        shared::HookMessage(box, win::WM_GETDLGCODE, *this);
        m_SubclassedChildWnds.push_back(box);
    }
}

void ZAVeravuvuDudu::RemoveGridSubclass() {
    if (!m_GridSubclassed)
        return;
    m_GridSubclassed = false;
    shared::UnsubclassWindow(m_GridWnd, *this);
    for (const win::HWND hwnd : std::exchange(m_SubclassedChildWnds, {}))
        shared::UnsubclassWindow(hwnd, *this);
}

win::LRESULT ZAVeravuvuDudu::WindowMsgListener(win::HWND hwnd, win::UINT Msg, win::WPARAM wParam,
                                               win::LPARAM lParam, bool& bRouteToOriginal) {
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    win::LRESULT result = 0;
    ResumeNext(ole::NoErrorExpected, [&] {
        switch (Msg) {
        case win::WM_PAINT:
            result = OnGridPaint();
            break;
        case win::WM_NOTIFY:
            result = HandleTooltipNotify(hwnd, wParam, lParam, bRouteToOriginal);
            break;
        case win::WM_CTLCOLOREDIT:
        case win::WM_CTLCOLORSTATIC:
            result = OnGridCtlColor(hwnd, Msg, wParam, lParam, bRouteToOriginal);
            break;
        case win::WM_CTLCOLORSCROLLBAR:
            // The scroll bar keeps the system look instead of the panel's colours.
            if (m_VScroll && m_VScroll->IsAlive() && HwndFromParam(lParam) == m_VScroll->Window()) {
                bRouteToOriginal = false;
                result = win::DefWindowProcA(hwnd, Msg, wParam, lParam);
            }
            break;
        case win::WM_SYSCOLORCHANGE:
            Refresh();
            break;
        case win::WM_DESTROY:
            ReleaseResources();
            break;
        case win::WM_CAPTURECHANGED:
            OnSplitterContainerCaptureLost(hwnd);
            break;
        case win::WM_MOUSEWHEEL:
            bRouteToOriginal = false;
            OnScrollWheel(win::GET_WHEEL_DELTA_WPARAM(wParam));
            break;
        case win::WM_CHAR:
            if (hwnd == m_GridWnd && PassCharToEditor(wParam, lParam))
                bRouteToOriginal = false;
            break;
        case win::WM_GETDLGCODE:
            if (ClaimsEditorKey(hwnd, wParam)) {
                bRouteToOriginal = false;
                result = OriginalDialogCode(hwnd, Msg, wParam, lParam) | win::DLGC_WANTALLKEYS;
            }
            break;
        case kAskFocusAgain:
            bRouteToOriginal = false;
            CommitUnlessFocusHeld(true);
            break;
        default:
            break;
        }
    });
    return result;
}

// The key's character is posted to the grid, where the key went down; the key itself moved the
// focus into the editor (a key the grid uses keeps the focus on the grid, so its character stays).
bool ZAVeravuvuDudu::PassCharToEditor(win::WPARAM wParam, win::LPARAM lParam) {
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    if (m_released || !editor)
        return false;
    const win::HWND focus = win::GetFocus();
    const auto editorWnd = win::HWND::FromValue(static_cast<uint32_t>(editor->hwnd()));
    if (!focus || focus == m_GridWnd || !editorWnd ||
        (focus != editorWnd && !win::IsChild(editorWnd, focus)))
        return false;
    win::SendMessageA(focus, win::WM_CHAR, wParam, lParam);
    return true;
}

bool ZAVeravuvuDudu::ClaimsEditorKey(win::HWND hwnd, win::WPARAM key) const {
    if (key != static_cast<win::WPARAM>(win::VK_RETURN) &&
        key != static_cast<win::WPARAM>(win::VK_ESCAPE))
        return false;
    if (m_released || !m_TextEditor || !m_TextEditor->IsAlive())
        return false;
    const win::HWND box = m_TextEditor->Window();
    if (hwnd == box)
        return true;
    // Other editors' windows do not take the character the grid passes on.
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    return hwnd == m_GridWnd && editor && static_cast<uint32_t>(editor->hwnd()) == box.Value();
}

win::LRESULT ZAVeravuvuDudu::OriginalDialogCode(win::HWND hwnd, win::UINT Msg, win::WPARAM wParam,
                                                win::LPARAM lParam) {
    const auto record = shared::SubclassWnd::Module().Record(hwnd, *this);
    if (!record || !record->oldWndProc)
        return 0;
    return win::CallWindowProcA(record->oldWndProc, hwnd, Msg, wParam, lParam);
}

void ZAVeravuvuDudu::OnSplitterContainerCaptureLost(win::HWND container) {
    for (const auto& [box, splitter] : {std::pair{m_picBG, m_ContainerSplitter},
                                        std::pair{m_picHeaderContainer, m_HeaderSplitter}}) {
        if (box && splitter && box->IsAlive() && box->Window() == container)
            splitter->ContainerCaptureLost();
    }
}

win::LRESULT ZAVeravuvuDudu::OnGridPaint() {
    if (m_released || !win::IsWindow(m_GridWnd))
        return 0;
    // Under LockRefresh nothing was laid out as rows changed; a paint that happens anyway must
    // not show stale geometry.
    if (m_settings.lockRefresh) {
        ResumeNext(ole::NoErrorExpected, [&] { UpdateScrollBar(); });
        ResumeNext(ole::NoErrorExpected, [&] { LayoutRows(); });
    }
    const win::PaintDc paint(m_GridWnd);
    if (paint.Get())
        ResumeNext(ole::NoErrorExpected, [&] { PaintGridArea(paint.Get(), paint.Area()); });
    return 1;
}

win::LRESULT ZAVeravuvuDudu::OnGridCtlColor(win::HWND, win::UINT, win::WPARAM wParam,
                                            win::LPARAM lParam, bool& bRouteToOriginal) {
    if (m_released || !m_ActiveEditor || !m_ResourceMgr)
        return 0;
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    if (static_cast<uint32_t>(editor->hwnd()) != static_cast<uint32_t>(lParam))
        return 0;
    const ole::Ptr<CProperty> property = GetSelectedProperty();
    if (!property)
        return 0;
    const auto hdc = win::HDC::FromValue(static_cast<uint32_t>(wParam));
    // The property reads its -1 colours as the control's property colours.
    const auto fore = static_cast<uint32_t>(property->GetForeColor());
    const auto back = static_cast<uint32_t>(property->GetBackColor());
    win::SetBkMode(hdc, win::TRANSPARENT);
    win::SetTextColor(hdc, shared::TranslateColor(fore));
    const win::HBRUSH brush =
        m_ResourceMgr->GetBrush(shared::TranslateColor(back), "EditorBackColor");
    bRouteToOriginal = false;
    return static_cast<win::LRESULT>(brush.Value());
}

void ZAVeravuvuDudu::OnTreeContainerPaint() {
    // The subclass paints at run time; the Paint event serves the designing container.
    if (m_released || m_GridSubclassed || !win::IsWindow(m_GridWnd))
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const win::WindowDc dc(m_GridWnd);
    if (!dc.Get())
        return;
    win::RECT client{};
    win::GetClientRect(m_GridWnd, &client);
    ResumeNext(ole::NoErrorExpected, [&] { PaintGridArea(dc.Get(), client); });
}

void ZAVeravuvuDudu::PaintGridArea(win::HDC hdc, const win::RECT& update) {
    if (m_released || !m_Font || !m_DrawFont || !m_ResourceMgr)
        return;
    // A PropertyDraw handler may release the control mid-pass; the pass keeps what it draws with.
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const ole::Ptr<ole::Font> controlFont = m_Font;
    const ole::Ptr<ole::Font> drawFont = m_DrawFont;
    const std::shared_ptr<shared::CResourceMgr> resources = m_ResourceMgr;
    GridPaintContext context{
        .settings = m_settings,
        .controlFont = *controlFont,
        .drawFont = *drawFont,
        .resources = *resources,
        .activeNodes = m_ActiveNodes,
        .laidOutRows = m_LaidOut,
        .selectedNode = m_SelectedNode,
        .clientRect = {},
        .headerPixels = HeaderPixelsInGrid(),
        .scrollBarVisible = ScrollBarShown(),
        .raisePropertyDraw = {},
    };
    win::GetClientRect(m_GridWnd, &context.clientRect);
    context.raisePropertyDraw = [this](win::HDC dc, const ole::Ptr<CProperty>& property, int32_t cx,
                                       int32_t cy, ksDrawStage stage, bool& bDoDefault) {
        ole::Variant args[] = {ole::Variant(static_cast<int32_t>(dc.Value())),
                               ole::Variant(property),
                               ole::Variant(cx),
                               ole::Variant(cy),
                               ole::Variant(static_cast<int32_t>(stage)),
                               ole::Variant(bDoDefault)};
        Raise(EvPropertyDraw, args);
        ResumeNext(ole::ConversionErrors, [&] { bDoDefault = args[5].AsBool(); });
    };
    GridPainter(context).PaintGridArea(hdc, update);
}

void ZAVeravuvuDudu::CalcRowHeight() {
    if (m_released || !m_Font || !m_ResourceMgr)
        return;
    const win::HFONT font = m_ResourceMgr->GetFont(*m_Font, "TreeFont");
    m_RowHeight = GridPainter::CalcRowHeight(m_GridWnd, font, m_RowHeight);
}

void ZAVeravuvuDudu::RefreshGrid() {
    if (m_released || m_settings.lockRefresh || !m_picTreeContainer ||
        !m_picTreeContainer->IsAlive())
        return;
    // The panel's own Refresh would repaint the header panels inside it as well.
    ResumeNext(ole::NoErrorExpected, [&] { RedrawPanel(m_picTreeContainer); });
}

} // namespace attrgrid
