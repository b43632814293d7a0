// The drop-down colour window: creation, the custom and tooltip colours it keeps, UpdateInfo,
// Showform and CloseForm (shown modeless, or modal where modeless fails), the reports raised to
// the control that opened it (DropDownOwner), and the form events: Load builds the child controls
// (tab strip, cell containers, scroll bar, cancel button) and the tooltip; Unload reports the
// close once.

#include "colorpicker/dropdown/frmColorPicker.h"

#include "shared/util/ColorUtils.h"

#include "platform/forms/control/ControlIds.h"
#include "platform/forms/form/FormSettings.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

#include <cstdlib>
#include <string_view>

namespace huechooser {

using ole::ResumeNext;

namespace {

constexpr std::string_view kPaletteText = "FFFFFF&C0C0FF&C0E0FF&C0FFFF&C0FFC0&FFFFC0&FFC0C0&FFC0FF&"
                                          "E0E0E0&8080FF&80C0FF&80FFFF&80FF80&FFFF80&FF8080&FF80FF&"
                                          "C0C0C0&0000FF&0080FF&00FFFF&00FF00&FFFF00&FF0000&FF00FF&"
                                          "808080&0000C0&0040C0&00C0C0&00C000&C0C000&C00000&C000C0&"
                                          "404040&000080&004080&008080&008000&808000&800000&800080&"
                                          "000000&000040&404080&004040&004000&404000&400000&400040";

// The hexadecimal items of an "&"-separated list, in order.
template <size_t N>
void ParseColors(std::string_view text, std::array<ColorCell, N>& cells) {
    // Each item runs from start up to the next '&'. It is read in base 16, so the item "00FF00"
    // gives 0x00FF00. Then start moves past the '&' for the next cell.
    size_t start = 0;
    for (ColorCell& cell : cells) {
        const size_t end = text.find('&', start);
        const std::string item(text.substr(start, end - start));
        cell.color = static_cast<int32_t>(std::strtoul(item.c_str(), nullptr, 16));
        start = end + 1;
    }
}

// Builds kSystemCount items joined by '&', each bit 31 plus the row index in eight upper-case
// digits. For example, row 2 gives "&80000002". ParseColors then turns row i back into 0x80000000
// + i.
std::string SystemColorsText() {
    std::string text;
    for (int i = 0; i < frmColorPicker::kSystemCount; ++i) {
        // Twelve bytes hold the longest item: one '&', eight digits and the terminator.
        char item[12];
        std::snprintf(item, sizeof item, "%s%08X", i ? "&" : "", 0x80000000U + i);
        text += item;
    }
    return text;
}

constexpr int32_t kDefaultCustomColor = 0xFFFFFF;

// Showform retries with a modal show only when the modeless show fails with one of these error
// numbers. Any other error ends the drop-down.
bool FallsBackToModal(int32_t number) {
    return number == 369 || number == 401 || number == 406;
}

} // namespace

ole::Ptr<frmColorPicker> frmColorPicker::Create() {
    ole::Ptr<frmColorPicker> form = ole::MakeObject<frmColorPicker>();
    form->RaiseInitialize();
    return form;
}

// The palette cells take their colours from kPaletteText in order, and the system cells get
// 0x80000000 plus their index. Custom cells start at kDefaultCustomColor until the control hands
// its own in.
frmColorPicker::frmColorPicker() : forms::Form("frmColorPicker") {
    ParseColors(kPaletteText, m_palette);
    ParseColors(SystemColorsText(), m_system);
    for (ColorCell& cell : m_custom)
        cell.color = kDefaultCustomColor;
    m_dialogColors.fill(0xFFFFFFFF);
    PaletteBackColor =
        static_cast<int32_t>(shared::DarkenColor(shared::TranslateColor(BackColor())));
    // Borderless and out of the task bar: inner size is the whole window.
    SetBorderStyle(0);
    SetShowInTaskbar(false);
    // With key preview on, the form receives KeyDown before its child controls, so FormKeyDown
    // sees the arrows, Enter and Escape wherever the focus is.
    SetKeyPreview(true);
}

frmColorPicker::~frmColorPicker() = default;

// ---- Public members ----

void frmColorPicker::SetActiveTab(int32_t tab) {
    // The tab is stored even before the children exist. BuildControls reads m_eActiveTab to create
    // the scroll bar visible only for tab 1.
    m_eActiveTab = tab;
    if (m_VScrollBar)
        m_VScrollBar->SetVisible(tab == 1);
}

int32_t frmColorPicker::GetCustomColor(int32_t index) const {
    // Valid indexes are 0 to kCustomCount - 1; anything else raises a subscript error instead of
    // touching m_custom.
    if (index < 0 || index >= kCustomCount)
        ole::RaiseError(ole::ERR_SUBSCRIPT);
    return m_custom[static_cast<size_t>(index)].color;
}

void frmColorPicker::SetCustomColor(int32_t index, int32_t color) {
    if (index < 0 || index >= kCustomCount)
        ole::RaiseError(ole::ERR_SUBSCRIPT);
    m_custom[static_cast<size_t>(index)].color = color;
    // A new custom colour shows at once; the owner is not told, unlike AddCustomColor.
    RepaintPalette();
}

void frmColorPicker::SetToolTipBackColor(int32_t color) {
    // The value is kept even without a tip, so ApplyToolTipColors can apply it when CreateToolTip
    // runs on a later load.
    m_toolTipBackColor = color;
    if (!m_toolTip && IsLoaded())
        CreateToolTip();
    // The tip is only touched when its translated colour differs from the one asked for.
    if (m_toolTip && m_toolTip->BackColor() != shared::TranslateColor(static_cast<uint32_t>(color)))
        m_toolTip->SetBackColor(static_cast<uint32_t>(color));
}

void frmColorPicker::SetToolTipForeColor(int32_t color) {
    m_toolTipForeColor = color;
    if (!m_toolTip && IsLoaded())
        CreateToolTip();
    if (m_toolTip && m_toolTip->ForeColor() != shared::TranslateColor(static_cast<uint32_t>(color)))
        m_toolTip->SetForeColor(static_cast<uint32_t>(color));
}

// Returns the tip's own colour when one exists. Otherwise it returns the stored value passed
// through TranslateColor, so both paths report a translated colour.
int32_t frmColorPicker::GetToolTipBackColor() {
    if (!m_toolTip && IsLoaded())
        CreateToolTip();
    return static_cast<int32_t>(m_toolTip ? m_toolTip->BackColor()
                                          : shared::TranslateColor(m_toolTipBackColor));
}

int32_t frmColorPicker::GetToolTipForeColor() {
    if (!m_toolTip && IsLoaded())
        CreateToolTip();
    return static_cast<int32_t>(m_toolTip ? m_toolTip->ForeColor()
                                          : shared::TranslateColor(m_toolTipForeColor));
}

win::SIZE frmColorPicker::InnerPixelSize() const {
    // Before the window exists, m_hwnd is null and the size comes back as 0 by 0.
    win::RECT client{};
    if (m_hwnd)
        win::GetClientRect(m_hwnd, &client);
    return {client.right - client.left, client.bottom - client.top};
}

void frmColorPicker::UpdateInfo(const ole::Ptr<ole::Object>& colorPicker) {
    // The weak reference is replaced only when a different object comes in. A null argument keeps
    // the current owner.
    if (colorPicker &&
        ole::PtrOfObject(colorPicker.Get()) != ole::PtrOfObject(m_control.Lock().Get()))
        m_control = ole::WeakRef<ole::Object>(colorPicker.Get());
    // The window is loaded first, since the containers it styles exist only after Load has built
    // them.
    LoadForm();
    m_TabContainer->SetBackColor(ole::Variant(static_cast<int32_t>(BackColor())));
    m_TabContainer->SetFont(Font());
    m_PaletteContainer->SetFont(Font());
    if (m_toolTip && m_resources)
        m_toolTip->SetHFont(m_resources->GetFont(*Font(), "CurrentFont"));
    m_TabContainer->SetForeColor(ole::Variant(static_cast<int32_t>(ForeColor())));
    m_PaletteContainer->SetForeColor(ole::Variant(static_cast<int32_t>(ForeColor())));
    Refresh();
    RepaintTabStrip();
    ContainerResized();
}

// ---- Showing and closing ----

// Each drop-down starts without hot or selected cells; painting finds the selected colour again.
void frmColorPicker::Showform(const ole::Ptr<ole::Object>& colorPicker) {
    ole::Ptr<frmColorPicker> self(this);
    try {
        // A second Showform while the window is already up does nothing, so the owner never gets
        // DropDownOpened twice for one window.
        if (m_shown)
            return;
        if (colorPicker)
            m_control = ole::WeakRef<ole::Object>(colorPicker.Get());
        LoadForm();
        if (!m_toolTip)
            CreateToolTip();
        m_hotIndex = -1;
        m_hotSystemRow = -1;
        m_systemHot = false;
        m_selectedIndex = -1;
        m_selectedSystemRow = -1;
        // A selected colour that is a system colour opens the system tab scrolled to its top. Any
        // other colour opens the palette tab.
        if (shared::IsSystemColor(static_cast<uint32_t>(SelectedColor))) {
            SetActiveTab(1);
            m_VScrollBar->SetValue(m_VScrollBar->GetMin());
        } else {
            SetActiveTab(0);
        }
        // Keys may come before the first paint, so the cursor starts where painting would put it.
        FindSelected();
        // m_shown is set before the owner hears of the open, so a close from inside DropDownOpened
        // clears it again. The check below then catches that close.
        m_shown = true;
        ContainerResized();
        {
            ole::Ptr<ole::Object> hold;
            if (DropDownOwner* owner = Owner(hold))
                owner->DropDownOpened();
        }
        // The host may have let go of the control inside PaletteOpened, which closed this
        // window: showing it now would leave it on the screen, hooked, for nobody.
        if (!m_shown || !IsLoaded())
            return;
        try {
            // The window is shown modal when the form settings forbid modeless forms.
            ShowWindow(!forms::FormSettings::ModelessFormsAllowed());
        } catch (const ole::Error& error) {
            if (!FallsBackToModal(error.Number()) || !IsLoaded())
                return;
            ShowWindow(true);
        }
    } catch (const ole::Error&) {
        // Any other failure ends the drop-down quietly.
    }
}

void frmColorPicker::ShowWindow(bool modal) {
    m_tabStripFocused = false;
    if (modal) {
        // m_modal is raised before the modal Show call and cleared again by CloseForm.
        m_modal = true;
        Show(ole::Variant(int16_t{1}), ole::Variant::Missing());
        return;
    }
    Show(ole::Variant(int16_t{0}), ole::Variant::Missing());
    // The window is kept above all non-topmost windows. SWP_NOMOVE and SWP_NOSIZE keep the
    // placement and size already set.
    win::SetWindowPos(m_hwnd, win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
    ResumeNext(ole::Skips{ole::ERR_INVALID_CALL}, [&] { m_TabContainer->SetFocus(); });
}

void frmColorPicker::CloseForm() {
    // The flags are cleared before unloading, so OnUnload and any Showform reached from the close
    // see the window as closed.
    m_shown = false;
    m_modal = false;
    UnloadForm();
}

DropDownOwner* frmColorPicker::Owner(ole::Ptr<ole::Object>& hold) const {
    // hold keeps the control alive for the whole call on the returned pointer. The result is null
    // once the control is gone or when it is no DropDownOwner.
    hold = m_control.Lock();
    return dynamic_cast<DropDownOwner*>(hold.Get());
}

void frmColorPicker::RaiseTabChanged() {
    ole::Ptr<ole::Object> hold;
    if (DropDownOwner* owner = Owner(hold))
        owner->DropDownTabChanged();
}

void frmColorPicker::RaiseSelectedColorChanged(int32_t color) {
    ole::Ptr<ole::Object> hold;
    if (DropDownOwner* owner = Owner(hold))
        owner->DropDownSelectedColorChanged(color);
}

void frmColorPicker::RaiseCustomColorChanged(int16_t index, int32_t color) {
    ole::Ptr<ole::Object> hold;
    if (DropDownOwner* owner = Owner(hold))
        owner->DropDownCustomColorChanged(index, color);
}

// ---- Form events ----

void frmColorPicker::OnEvent(ole::DISPID id, std::span<ole::Variant> args) {
    // self keeps the form alive while a handler closes and unloads it.
    ole::Ptr<frmColorPicker> self(this);
    switch (id) {
    case Load:
        OnLoad();
        break;
    case Unload:
        OnUnload();
        break;
    case Resize:
        FormResized();
        break;
    case KeyDown:
        // args[0] is the key code; a KeyDown without arguments is ignored.
        if (!args.empty())
            FormKeyDown(ole::CInt(args[0]));
        break;
    default:
        break;
    }
}

void frmColorPicker::OnLoad() {
    // The children come first: MeasureTabs, CreateToolTip and the hooks all work on the containers
    // BuildControls makes.
    BuildControls();
    // Clearing the flag lets the unload of this load report its close.
    m_closeReported = false;
    m_tabStripFocused = false;
    MeasureTabs();
    m_hwnd = Window();
    if (!m_resources)
        m_resources = std::make_unique<shared::CResourceMgr>();
    // The tip died with the cell window of the last load; hot tracking needs one on this one.
    if (m_toolTip && !win::IsWindow(m_toolTip->hwnd()))
        m_toolTip.reset();
    if (!m_toolTip)
        CreateToolTip();
    HookForm();
    HookContainer();
}

// A host letting go of the control in PaletteClosed unloads the window again while it unloads:
// that is the same close, reported once.
void frmColorPicker::OnUnload() {
    if (m_closeReported)
        return;
    // The flag is set before anything else, so an unload re-entered from DropDownClosed returns at
    // once.
    m_closeReported = true;
    ole::Ptr<frmColorPicker> self(this);
    m_shown = false;
    // Without resources, hot tracking and MovePaletteHot return at once, so input arriving after
    // the unload draws nothing.
    m_resources.reset();
    ole::Ptr<ole::Object> hold;
    if (DropDownOwner* owner = Owner(hold))
        owner->DropDownClosed();
}

void frmColorPicker::Connect(const ole::Ptr<ole::Object>& source, ole::DISPID event,
                             Handler handler) {
    auto sink = ole::EventSink::Create();
    // The sink holds only a weak reference, so a connection never keeps the form alive. Events
    // arriving after the form is gone are dropped.
    ole::WeakRef<frmColorPicker> weak(this);
    sink->On(event, [weak, handler = std::move(handler)](std::span<ole::Variant> args) {
        if (ole::Ptr<frmColorPicker> self = weak.Lock())
            handler(*self, args);
    });
    // The connection lives in m_connections until the next BuildControls clears it.
    m_connections.emplace_back(source, ole::ConnectEvents(source, sink));
}

// The children are made on every load: unloading destroys them with the window.
void frmColorPicker::BuildControls() {
    // Connections made on the previous load are dropped before new ones are made to the new
    // children.
    m_connections.clear();
    m_TabContainer = forms::PictureBox::Create();
    AddControl(m_TabContainer, "m_TabContainer", {}, {0, 0, 10, 10});
    m_TabContainer->SetBorderStyle(0);
    m_TabContainer->SetScaleMode(forms::ModeValue(forms::ScaleMode::Pixels));
    m_Container = forms::PictureBox::Create();
    // The containers nest: m_Container sits inside m_TabContainer, and the cell container and
    // scroll bar sit inside m_Container.
    AddControl(m_Container, "m_Container", ole::Ptr<ole::Object>(m_TabContainer), {0, 0, 10, 10});
    m_Container->SetBorderStyle(0);
    m_Container->SetScaleMode(forms::ModeValue(forms::ScaleMode::Pixels));
    m_Container->SetTabStop(false);
    m_PaletteContainer = forms::PictureBox::Create();
    AddControl(m_PaletteContainer, "m_PaletteContainer", ole::Ptr<ole::Object>(m_Container),
               {0, 0, 10, 10});
    m_PaletteContainer->SetBorderStyle(0);
    m_PaletteContainer->SetScaleMode(forms::ModeValue(forms::ScaleMode::Pixels));
    m_PaletteContainer->SetTabStop(false);
    m_VScrollBar = forms::VScrollBar::Create();
    AddControl(m_VScrollBar, "m_VScrollBar", ole::Ptr<ole::Object>(m_Container), {0, 0, 10, 10},
               m_eActiveTab == 1);
    m_VScrollBar->SetTabStop(false);
    m_lblDummy = forms::Label::Create();
    AddControl(m_lblDummy, "m_lblDummy", {}, {0, 0, 10, 10}, false);
    m_lblDummy->SetAutoSize(true);
    m_cmdCancel = forms::CommandButton::Create();
    // The cancel button lies outside the visible area, at negative coordinates. As the form's
    // cancel button it takes Escape, and its Click closes the window.
    AddControl(m_cmdCancel, "cmdCancel", {}, {-100, -100, -90, -90});
    m_cmdCancel->SetCancel(true);
    m_cmdCancel->SetTabStop(false);

    using Args = std::span<ole::Variant>;
    namespace ev = forms::eventid;
    const ole::Ptr<ole::Object> tabs(m_TabContainer);
    Connect(tabs, ev::Resize, [](frmColorPicker& f, Args) { f.TabContainerResized(); });
    Connect(tabs, ev::Paint, [](frmColorPicker& f, Args) { f.DrawTabStrip(); });
    Connect(tabs, ev::MouseDown, [](frmColorPicker& f, Args a) {
        // The mouse arguments arrive as button, shift, x and y, so indexes 0, 2 and 3 are the
        // button and the point.
        f.TabStripMouseDown(ole::CInt(a[0]), ole::CSng(a[2]), ole::CSng(a[3]));
    });
    Connect(tabs, ev::LostFocus, [](frmColorPicker& f, Args) { f.TabStripLostFocus(); });
    Connect(ole::Ptr<ole::Object>(m_Container), ev::Resize,
            [](frmColorPicker& f, Args) { f.ContainerResized(); });
    const ole::Ptr<ole::Object> cells(m_PaletteContainer);
    Connect(cells, ev::Resize, [](frmColorPicker& f, Args) { f.PaletteContainerResized(); });
    Connect(cells, ev::Paint, [](frmColorPicker& f, Args) { f.PaintPalette(); });
    Connect(cells, ev::MouseMove, [](frmColorPicker& f, Args a) {
        f.PaletteMouseMove(ole::CSng(a[2]), ole::CSng(a[3]));
    });
    Connect(cells, ev::MouseUp, [](frmColorPicker& f, Args a) {
        f.PaletteMouseUp(ole::CInt(a[0]), ole::CSng(a[2]), ole::CSng(a[3]));
    });
    const ole::Ptr<ole::Object> bar(m_VScrollBar);
    Connect(bar, ev::Change, [](frmColorPicker& f, Args) { f.ScrollChanged(); });
    Connect(bar, ev::Scroll, [](frmColorPicker& f, Args) { f.ScrollChanged(); });
    // The bar takes no keys of its own here; its blinking thumb would only distract.
    Connect(bar, ev::GotFocus,
            [](frmColorPicker& f, Args) { win::HideCaret(f.m_VScrollBar->Window()); });
    Connect(ole::Ptr<ole::Object>(m_cmdCancel), ev::Click,
            [](frmColorPicker& f, Args) { f.CloseForm(); });
}

// ---- Tooltip ----

void frmColorPicker::CreateToolTip() {
    // Before BuildControls there is no cell window to attach to, so no tip is made and m_toolTip
    // stays null.
    if (!m_PaletteContainer)
        return;
    const win::HWND cells = m_PaletteContainer->Window();
    m_toolTip = std::make_unique<shared::CToolTip>();
    m_toolTip->init(cells);
    m_toolTip->AddTool(cells.Value(), false, 0, 0, 0, 0, "");
    // No row owns the tip yet, so the next ShowNameTip sets its rectangle and text.
    m_toolTipRow = -1;
    ApplyToolTipColors();
}

void frmColorPicker::ApplyToolTipColors() {
    m_toolTip->SetBackColor(static_cast<uint32_t>(m_toolTipBackColor));
    m_toolTip->SetForeColor(static_cast<uint32_t>(m_toolTipForeColor));
}

} // namespace huechooser
