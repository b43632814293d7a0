// The editor registry and the start of an in-place edit: building the built-in editors, opening
// the selected row's editor over its value cell, the editor font, and the children's events that
// reach the open editor.

#include "propertylist/control/ZAVeravuvuDudu.h"

#include "platform/base/ScopedMark.h"
#include "propertylist/control/GridGeometry.h"
#include "propertylist/editors/BuiltinEditors.h"
#include "propertylist/editors/CCusDialogListener.h"
#include "propertylist/editors/EditorChildEvents.h"
#include "propertylist/editors/HostEditor.h"
#include "propertylist/library/AttrgridErrors.h"

#include "shared/util/EditorValue.h"
#include "shared/util/FontUtils.h"

#include "platform/base/Rounding.h"
#include "platform/forms/control/ControlIds.h"
#include "platform/forms/scale/ScaleMode.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

#include <string>

namespace attrgrid {

using ole::ResumeNext;

namespace {

// Dispatch ids for the list editor's and colour picker's event sinks; ConnectEditorEvents binds
// each one to its handler.
constexpr int32_t kListEditorEventChange = 1;
constexpr int32_t kColorPickerEventSelectedColorChanged = 2;

// Builds the registry key for a built-in editor type. Type 3 gives "INTERNAL_3". BeginEdit and
// IsOpenEditor look editors up under these keys.
std::string InternalKey(int32_t editorType) {
    return "INTERNAL_" + std::to_string(editorType);
}

// These types get their font set on the shared list control in GiveEditorFont, and the boolean
// editor uses that list as well.
bool UsesListBox(int32_t editorType) {
    return editorType == shared::KSListEditor || editorType == shared::ksBooleanEditor;
}

// These types get their font copied into the shared text editor's font in GiveEditorFont.
bool UsesTextBox(int32_t editorType) {
    return editorType == shared::ksTextEditor || editorType == shared::KSNumberEditor;
}

} // namespace

// ---- Registry ----

void ZAVeravuvuDudu::CreateBuiltinEditors() {
    // Host editors registered before the run-time set-up stay in the registry.
    if (!m_Editors)
        m_Editors = ole::Collection::Create();
    // The shared child controls that each maker's bind receives.
    const BuiltinEditorBindings bindings{m_TextEditor, m_ListEditor, m_ColorEditor,
                                         m_CusDlgListener};
    // Every created editor's init gets the grid window handle, narrowed to 32 bits.
    const auto gridWnd = static_cast<int32_t>(m_GridWnd.Value());
    for (const auto& slot : BuiltinEditors::Slots()) {
        // A slot is looked up by its first type only. When that type has no maker, the whole slot
        // stays unregistered, with all of its types.
        const BuiltinEditors::Maker* maker = BuiltinEditors::Find(slot.Types().front());
        if (!maker)
            continue;
        ResumeNext(ole::NoErrorExpected, [&] {
            const ole::Ptr<CEditor> editor = maker->create();
            if (!editor)
                return;
            editor->init(gridWnd);
            // Binding comes before storing unless the slot sets bindAfterStore. In that case it
            // waits until the editor is stored and hidden.
            if (maker->bind && !slot.bindAfterStore)
                maker->bind(*editor, bindings);
            // One editor object is stored under every type of its slot. A key that is already
            // present keeps its entry, so a second call does not replace anything stored earlier
            // under that key.
            for (const int32_t type : slot.Types()) {
                const std::string key = InternalKey(type);
                if (!m_Editors->ContainsKey(key))
                    m_Editors->Append(ole::Variant(ole::Ptr<ole::Object>(editor)), key);
            }
            // Built-in editors start hidden; BeginEdit shows one only for its edit.
            editor->LetVisible(false);
            if (maker->bind && slot.bindAfterStore)
                maker->bind(*editor, bindings);
        });
    }
}

ole::Ptr<CEditor> ZAVeravuvuDudu::RegisteredEditor(const std::string& key) const {
    // A missing registry, an absent key or an OLE error in the lookup all give null, so callers
    // test the result.
    if (!m_Editors || !m_Editors->ContainsKey(key))
        return nullptr;
    try {
        return ole::PtrCast<CEditor>(m_Editors->ItemByKey(key).AsObject());
    } catch (const ole::Error&) {
        return nullptr;
    }
}

ole::Ptr<CEditor> ZAVeravuvuDudu::EditorOfObject(const ole::Ptr<ole::Object>& anEditor) const {
    if (!anEditor)
        return nullptr;
    // The open editor is checked first, before the registry is scanned.
    if (m_ActiveEditor && m_ActiveEditor->Identity() == anEditor.Get())
        return m_ActiveEditor;
    if (m_Editors) {
        // The collection is 1-based and Count is read again on each pass. An item that fails to
        // resolve leaves editor null and is skipped.
        for (int32_t i = 1; i <= m_Editors->Count(); ++i) {
            ole::Ptr<CEditor> editor;
            ResumeNext(ole::NoErrorExpected,
                       [&] { editor = ole::PtrCast<CEditor>(m_Editors->ItemAt(i).AsObject()); });
            if (editor && editor->Identity() == anEditor.Get())
                return editor;
        }
    }
    // An object that is neither open nor registered is wrapped as a HostEditor.
    return HostEditor::Wrap(anEditor);
}

bool ZAVeravuvuDudu::IsOpenEditor(const char* key) const {
    // True only when an editor is open and it is the one registered under key. An unregistered key
    // gives null, which an open editor never equals.
    return m_ActiveEditor && m_ActiveEditor.Get() == RegisteredEditor(key).Get();
}

// ---- Starting an edit ----

// Failures of the chosen editor are reported here. The two refusals of the list itself leave the
// editor as the step left it (hidden); any other failure abandons the edit. The row becomes the
// edited one in every case.
void ZAVeravuvuDudu::BeginEdit() {
    // A released control starts no edit and leaves m_EditNode as it was.
    if (m_released)
        return;
    // Holds a reference to the control while editor calls run host code.
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    // The row is captured so the check after LetVisible(true) can tell whether the selection moved
    // while the edit was starting.
    const ole::Ptr<CNode> row = m_SelectedNode;
    // With no selection, or on a category row, nothing happens and m_EditNode stays unchanged.
    if (!row || row->NodeType() == NodeKind::Category)
        return;
    // Declared outside the try so that both handlers can hide whatever editor was reached.
    ole::Ptr<CEditor> editor;
    try {
        const auto property = ole::PtrCast<CProperty>(row->Property());
        // A read-only property, or one that is not a CProperty, opens no editor, yet the row still
        // becomes m_EditNode below.
        if (property && !property->GetReadOnly()) {
            if (m_Tooltip)
                ResumeNext(ole::NoErrorExpected, [&] {
                    m_Tooltip->SetNewToolRect(static_cast<win::UINT_PTR>(m_GridWnd.Value()), -1, -1,
                                              0, 0);
                });
            // The value cell (column 2) is stored on the row first; PositionEditor reads it back
            // through ValueRect.
            row->SetValueRect(GetCellRect(row, 2));
            const int32_t editorType = ole::CLng(row->EditorType());
            // A custom editor is found under "CUSTOM_" plus the property's editor key, and a
            // missing one raises EditorNotRegistered. A missing built-in editor leaves editor
            // null, so nothing opens and no error is raised.
            if (editorType == shared::KSCustomEditor) {
                editor = RegisteredEditor("CUSTOM_" + property->GetEditorKey());
                if (!editor)
                    ole::RaiseError(errors::EditorNotRegistered, kLibraryName);
            } else {
                editor = RegisteredEditor(InternalKey(editorType));
            }
            if (editor) {
                const auto window = win::HWND::FromValue(static_cast<uint32_t>(editor->hwnd()));
                // An editor window parented elsewhere is moved into the grid, so the grid-client
                // cell rectangle from PositionEditor applies to it.
                if (win::IsWindow(window) && win::GetParent(window) != m_GridWnd)
                    win::SetParent(window, m_GridWnd);
                // With rowStyle true, the font carries the row's bold and italic.
                GiveEditorFont(editor, editorType, row, true);
                editor->Reset(property, m_editListener);
                PositionEditor(editor, row);
                // This check runs after Reset and positioning but while the editor is still
                // hidden. For this error the catch below leaves it hidden.
                if (!shared::IsValidEditorValue(row->Value(), editorType))
                    ole::RaiseError(errors::InvalidEditorValue, kLibraryName);
                // Read again: a boolean property refills its "True"/"False" items here.
                ResumeNext(ole::NoErrorExpected, [&] { property->GetEditorType(); });
                // The picture editor shows a label instead of the value. A non-object value is
                // first replaced through the row by an empty object and read again. A null picture
                // or a Type of 0 or less then shows "(none)", and any other picture shows
                // "(Picture)".
                if (editorType == shared::ksPictureEditor) {
                    ole::Variant value = property->GetValue();
                    if (!value.IsObject()) {
                        row->SetValue(ole::Variant(ole::Ptr<ole::Object>()));
                        value = property->GetValue();
                    }
                    const auto picture = ole::PtrCast<ole::Picture>(value.AsObject());
                    editor->LetValue(
                        ole::Variant(!picture || picture->Type() <= 0 ? "(none)" : "(Picture)"));
                } else {
                    editor->LetValue(row->Value());
                }
                editor->LetVisible(true);
                // The editor's calls run host code, which may have moved the selection away.
                if (m_released || m_SelectedNode.Get() != row.Get())
                    ResumeNext(ole::AnyError, [&] { editor->LetVisible(false); });
                else
                    m_ActiveEditor = editor;
            }
        }
    } catch (const ole::Error& error) {
        // EditorNotRegistered leaves editor null, and InvalidEditorValue is raised before the
        // editor is shown, so only other errors need it hidden again.
        if (editor && error.Number() != errors::InvalidEditorValue.number)
            ResumeNext(ole::AnyError, [&] { editor->LetVisible(false); });
        // After the error is displayed, the focus returns to the grid window if that window still
        // exists.
        DisplayError(error);
        if (win::IsWindow(m_GridWnd))
            win::SetFocus(m_GridWnd);
    } catch (...) {
        // Any other exception is reported and the editor is hidden without checking the error,
        // since it may already have been shown.
        ole::ReportCurrentException();
        if (editor)
            ResumeNext(ole::AnyError, [&] { editor->LetVisible(false); });
        if (win::IsWindow(m_GridWnd))
            win::SetFocus(m_GridWnd);
    }
    // Set after success and failure alike, so m_EditNode names the row whose edit was attempted
    // even when no editor opened.
    if (!m_released)
        m_EditNode = row;
}

void ZAVeravuvuDudu::PositionEditor(const ole::Ptr<CEditor>& anEditor,
                                    const ole::Ptr<CNode>& aNode) {
    if (!anEditor || !aNode)
        return;
    const ole::Ptr<CEditor> editor = anEditor;
    // The editor's own scale mode decides the units for Move.
    int32_t mode = editor->ScaleMode();
    // A user scale means nothing outside the editor, and a mode no conversion knows would place
    // it nowhere; take both as pixels.
    if (mode == 0 || !forms::IsConversionScaleMode(mode))
        mode = forms::ModeValue(forms::ScaleMode::Pixels);
    const win::RECT cell = aNode->ValueRect();
    // Turns a pixel coordinate into the editor's scale, rounded half to even to a whole unit. In
    // Pixels mode, 120 stays 120.
    auto convert = [mode](int32_t value, forms::Axis axis) {
        return static_cast<float>(base::RoundHalfEvenToInt32(
            forms::PixelsToUnits(value, static_cast<forms::ScaleMode>(mode), axis)));
    };
    const float left = convert(cell.left, forms::Axis::X);
    // Without grid lines the editor starts one pixel below the cell's top; with grid lines it
    // starts at the top.
    const float top =
        convert(m_settings.grid != ksGridNone ? cell.top : cell.top + 1, forms::Axis::Y);
    const float right = convert(cell.right, forms::Axis::X);
    // The bottom stops one pixel short. A pixel cell from 40 to 60, with grid lines, gives top 40,
    // bottom 59 and a height of 19.
    const float bottom = convert(cell.bottom - 1, forms::Axis::Y);
    // Move takes a width and a height, so the right and bottom edges are turned into extents here.
    editor->Move(left, top, right - left, bottom - top);
}

// ---- Editor fonts ----

void ZAVeravuvuDudu::GiveEditorFont(const ole::Ptr<CEditor>& editor, int32_t editorType,
                                    const ole::Ptr<CNode>& row, bool rowStyle) {
    // Without both fonts, the editor keeps its current font.
    if (!m_Font || !m_DrawFont)
        return;
    // The draw font is refilled from the control font on every call, so one row's bold or italic
    // never carries over to the next row.
    shared::CopyFont(*m_DrawFont, *m_Font);
    m_DrawFont->SetBold(row->Bold());
    m_DrawFont->SetItalic(row->Italic());
    // With rowStyle false, as in ReapplyEditorFont, the built-in controls get the plain control
    // font. The last branch below uses the draw font either way.
    const ole::Ptr<ole::Font> controlFont = rowStyle ? m_DrawFont : m_Font;
    // The controls keep fonts of their own; copying into them never shares the control's Font.
    if (UsesTextBox(editorType)) {
        if (m_TextEditor)
            shared::CopyFont(*m_TextEditor->Font(), *controlFont);
    } else if (UsesListBox(editorType)) {
        // The list and colour controls take their font through a late-bound Font property.
        if (m_ListEditor)
            ole::SetProperty(ole::Variant(m_ListEditor), "Font", ole::Variant(controlFont));
    } else if (editorType == shared::KSColorEditor) {
        if (m_ColorEditor)
            ole::SetProperty(ole::Variant(m_ColorEditor), "Font", ole::Variant(controlFont));
    } else if (m_ResourceMgr) {
        // Any other type, custom editors included, gets a font handle from the resource manager
        // under "EditorFont", passed on as a 32-bit value.
        const win::HFONT handle = m_ResourceMgr->GetFont(*m_DrawFont, "EditorFont");
        editor->LethFont(static_cast<int32_t>(handle.Value()));
    }
}

void ZAVeravuvuDudu::ReapplyEditorFont() {
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    const ole::Ptr<CNode> row = m_EditNode;
    if (!editor || !row)
        return;
    // If the row's type cannot be converted, the text editor's type is used instead.
    int32_t editorType = shared::ksTextEditor;
    ResumeNext(ole::ConversionErrors, [&] { editorType = ole::CLng(row->EditorType()); });
    // Font and position run as separate steps, so a failure in the font step still lets the editor
    // be repositioned.
    ResumeNext(ole::AnyError, [&] { GiveEditorFont(editor, editorType, row, false); });
    ResumeNext(ole::AnyError, [&] { PositionEditor(editor, row); });
}

// ---- Children's events that reach the open editor ----

void ZAVeravuvuDudu::ConnectEditorEvents() {
    // Each handler receives the control as a parameter rather than capturing it; ChildHandler
    // builds what the sink calls.
    auto on = [this](ChildEventHandler handler) { return ChildHandler(std::move(handler)); };
    using Args = std::span<ole::Variant>;

    ole::Ptr<ole::EventSink> dialog = ole::EventSink::Create();
    dialog->On(CCusDialogListener::ShowDialog,
               on([](ZAVeravuvuDudu& self, Args) { self.OnCustomDialogRequest(); }));
    // The dialog listener and the text box are connected unconditionally; the list and colour
    // sinks are connected only when those controls exist.
    ConnectChild(m_CusDlgListener, dialog);

    ole::Ptr<ole::EventSink> textBox = ole::EventSink::Create();
    textBox->On(forms::eventid::KeyPress, on([](ZAVeravuvuDudu& self, Args args) {
                    // The key argument is passed by reference, so a key that the handler rewrites
                    // goes back into the event.
                    if (!args.empty())
                        self.OnTextEditorKeyPress(args[0].Deref());
                }));
    ConnectChild(m_TextEditor, textBox);

    if (m_ListEditor) {
        ole::Ptr<ole::EventSink> listBox = ole::EventSink::Create();
        listBox->On(kListEditorEventChange,
                    on([](ZAVeravuvuDudu& self, Args) { self.OnListEditorChange(); }));
        ConnectChild(m_ListEditor, listBox);
    }
    if (m_ColorEditor) {
        ole::Ptr<ole::EventSink> picker = ole::EventSink::Create();
        picker->On(kColorPickerEventSelectedColorChanged, on([](ZAVeravuvuDudu& self, Args) {
                       self.OnColorEditorSelectedColorChanged();
                   }));
        ConnectChild(m_ColorEditor, picker);
    }
}

void ZAVeravuvuDudu::OnCustomDialogRequest() {
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    const ole::Ptr<CNode> row = m_EditNode;
    // Without an open editor, no dialog event is raised.
    if (!editor)
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    // args[1] starts as the editor's value and is the slot the host writes its answer into.
    ole::Variant args[] = {ole::Variant(GetSelectedProperty()), editor->GetValue()};
    {
        // The host's dialog belongs to this edit: taking the focus, it ends nothing.
        const base::ScopedMark asking(m_askingHost, m_askingHost + 1);
        Raise(EvShowEditorDialog, args);
    }
    // The host may have ended the edit or opened the same editor on another row; the answer is
    // for this row's edit alone. An object handed back becomes the editor's value by reference,
    // so the commit stores it and a host's cancel in ValidateValue leaves the property's own
    // object untouched.
    if (m_ActiveEditor.Get() == editor.Get() && m_EditNode.Get() == row.Get())
        editor->LetValue(args[1]);
}

// Only the text editors take the text box's keys; another open editor (a host editor, the list
// editor) never sees them.
void ZAVeravuvuDudu::OnTextEditorKeyPress(ole::Variant& keyAscii) {
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    // Only editors implementing TextBoxKeys handle keys; with any other editor, keyAscii stays
    // unchanged.
    auto* keys = dynamic_cast<TextBoxKeys*>(editor.Get());
    if (!keys)
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    // The key is narrowed to 16 bits and may be rewritten by the editor. It is then written back,
    // so the text box receives the result.
    int16_t key = ole::CInt(keyAscii);
    keys->KeyPress(key);
    keyAscii = ole::Variant(key);
}

void ZAVeravuvuDudu::OnListEditorChange() {
    // Ignored unless the open editor is the one registered under "INTERNAL_9", the key InternalKey
    // builds for type 9.
    if (!IsOpenEditor("INTERNAL_9"))
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    // The cast skips an editor under that key that does not take list events.
    if (auto* list = dynamic_cast<ListBoxEvents*>(editor.Get()))
        list->ListEditorChange();
}

void ZAVeravuvuDudu::OnColorEditorSelectedColorChanged() {
    // The same check for the editor registered as "INTERNAL_10".
    if (!IsOpenEditor("INTERNAL_10"))
        return;
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const ole::Ptr<CEditor> editor = m_ActiveEditor;
    if (auto* picker = dynamic_cast<ColorPickerEvents*>(editor.Get()))
        picker->ColorPickerSelectedColorChanged();
}

} // namespace attrgrid
