// The in-place edit's end: committing or cancelling the active editor (CommitActiveEditor,
// StoreEditedValue, EndEdit, the editor's CommitEdit and CancelEdit) and DisplayError.

#include "propertylist/control/ZAVeravuvuDudu.h"

#include "platform/base/ScopedMark.h"
#include "propertylist/control/GridGeometry.h"
#include "propertylist/editors/BuiltinEditor.h"
#include "propertylist/model/rows/SameValue.h"

#include "shared/util/EditorValue.h"
#include "shared/util/FontUtils.h"

#include "platform/forms/app/App.h"
#include "platform/forms/dialogs/MessageBox.h"
#include "platform/forms/picture/LoadPicture.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/convert/Equality.h"
#include "platform/ole/error/ErrorDisplay.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

#include <string>

namespace attrgrid {

using ole::ResumeNext;

void ZAVeravuvuDudu::DisplayError(const ole::Error& error) {
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    ole::Variant args[] = {ole::Variant(error.Description()), ole::Variant(error.Number()),
                           ole::Variant(true)};
    ResumeNext(ole::AnyError, [&] { Raise(EvDisplayError, args); });
    bool showBox = true;
    ResumeNext(ole::ConversionErrors, [&] { showBox = ole::CBool(args[2]); });
    if (!showBox)
        return;
    const std::string text = ole::FormatErrorForDisplay(error);
    ResumeNext(ole::NoErrorExpected,
               [&] { forms::MsgBox(forms::App::Component(kLibraryName), text, forms::vbOKOnly); });
}

bool ZAVeravuvuDudu::CommitActiveEditor() {
    if (!m_ActiveEditor)
        return true;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    const base::ScopedMark committing(m_committing, m_committing + 1);
    // Closed before the host hears of a refusal: a handler that empties the list or removes the
    // row finds no edit to commit (and refuse) again.
    auto close = [&] {
        if (m_ActiveEditor.Get() == editor.Get())
            m_ActiveEditor = nullptr;
    };
    try {
        // Commit ends the edit through the listener before it returns; a failure while storing
        // is reported there, so only the editor's own refusal arrives here.
        editor->Commit();
        return true;
    } catch (const ole::Error& error) {
        close();
        DisplayError(error);
    } catch (...) {
        close();
        ole::ReportCurrentException();
    }
    ResumeNext(ole::AnyError, [&] { editor->LetVisible(false); });
    FocusGridUnlessMovedAway();
    return false;
}

void ZAVeravuvuDudu::FocusGridUnlessMovedAway() {
    const win::HWND focus = win::GetFocus();
    // A box or dialog over the form keeps the focus: the edit may end behind it.
    if (win::IsWindow(m_GridWnd) && (!focus || HoldsWindow(focus, OverForm::None)))
        win::SetFocus(m_GridWnd);
}

bool ZAVeravuvuDudu::HoldsWindow(win::HWND hwnd, OverForm over) const {
    const win::HWND surface = hWnd();
    const win::HWND form = win::GetAncestor(surface, win::GA_ROOT);
    bool owned = false;
    // A child goes up to its parent, a top-level window to its owner.
    for (int depth = 0; hwnd && depth < 64; ++depth) {
        if (hwnd == surface)
            return true;
        if (owned && hwnd == form)
            return over == OverForm::Any ||
                   (over == OverForm::Modal && !win::IsWindowEnabled(form));
        if ((win::GetWindowLongA(hwnd, win::GWL_STYLE) & win::WS_CHILD) != 0) {
            hwnd = win::GetAncestor(hwnd, win::GA_PARENT);
        } else {
            hwnd = win::GetWindow(hwnd, win::GW_OWNER);
            owned = true;
        }
    }
    return false;
}

void ZAVeravuvuDudu::OnExitFocus() {
    CommitUnlessFocusHeld(false);
}

void ZAVeravuvuDudu::CommitUnlessFocusHeld(bool modalOnly) {
    if (m_released || !m_ActiveEditor || m_committing > 0 || m_askingHost > 0)
        return;
    // Focus going nowhere (the form hidden or unloading, the program left) moves it to no other
    // window: the edit stays open for the user's return.
    const win::HWND focus = win::GetFocus();
    if (!focus)
        return;
    if (HoldsWindow(focus, modalOnly ? OverForm::Modal : OverForm::Any)) {
        // A dialog disables the form only after it took the focus; asked again once it is up.
        if (!modalOnly && !HoldsWindow(focus, OverForm::Modal))
            win::PostMessageA(m_GridWnd, kAskFocusAgain, 0, 0);
        return;
    }
    // The colour editor stores every pick at once and holds nothing unstored; its picker's
    // drop-down, a window of its own, takes the focus while the edit goes on.
    if (IsOpenEditor("INTERNAL_10"))
        return;
    CommitActiveEditor();
}

void ZAVeravuvuDudu::PropertiesLeaving(const CProperty* property) {
    if (m_released || !m_ActiveEditor || !m_EditNode)
        return;
    if (property && NodeProperty(m_EditNode->Key()).Get() != property)
        return;
    CommitActiveEditor();
}

namespace {

// Objects are the same value only when they are the same object.
bool SameStoredValue(const ole::Variant& a, const ole::Variant& b) {
    if (a.IsObject() || b.IsObject())
        return a.IsObject() && b.IsObject() && a.AsObject().Get() == b.AsObject().Get();
    return SameValue(a, b);
}

// Straight into the property, so a source object's refusal reaches the caller; an unchanged value
// is not written again.
void StoreIfDifferent(CProperty& property, const ole::Variant& value) {
    if (SameStoredValue(property.GetValue(), value))
        return;
    if (value.IsObject())
        property.SetValue(value);
    else
        property.LetValue(value);
}

// A built-in editor the user left as it showed the row commits the row's own value, which it may
// not be able to show or give back as it stands.
ole::Variant CommittedValue(CEditor& editor, const ole::Ptr<CNode>& row) {
    auto* builtin = dynamic_cast<BuiltinEditor*>(&editor);
    if (row && builtin && builtin->Untouched())
        return row->Value();
    return editor.GetValue();
}

} // namespace

void ZAVeravuvuDudu::StoreEditedValue(const ole::Ptr<CNode>& row, const ole::Ptr<CProperty>& edited,
                                      const ole::Variant& newValue) {
    // The write-back may clear the collection; the row and its property stay alive meanwhile.
    const ole::Ptr<CNode> heldRow = row;
    // Only into the property the user edited, while the list still holds it: a host that removed
    // it or refilled the list from ValidateValue may have put another property under its key.
    const auto property = ole::PtrCast<CProperty>(NodeProperty(row->Key()));
    if (!property || property.Get() != edited.Get())
        return;
    // The row's own value, an untouched edit's, is not stored again, not even as a font of its own.
    if (SameStoredValue(property->GetValue(), newValue))
        return;
    const int32_t editorType = ole::CLng(row->EditorType());
    const ole::Variant nothing(ole::Ptr<ole::Object>{});
    switch (editorType) {
    case shared::KSFontEditor: {
        // The row gets a font of its own, never the editor's object.
        auto font = ole::Font::Create();
        if (const auto edited = ole::PtrCast<ole::Font>(newValue.AsObject()))
            shared::CopyFont(*font, *edited);
        StoreIfDifferent(*property, ole::Variant(font));
        return;
    }
    case shared::ksPictureEditor: {
        // The editor's value is text; a number (or numeric text) names no picture file.
        if (ole::IsNumeric(newValue))
            return;
        const std::string text = ole::CStr(newValue);
        if (text == "(Picture)")
            return;
        if (text == "(none)") {
            StoreIfDifferent(*property, nothing);
            return;
        }
        // A file that does not load is reported and the current picture stays.
        ole::Ptr<ole::Picture> picture = forms::LoadPicture(text);
        if (picture && picture->Type() <= 0)
            picture = nullptr;
        StoreIfDifferent(*property, ole::Variant(ole::Ptr<ole::Object>(picture)));
        return;
    }
    default:
        StoreIfDifferent(*property, newValue);
    }
}

void ZAVeravuvuDudu::EndEdit(const ole::Ptr<CEditor>& anEditor, bool bCancel) {
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const ole::Ptr<CEditor> editor = anEditor;
    if (!editor)
        return;
    // An editor that is not the open one only closes itself: the open edit keeps what the user
    // typed and is stored when it ends.
    if (editor.Get() != m_ActiveEditor.Get()) {
        ResumeNext(ole::AnyError, [&] { editor->LetVisible(false); });
        return;
    }
    // Closed before the host hears of it: a commit the host triggers from ValidateValue
    // (UnRegisterEditor, a selection) finds no open editor instead of recursing.
    m_ActiveEditor = nullptr;
    try {
        if (!bCancel) {
            const ole::Ptr<CNode> row = m_EditNode;
            const ole::Ptr<CProperty> edited = row ? NodeProperty(row->Key()) : nullptr;
            const ole::Variant newValue = CommittedValue(*editor, row);
            ole::Variant args[] = {ole::Variant(edited), newValue, ole::Variant(false)};
            Raise(EvValidateValue, args);
            if (!ole::CBool(args[2]) && row && edited)
                StoreEditedValue(row, edited, newValue);
        }
    } catch (const ole::Error& error) {
        DisplayError(error);
    } catch (...) {
        ole::ReportCurrentException();
    }
    // ValidateValue or the store may have opened another edit (a host moving the selection):
    // that edit keeps its editor and the focus.
    if (const ole::Ptr<CEditor> reopened = m_ActiveEditor) {
        if (editor.Get() != reopened.Get())
            ResumeNext(ole::AnyError, [&] { editor->LetVisible(false); });
        return;
    }
    FocusGridUnlessMovedAway();
    ResumeNext(ole::AnyError, [&] { editor->LetVisible(false); });
}

void ZAVeravuvuDudu::OnEditorCommitEdit(const ole::Ptr<ole::Object>& anEditor) {
    if (auto editor = EditorOfObject(anEditor))
        EndEdit(editor, false);
}

void ZAVeravuvuDudu::OnEditorCancelEdit(const ole::Ptr<ole::Object>& anEditor) {
    if (auto editor = EditorOfObject(anEditor))
        EndEdit(editor, true);
}

} // namespace attrgrid
