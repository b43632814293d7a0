// The colour picker: creation, Initialize and Terminate, its properties (colours, Font,
// SelectedColor, SystemColorName, tab captions, tooltip colours, hWnd), and the painting and
// resizing of the colour swatch, text and drop-down button.

#include "colorpicker/control/KSColorPicker.h"

#include "colorpicker/dropdown/frmColorPicker.h"
#include "colorpicker/library/HuechooserTypes.h"

#include "shared/util/ColorUtils.h"
#include "shared/util/FontUtils.h"

#include "platform/forms/control/ControlIds.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/event/EventSink.h"
#include "platform/ole/registry/ClassRegistry.h"
#include "platform/win/Win.h"

#include <algorithm>
#include <cstdio>

namespace huechooser {

using ole::ResumeNext;

namespace {

// OnInitialize splits this on '&' in order, one name per system colour slot; the last name has no
// trailing '&' and is taken to the end.
constexpr std::string_view kDefaultNames =
    "Scroll Bars&Desktop&Active Title Bar&Inactive Title Bar&Menu Bar&Window Background&"
    "Window Frame&Menu Text&Window Text&Active Title Bar Text&Active Border&Inactive Border&"
    "Application Workspace&Highlight&Highlight Text&Button Face&Button Shadow&Disabled Text&"
    "Button Text&Inactive Title Bar Text&Button Highlight&Button Dark Shadow&"
    "Button Light Shadow&ToolTip Text&ToolTip";

// Every custom colour slot starts with this value; the constructor fills them all.
constexpr int32_t kDefaultCustomColor = 0xFFFFFF;
// DFCS_SCROLLDOWN: the down arrow; pressed adds DFCS_PUSHED | DFCS_FLAT.
constexpr win::UINT kDropButton = 1;
constexpr win::UINT kDropButtonPushed = 0x4201;

// Sets the top bit over the index, e.g. index 5 gives 0x80000005.
constexpr int32_t SystemColor(uint32_t index) {
    return static_cast<int32_t>(0x80000000U + index);
}

// The surface's Appearance and BorderStyle are 16-bit: a Long past that range is an overflow, not
// its low word (65537 would have set 1).
int16_t ToInteger(int32_t value) {
    return ole::CInt(ole::Variant(value));
}

// The text label shows the colour's text as written. A label reads "&H" as the access key H,
// which would hide both ampersands and take Alt+H from the host's form, so each is doubled.
std::string LabelText(int32_t color) {
    std::string text;
    // For colour 0, "&H00000000&" becomes "&&H00000000&&", which a label displays as
    // "&H00000000&".
    for (const char c : KSColorPicker::FormatColorText(color)) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}

// Valid indexes are 0..kSystemColorCount-1; anything else raises ERR_SUBSCRIPT before an array is
// touched.
void CheckSystemColorIndex(int32_t index) {
    if (index < 0 || index >= KSColorPicker::kSystemColorCount)
        ole::RaiseError(ole::ERR_SUBSCRIPT);
}

} // namespace

ole::Ptr<KSColorPicker> KSColorPicker::Create() {
    return ole::MakeObject<KSColorPicker>();
}

// The shared types are registered once, then the class is registered as a control with a factory
// that makes a fresh picker.
void KSColorPicker::Register() {
    HuechooserTypes::RegisterOnce();
    ole::ClassFlags flags;
    flags.control = true;
    ole::RegisterClass(
        kProgId, Info().ClassId(), [] { return ole::Ptr<ole::Object>(Create()); }, &Info(), flags);
}

KSColorPicker::KSColorPicker() {
    m_customColors.fill(kDefaultCustomColor);
}

KSColorPicker::~KSColorPicker() = default;

// The cast makes negative colours print as eight hex digits, e.g. -1 gives "&HFFFFFFFF&". That is
// 11 characters plus the terminator, which fits in 16.
std::string KSColorPicker::FormatColorText(int32_t color) {
    char text[16];
    std::snprintf(text, sizeof text, "&H%08X&", static_cast<uint32_t>(color));
    return text;
}

int32_t KSColorPicker::PaletteBackDefault() const {
    return DefaultPaletteBackColor();
}

ole::Ptr<ole::Font> KSColorPicker::SurfaceFont() const {
    return Font();
}

int32_t KSColorPicker::DefaultPaletteBackColor() {
    // Converts the button-face system colour to a concrete colour, then darkens it.
    return static_cast<int32_t>(shared::DarkenColor(shared::TranslateColor(forms::kButtonFace)));
}

// ---- Life cycle ----

void KSColorPicker::OnInitialize() {
    size_t start = 0;
    for (std::string& name : m_defaultSystemColorNames) {
        const size_t end = kDefaultNames.find('&', start);
        name = std::string(kDefaultNames.substr(start, end - start));
        start = end + 1;
    }
    // The working names start as a copy of the defaults, which ResetSystemColorsNames restores
    // later.
    m_systemColorNames = m_defaultSystemColorNames;
}

// The swatch starts black with its text, so a new control's SelectedColor of 0 raises nothing.
void KSColorPicker::CreateConstituents() {
    // Repeated calls return at once, so the constituents and the event connection are made only
    // once.
    if (m_lblColor)
        return;
    m_lblColor = forms::Label::Create();
    AddConstituent(m_lblColor, "m_lblColor", {0, 0, 10, 10});
    m_lblColor->SetBackColor(ole::Variant(int32_t{0}));
    m_txtValue = forms::Label::Create();
    AddConstituent(m_txtValue, "m_txtValue", {0, 0, 10, 10});
    m_txtValue->SetCaption(LabelText(0));
    // A press on the text only repaints: the drop button shows it is not the place to press.
    auto sink = ole::EventSink::Create();
    // The handler holds only a weak reference, so the sink does not keep the control alive; once
    // the control is gone the press does nothing.
    ole::WeakRef<KSColorPicker> weak(this);
    sink->On(forms::eventid::MouseDown, [weak](std::span<ole::Variant>) {
        if (ole::Ptr<KSColorPicker> self = weak.Lock())
            self->RefreshAll();
    });
    // The cookie is kept for OnTerminate to disconnect.
    m_labelCookie = ole::ConnectEvents(ole::Ptr<ole::Object>(m_txtValue), sink);
}

void KSColorPicker::OnTerminate() {
    if (m_frmColorPicker) {
        // Moving the form out clears the member before close and unload run. ResumeNext lets the
        // unload run even if the close raises.
        ole::Ptr<frmColorPicker> dropDown = std::move(m_frmColorPicker);
        ResumeNext(ole::NoErrorExpected, [&] { dropDown->CloseForm(); });
        ResumeNext(ole::NoErrorExpected, [&] { dropDown->UnloadForm(); });
    }
    if (m_txtValue && m_labelCookie)
        ole::DisconnectEvents(ole::Ptr<ole::Object>(m_txtValue), m_labelCookie);
    // Zeroing the cookie makes a second termination skip the disconnect.
    m_labelCookie = 0;
}

// ---- Properties ----

void KSColorPicker::Store(int32_t& field, int32_t value, ole::DISPID id) {
    // Unchanged values store nothing and notify nothing.
    if (field == value)
        return;
    field = value;
    PropertyChanged(id);
}

// For the two whose notified names differ from their keys.
void KSColorPicker::Store(int32_t& field, int32_t value, const char* name) {
    if (field == value)
        return;
    field = value;
    PropertyChanged(std::string(name));
}

int32_t KSColorPicker::GetAppearance() const {
    return UserControl::Appearance();
}

void KSColorPicker::LetAppearance(int32_t value) {
    if (value == UserControl::Appearance())
        return;
    SetAppearance(ToInteger(value));
    // After the Appearance change, the stored BackColor is applied to the surface again.
    UserControl::SetBackColor(static_cast<forms::OLE_COLOR>(m_backColor));
    PropertyChanged(IdAppearance);
}

void KSColorPicker::LetActiveTab(int32_t value) {
    Store(m_activeTab, value, IdActiveTab);
}

void KSColorPicker::LetBackColor(int32_t value) {
    if (value == m_backColor)
        return;
    // The text label takes the same background as the surface.
    if (m_txtValue)
        m_txtValue->SetBackColor(ole::Variant(value));
    m_backColor = value;
    UserControl::SetBackColor(static_cast<forms::OLE_COLOR>(value));
    PropertyChanged(IdBackColor);
}

int32_t KSColorPicker::GetBorderStyle() const {
    return UserControl::BorderStyle();
}

void KSColorPicker::LetBorderStyle(int32_t value) {
    if (value == UserControl::BorderStyle())
        return;
    SetBorderStyle(ToInteger(value));
    PropertyChanged(IdBorderStyle);
}

ole::Ptr<ole::Font> KSColorPicker::GetFont() const {
    return m_txtValue ? m_txtValue->Font() : ole::Ptr<ole::Font>();
}

void KSColorPicker::SetFont(const ole::Ptr<ole::Font>& value) {
    // A null font is refused. Without constituents, or given its own font object, there is nothing
    // to do; otherwise the attributes are copied into the label's font, which the label keeps.
    if (!value)
        ole::RaiseError(ole::ERR_OBJECT_NOT_SET);
    ole::Ptr<ole::Font> own = GetFont();
    if (!own || own.Get() == value.Get())
        return;
    shared::CopyFont(*own, *value);
    PropertyChanged(IdFont);
}

int32_t KSColorPicker::GetForeColor() const {
    return m_txtValue ? m_txtValue->ForeColor() : 0;
}

void KSColorPicker::LetForeColor(int32_t value) {
    // Without the text label the ForeColor cannot be stored, so the set does nothing.
    if (!m_txtValue || value == m_txtValue->ForeColor())
        return;
    UserControl::SetForeColor(static_cast<forms::OLE_COLOR>(value));
    m_txtValue->SetForeColor(ole::Variant(value));
    PropertyChanged(IdForeColor);
}

void KSColorPicker::LetHighlightColor(int32_t value) {
    Store(m_highlightColor, value, IdHighlightColor);
}

void KSColorPicker::LetHighlightForeColor(int32_t value) {
    Store(m_highlightForeColor, value, IdHighlightForeColor);
}

void KSColorPicker::LetPaletteBackColor(int32_t value) {
    Store(m_paletteBackColor, value, "PaletteColor");
}

void KSColorPicker::LetSystemBackColor(int32_t value) {
    Store(m_systemBackColor, value, "SystemPaletteColor");
}

int32_t KSColorPicker::GetSelectedColor() const {
    return m_lblColor ? m_lblColor->BackColor() : 0;
}

void KSColorPicker::LetSelectedColor(int32_t value) {
    if (!m_lblColor || value == m_lblColor->BackColor())
        return;
    // Holds a reference so the control outlives any handler of the event below that releases it.
    ole::Ptr<KSColorPicker> self(this);
    m_lblColor->SetBackColor(ole::Variant(value));
    m_txtValue->SetCaption(LabelText(value));
    // A system colour switches to the System tab, any other to the Palette tab; the swatch and the
    // text are already updated when the event fires.
    LetActiveTab(shared::IsSystemColor(static_cast<uint32_t>(value)) ? ksSystem : ksPalette);
    RaiseEvent(EvSelectedColorChanged);
    PropertyChanged(IdSelectedColor);
}

std::string KSColorPicker::GetSystemColorName(int32_t eSysClr) const {
    CheckSystemColorIndex(eSysClr);
    return m_systemColorNames[static_cast<size_t>(eSysClr)];
}

void KSColorPicker::LetSystemColorName(int32_t eSysClr, const std::string& sClrName) {
    CheckSystemColorIndex(eSysClr);
    m_systemColorNames[static_cast<size_t>(eSysClr)] = sClrName;
}

void KSColorPicker::ResetSystemColorsNames() {
    m_systemColorNames = m_defaultSystemColorNames;
}

void KSColorPicker::LetPaletteTabCaption(const std::string& value) {
    if (value == m_paletteTabCaption)
        return;
    m_paletteTabCaption = value;
    PropertyChanged(IdPaletteTabCaption);
}

void KSColorPicker::LetSystemTabCaption(const std::string& value) {
    if (value == m_systemTabCaption)
        return;
    m_systemTabCaption = value;
    PropertyChanged(IdSystemTabCaption);
}

int32_t KSColorPicker::GetHwnd() const {
    // The window handle is narrowed to 32 bits for the Long property.
    return static_cast<int32_t>(hWnd().Value());
}

void KSColorPicker::LetToolTipBackColor(int32_t value) {
    Store(m_toolTipBackColor, value, IdToolTipBackColor);
}

void KSColorPicker::LetToolTipForeColor(int32_t value) {
    Store(m_toolTipForeColor, value, IdToolTipForeColor);
}

// ---- Layout and painting ----

void KSColorPicker::OnResize() {
    if (!m_lblColor)
        return;
    // m is a 2-pixel margin and b the width of the drop button, both converted from pixels to the
    // control's scale.
    const float m = ScaleX(2, ole::Variant(forms::ModeValue(forms::ScaleMode::Pixels)), {});
    const float b = ScaleX(static_cast<float>(win::GetSystemMetrics(win::SM_CXVSCROLL)),
                           ole::Variant(forms::ModeValue(forms::ScaleMode::Pixels)), {});
    const float width = ScaleWidth();
    const float height = ScaleHeight();
    // A control too small for its parts gives them no size rather than a negative one.
    const float side = std::max(height - 2 * m, 0.0F);
    ResumeNext(ole::NoErrorExpected, [&] {
        m_lblColor->Move(m, ole::Variant(m), ole::Variant(side), ole::Variant(side));
    });
    const float textLeft = m + side + m;
    ResumeNext(ole::NoErrorExpected, [&] {
        m_txtValue->Move(textLeft, ole::Variant(0.0F),
                         ole::Variant(std::max(width - textLeft - b, 0.0F)), ole::Variant(height));
    });
    ResumeNext(ole::NoErrorExpected, [&] { RefreshAll(); });
}

void KSColorPicker::OnPaint() {
    DrawDropButton(hDC());
}

void KSColorPicker::DrawDropButton(win::HDC hdc) {
    win::RECT client;
    win::GetClientRect(hWnd(), &client);
    // The button spans the full height at the right edge and is as wide as a vertical scroll bar,
    // matching b in OnResize.
    win::RECT button{client.right - win::GetSystemMetrics(win::SM_CXVSCROLL), 0, client.right,
                     client.bottom};
    win::DrawFrameControl(hdc, &button, win::DFC_SCROLL,
                          m_buttonPressed ? kDropButtonPushed : kDropButton);
}

void KSColorPicker::RefreshAll() {
    // Repaints the surface, including the drop button, and then each constituent that exists.
    Refresh();
    if (m_txtValue)
        m_txtValue->Refresh();
    if (m_lblColor)
        m_lblColor->Refresh();
}

} // namespace huechooser
