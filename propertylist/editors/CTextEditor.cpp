/*
 * Wraps a text box held by weak reference, shows a property's value in it, and turns the typed
 * text back into a value. SetTextEdit must supply the box first, and the methods that touch the
 * box return quietly once it is gone. Reset clears the number settings, then turns on number mode
 * for a number-editor property using the AllowFloatingPoint and AllowNegative parameters.
 * PassesNumberFilter applies these settings to single keys, and IsValidText applies them to the
 * whole text. KeyPress commits on Enter, cancels on Escape and filters every other key.
 */
#include "propertylist/editors/CTextEditor.h"

#include "propertylist/editors/NumberText.h"
#include "propertylist/library/AttrgridErrors.h"
#include "propertylist/model/property/CProperty.h"

#include "shared/util/EditorValue.h"

#include "platform/base/Rounding.h"
#include "platform/base/Utf8.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/WinConstants.h"
#include "platform/win/window/Geometry.h"

namespace attrgrid {

using ole::ResumeNext;

namespace {

constexpr int32_t kPixels = 3;
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr int16_t kBackspace = 8;

// A parameter that is absent or reads as no Boolean is False.
bool BooleanParam(const CProperty& property, const char* name) {
    try {
        const std::string text = property.GetEditorParam(name);
        // Empty text gives False without a conversion. Other text, such as "True", converts by the
        // language's rules, and unreadable text raises an error that is caught below.
        return !text.empty() && ole::CBool(ole::Variant(text));
    } catch (const ole::Error&) {
        return false;
    }
}

// Objects and Null have no text form; the box keeps its text for them.
void ShowTextOf(forms::TextBox& box, const ole::Variant& value) {
    if (value.IsObject() || value.IsNull())
        return;
    box.SetText(ole::CStr(value));
}

} // namespace

ole::Ptr<CTextEditor> CTextEditor::Create() {
    return ole::MakeObject<CTextEditor>();
}

void CTextEditor::SetTextEdit(const ole::Ptr<forms::TextBox>& textBox) {
    m_ControlPtr = ole::WeakRef<forms::TextBox>(textBox);
}

std::string CTextEditor::Text() {
    const auto box = m_ControlPtr.Lock();
    return box ? box->Text() : std::string();
}

int32_t CTextEditor::ScaleMode() {
    return kPixels;
}

ole::Variant CTextEditor::GetValue() {
    const auto box = m_ControlPtr.Lock();
    if (!box)
        return {};
    if (m_NumberMode)
        return ole::Variant(NumberTextValue(box->Text()));
    return ole::Variant(box->Text());
}

void CTextEditor::ShowValue(const ole::Variant& value) {
    const auto box = m_ControlPtr.Lock();
    if (!box)
        return;
    ResumeNext(ole::ConversionErrors, [&] { ShowTextOf(*box, value); });
    // The value shown is selected, so that what the user types replaces it.
    box->SetSelStart(0);
    // The length counts code points, not bytes, so multi-byte UTF-8 text is selected in full.
    box->SetSelLength(static_cast<int32_t>(base::CodePointCount(box->Text())));
}

bool CTextEditor::GetVisible() {
    const auto box = m_ControlPtr.Lock();
    return box && box->Visible();
}

void CTextEditor::LetVisible(bool visible) {
    if (const auto box = m_ControlPtr.Lock())
        ResumeNext(ole::NoErrorExpected, [&] { box->SetVisible(visible); });
}

int32_t CTextEditor::hwnd() {
    const auto box = m_ControlPtr.Lock();
    return box ? static_cast<int32_t>(box->Window().Value()) : 0;
}

void CTextEditor::Reset(const ole::Ptr<CProperty>& aProperty,
                        const ole::Ptr<CEditorListener>& anEditorListener) {
    const auto box = m_ControlPtr.Lock();
    if (!box)
        return;
    KeepListener(anEditorListener);
    // The number settings are cleared before the property check, so a missing property leaves a
    // plain text editor.
    m_NumberMode = false;
    m_AllowFloatingPoint = false;
    m_AllowNegative = false;
    if (!aProperty)
        return;
    // A value without a text form shows an empty box, not the last row's text.
    ResumeNext(ole::NoErrorExpected, [&] { box->SetText(""); });
    ResumeNext(ole::ConversionErrors, [&] { ShowTextOf(*box, aProperty->GetValue()); });
    // Each colour is set on its own, and an invalid-value refusal of one does not stop the other.
    ResumeNext(ole::Skips{ole::ERR_INVALID_PROPERTY_VALUE},
               [&] { box->SetBackColor(ole::Variant(aProperty->GetBackColor())); });
    ResumeNext(ole::Skips{ole::ERR_INVALID_PROPERTY_VALUE},
               [&] { box->SetForeColor(ole::Variant(aProperty->GetForeColor())); });
    ResumeNext(ole::ConversionErrors, [&] {
        // Only the number editor type turns on number mode; every other type keeps plain text
        // rules.
        if (aProperty->EditorTypeField() != shared::KSNumberEditor)
            return;
        m_NumberMode = true;
        m_AllowFloatingPoint = BooleanParam(*aProperty, "AllowFloatingPoint");
        m_AllowNegative = BooleanParam(*aProperty, "AllowNegative");
    });
}

bool CTextEditor::IsValidText() {
    if (!m_NumberMode)
        return true;
    const auto box = m_ControlPtr.Lock();
    return box && IsValidNumberText(box->Text(), m_AllowFloatingPoint, m_AllowNegative);
}

void CTextEditor::Commit() {
    if (!HasListener())
        return;
    // The row's own value is never refused, whatever the grammar says of its text.
    if (!Untouched() && !IsValidText())
        ole::RaiseError(errors::InvalidPropertyValue, "Attrgrid");
    // A refused number raises before this line, so nothing is passed on to the listener.
    Notify(true);
}

void CTextEditor::Move(float nLeft, float nTop, float nWidth, float nHeight) {
    const auto box = m_ControlPtr.Lock();
    if (!box)
        return;
    win::SetWindowPos(box->Window(), win::HWND(), base::RoundHalfEvenToInt32(nLeft),
                      base::RoundHalfEvenToInt32(nTop), base::RoundHalfEvenToInt32(nWidth),
                      base::RoundHalfEvenToInt32(nHeight), win::SWP_NOZORDER);
}

bool CTextEditor::PassesNumberFilter(forms::TextBox& box, int16_t key) const {
    if (key >= '0' && key <= '9')
        return true;
    if (key == kBackspace)
        return true;
    // A point is refused unless floating point is allowed.
    if (key == '.') {
        if (!m_AllowFloatingPoint)
            return false;
        // Typing over a selection that holds the point keeps one point.
        return box.GetSelText().find('.') != std::string::npos ||
               box.Text().find('.') == std::string::npos;
    }
    // A minus sign is accepted only at position 0. It may replace a selection there even when the
    // text already starts with one.
    if (key == '-') {
        if (!m_AllowNegative || box.GetSelStart() != 0)
            return false;
        return box.GetSelLength() != 0 || !box.Text().starts_with('-');
    }
    return false;
}

void CTextEditor::KeyPress(int16_t& KeyAscii) {
    const auto box = m_ControlPtr.Lock();
    if (!box)
        return;
    const ole::Ptr<CTextEditor> self(this);
    if (KeyAscii == kEnter) {
        // Setting the key to 0 stops the box from handling Enter itself.
        KeyAscii = 0;
        // A refused number leaves the edit open.
        ResumeNext(ole::Skips{errors::InvalidPropertyValue.number}, [&] { Commit(); });
        return;
    }
    if (KeyAscii == kEscape) {
        KeyAscii = 0;
        ResumeNext(ole::NoErrorExpected, [&] { Cancel(); });
        return;
    }
    // A refused key is set to 0, so the box never inserts it. Digits and backspace always pass.
    if (m_NumberMode && !PassesNumberFilter(*box, KeyAscii))
        KeyAscii = 0;
}

} // namespace attrgrid
