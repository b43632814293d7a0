/*
 * A combo box built on ListControl by handing it the CB_ message set. Style picks the window style
 * and is fixed once sited. Text is read from the window while it exists; otherwise it is the kept
 * m_text, or the selected item for Style 2. SetText raises Change itself and sets m_settingText,
 * so the window's own CBN_EDITCHANGE is not counted twice. WM_DESTROY saves the field's text into
 * m_text, and OnWindowCreated puts it back into the new window.
 */
#include "platform/forms/controls/lists/ComboBox.h"

#include "platform/base/ScopedMark.h"
#include "platform/forms/control/ControlMembers.h"
#include "platform/forms/controls/common/StandardEvents.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/text/TextSlices.h"
#include "platform/win/Win.h"
#include "platform/win/controls/ControlConstants.h"

#include <vector>

namespace forms {

namespace {

// Aggregate-initialised in the order of the Messages fields. Each entry is the combo-box message
// that ListControl sends for one generic list operation.
constexpr ListControl::Messages kComboMessages{
    win::CB_ADDSTRING, win::CB_INSERTSTRING, win::CB_DELETESTRING, win::CB_RESETCONTENT,
    win::CB_SETCURSEL, win::CB_GETCURSEL,    win::CB_GETLBTEXT,    win::CB_GETLBTEXTLEN,
    win::CB_GETCOUNT,  win::CB_GETITEMDATA,  win::CB_SETITEMDATA,  win::CBN_SELCHANGE};

constexpr ole::DISPID kDropDownEvent = 7;

} // namespace

ole::Ptr<ComboBox> ComboBox::Create() {
    return ole::MakeObject<ComboBox>();
}

ComboBox::ComboBox() : ListControl(kComboMessages) {}

const ole::ClassInfo& ComboBox::Info() {
    // Built once, on the first call, and shared by every ComboBox.
    static const ole::ClassInfo info = [] {
        using C = ComboBox;
        ole::ClassBuilder<ComboBox> b("ComboBox");
        b.Library("VB")
            .ClassId("{6C1B2E40-3A5D-4F71-9C2E-5B8D7A4E1FC1}")
            .Interface("IComboBox", "{6C1B2E40-3A5D-4F71-9C2E-5B8D7A4E1FC2}", ole::TYPEFLAG_FDUAL)
            .EventInterface("ComboBoxEvents", "{6C1B2E40-3A5D-4F71-9C2E-5B8D7A4E1FC3}");
        AddCommonMembers(b, CommonMembers::All);
        b.Property("Style", Style, &C::GetStyle, &C::SetStyle,
                   ole::Persisted(ole::Variant(int16_t{0})));
        AddTextMembers(b);
        AddListMembers(b);
        b.Property("Text", dispid::Text, &C::Text, &C::SetText, ole::Persisted(ole::Variant("")));
        b.Event("Click", eventid::Click)
            .Event("Change", eventid::Change)
            .Event("DropDown", kDropDownEvent);
        AddKeyEvents(b);
        AddFocusEvents(b);
        return b.Build();
    }();
    return info;
}

void ComboBox::SetStyle(int16_t style) {
    // The sited check comes first, so a sited control raises read-only even for a value that is
    // not allowed.
    if (IsSited())
        ole::RaiseError(ole::ERR_READ_ONLY);
    if (style != 0 && style != 2)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_style = style;
}

std::string ComboBox::Text() const {
    // A drop-down list's field shows the chosen item.
    if (!IsAlive())
        return m_style == 2 ? SelectedText() : m_text;
    const auto length = win::GetWindowTextLengthA(Window());
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    // The buffer holds length + 1 chars, so the terminating NUL fits.
    win::GetWindowTextA(Window(), buffer.data(), length + 1);
    return std::string(buffer.data());
}

void ComboBox::SetText(const std::string& given) {
    // The window's text ends at a NUL; the text kept without a window ends there too.
    const std::string text(ole::CutAtNul(given));
    // Style 2 looks for an item that matches without regard to case. SelectText then sets
    // ListIndex, which raises Click but not Change. No match raises read-only.
    if (m_style == 2) {
        if (!SelectText(text))
            ole::RaiseError(ole::ERR_READ_ONLY);
        return;
    }
    // Setting the same text raises no Change.
    if (text == Text())
        return;
    m_text = text;
    if (IsAlive()) {
        // The let raises its own Change, once, whatever the window reports.
        const base::ScopedMark settingText(m_settingText, true);
        win::SetWindowTextA(Window(), text.c_str());
    }
    RaiseEvent(eventid::Change);
}

// Runs after the base class has loaded the kept items and selection, so GetListIndex reflects
// them. Only Style 0 has an editable field to restore.
void ComboBox::OnWindowCreated() {
    ListControl::OnWindowCreated();
    // Without a chosen item the field shows the text it was given, which the window's own field
    // starts without.
    if (m_style == 0 && GetListIndex() < 0 && Text() != m_text) {
        const base::ScopedMark settingText(m_settingText, true);
        win::SetWindowTextA(Window(), m_text.c_str());
    }
}

win::DWORD ComboBox::WindowStyle() const {
    return win::WS_CLIPSIBLINGS | win::WS_VSCROLL |
           (m_style == 2 ? win::CBS_DROPDOWNLIST : win::CBS_DROPDOWN);
}

std::optional<win::LRESULT> ComboBox::OnReflected(win::UINT msg, win::WPARAM wParam,
                                                  win::LPARAM lParam) {
    if (msg == win::WM_COMMAND) {
        // CBN_EDITCHANGE is muted while SetText writes the window. Any other notification falls
        // through to ListControl, which raises Click on CBN_SELCHANGE.
        switch (win::HIWORD(wParam)) {
        case win::CBN_EDITCHANGE:
            if (!m_settingText)
                RaiseEvent(eventid::Change);
            return 0;
        case win::CBN_DROPDOWN:
            RaiseEvent(kDropDownEvent);
            return 0;
        default:
            break;
        }
    }
    return ListControl::OnReflected(msg, wParam, lParam);
}

win::LRESULT ComboBox::WindowProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    // The dropped list asks the combo window for its colours: BackColor and ForeColor apply to
    // the list as to the field.
    if (msg == win::WM_CTLCOLORLISTBOX)
        return win::HandleToParam(
            PrepareColors(win::HdcFromParam(static_cast<win::LPARAM>(wParam))));
    // Saves the field's text before the window goes, so Text and InitialWindowText still return it
    // after destruction.
    if (msg == win::WM_DESTROY)
        m_text = Text();
    return ListControl::WindowProc(msg, wParam, lParam);
}

} // namespace forms
