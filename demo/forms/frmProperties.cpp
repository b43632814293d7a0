/*
 * Runs the floating Properties window, a form holding one property-list control that shows the
 * rows of either the designer surface or a single control picked on it. ShowSelection uses the
 * designer's selection count to choose between the surface, one control or an empty list.
 * ReloadProperties clears the list under LockRefresh and refills it through AddSurfaceRows or
 * AddControlRows, where AddOwnRow adds a row only when its source has a property of that name.
 * ConnectListEvents, called on load, attaches help text to each added row and sends value checks
 * to OnValidateValue, which refuses placement edits on locked controls. Closing from the control
 * menu hides the window instead of unloading it.
 */
#include "frmProperties.h"

#include "demo/app/Sampledesk.h"
#include "demo/app/TopMost.h"
#include "demo/forms/MDISample.h"
#include "demo/forms/frmDesigner.h"

#include "platform/base/UnicodeCase.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/object/TypeName.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sampledesk {

namespace {

// Editor types of the property list's type library.
enum EditorType : int32_t {
    ksTextEditor = 2,
    KSNumberEditor = 3,
    KSListEditor = 9,
    KSColorEditor = 10,
};

// Built once on the first call and shared by every Create; the single child control is given the
// whole client size here, and OnResize keeps it filling the form.
const forms::FormDescription& Description() {
    static const forms::FormDescription description{
        .name = "frmProperties",
        .caption = "Properties",
        .clientWidth = 2700,
        .clientHeight = 5415,
        .borderStyle = 5,
        .controls = {{
            .classId = "Attrgrid.ZAVeravuvuDudu",
            .name = "m_Properties",
            .width = 2700,
            .height = 5415,
            .bag =
                std::vector<forms::PropertyLiteral>{
                    {"Font", forms::FontLiteral{.name = "MS Sans Serif", .size = 8.25}}},
        }},
    };
    return description;
}

// Pairs a row name with the help text that the PropertyAdded handler sets on it; names must match
// the row exactly, case included.
struct HelpText {
    std::string_view name;
    std::string_view help;
};

constexpr std::array<HelpText, 17> kHelp{{
    {"Name", "Returns the name used in code to identify an object."},
    {"X1", "Returns/sets the X coordinate of the starting point of a Line."},
    {"X2", "Returns/sets the X coordinate of the end point of a Line."},
    {"Y1", "Returns/sets the Y coordinate of the starting point of a Line."},
    {"Y2", "Returns/sets the Y coordinate of the end point of a Line."},
    {"BorderWidth", "Returns/sets the width of a control's border."},
    {"Left", "Returns/sets the distance between the internal left edge of an object and the left "
             "edge of its container."},
    {"Top", "Returns/sets the distance between the internal top edge of an object and the top edge "
            "of its container."},
    {"Height", "Returns/sets the height of an object."},
    {"Width", "Returns/sets the width of an object."},
    {"BorderColor", "Returns/sets the color of an object's border."},
    {"BackColor",
     "Returns/sets the background color used to display text and graphics in an object."},
    {"FillColor", "Returns/sets the color used to fill in shapes, circles, and boxes."},
    {"ForeColor",
     "Returns/sets the foreground color used to display text and graphics in an object."},
    {"Text", "Returns/sets the text contained in the control."},
    {"Caption",
     "Returns/sets the text displayed in an object's title bar or below an object's icon."},
    {"FillStyle", "Returns/sets the fill style of a shape."},
}};

// The names whose edits a locked control refuses.
constexpr std::array<std::string_view, 8> kPlacementNames{"LEFT", "TOP", "HEIGHT", "WIDTH",
                                                          "X1",   "X2",  "Y1",     "Y2"};

// The entries for the FillStyle list, in value order: AddControlRows gives entry i the value i, so
// each text's leading digit equals the value it stands for.
constexpr std::array<std::string_view, 8> kFillStyles{
    "0 - Solid",           "1 - Transparent",       "2 - Horizontal Line", "3 - Vertical Line",
    "4 - Upward Diagonal", "5 - Downward Diagonal", "6 - Cross",           "7 - Diagonal Cross"};

ole::Variant ObjectVariant(const ole::Ptr<ole::Object>& object) {
    return ole::Variant(object);
}

// One Properties.Add with the key "" and automatic update; the new row.
ole::Variant AddRow(const ole::Variant& properties, std::string_view name,
                    const ole::Variant& value, std::string_view category,
                    const ole::Ptr<ole::Object>& source, int32_t editorType) {
    // Argument order for Add: name, value, category, key, source object, automatic-update flag,
    // editor type.
    std::array<ole::Variant, 7> args{ole::Variant(std::string(name)),
                                     value,
                                     ole::Variant(std::string(category)),
                                     ole::Variant(std::string()),
                                     ObjectVariant(source),
                                     ole::Variant(true),
                                     ole::Variant(editorType)};
    return ole::CallMethod(properties, "Add", args);
}

// A row whose value is read from the source's property of the same name; skipped when the
// source has no such property.
ole::Variant AddOwnRow(const ole::Variant& properties, std::string_view name,
                       std::string_view category, const ole::Ptr<ole::Object>& source,
                       int32_t editorType) {
    // Stays an empty variant when the lookup fails with no-member; the read and the Add sit in one
    // skipped block, so a missing property adds no row.
    ole::Variant row;
    ole::ResumeNext(ole::Skips{ole::ERR_NO_MEMBER}, [&] {
        const ole::Variant value = ole::GetProperty(ObjectVariant(source), name);
        row = AddRow(properties, name, value, category, source, editorType);
    });
    return row;
}

} // namespace

frmProperties::frmProperties(ole::WeakRef<Sampledesk> program)
    : ProgramForm("frmProperties", std::move(program)) {}

ole::Ptr<frmProperties> frmProperties::Create(ole::WeakRef<Sampledesk> program) {
    return Make<frmProperties>(Description(), std::move(program));
}

// Keeps the list filling the form's scaled client area after every resize.
void frmProperties::OnResize() {
    ole::ResumeNext(ole::NoErrorExpected, [&] {
        MoveControl(m_Properties(), ScaleLeft(), ScaleTop(), ScaleWidth(), ScaleHeight());
    });
}

// Only a close from the control menu becomes hiding: the unload is cancelled, so the form stays
// loaded with its list and event hookup and can be shown again. Any other unload mode passes
// through unchanged.
void frmProperties::OnQueryUnload(ole::Variant& cancel, int16_t unloadMode) {
    if (unloadMode != kUnloadFormControlMenu)
        return;
    cancel = ole::Variant(int16_t{1});
    SetVisible(false);
}

void frmProperties::OnLoad() {
    // Hooks the list's events before any rows are added, so each row added later gets its help
    // text.
    ConnectListEvents();
    // The bottom-right corner on the main window's outer bottom-right corner.
    ole::ResumeNext(ole::NoErrorExpected, [&] {
        auto program = Program();
        const auto main = program ? program->Main() : nullptr;
        if (!main)
            return;
        // Aligns the right and bottom edges with the main window's outer edges; for example, main
        // Left 0 and Width 12000 with an own Width of 2700 give left 9300.
        const float left = main->Left() + main->Width() - Width();
        const float top = main->Top() + main->Height() - Height();
        Move(left, ole::Variant(top), {}, {});
    });
    // Made topmost by its window handle once loading has created the window.
    ole::ResumeNext(ole::NoErrorExpected, [&] { SetTopMost(hWnd(), true); });
}

void frmProperties::ConnectListEvents() {
    // m_listEvents owns the connection; the ValidateValue handler captures this form.
    m_listEvents = std::make_unique<HostedEvents>(m_Properties());
    m_listEvents
        ->On("PropertyAdded",
             [](std::span<ole::Variant> args) {
                 // The argument may arrive by reference, so Deref gets the row itself; rows that
                 // are not objects, or are Nothing, are ignored.
                 const ole::Variant& aProperty = args[0].Deref();
                 if (!aProperty.IsObject() || aProperty.IsNothing())
                     return;
                 const std::string name = ole::CStr(ole::GetProperty(aProperty, "Name"));
                 // Exact, case-sensitive comparison against kHelp; a row name with no entry gets
                 // no help set here.
                 for (const HelpText& entry : kHelp)
                     if (entry.name == name)
                         ole::LetProperty(aProperty, "Help", ole::Variant(std::string(entry.help)));
             })
        .On("ValidateValue", [this](std::span<ole::Variant> args) {
            // args[0] is the row and args[2] the cancel flag, passed through Deref so that setting
            // it in OnValidateValue reaches the list.
            OnValidateValue(args[0].Deref(), args[2].Deref());
        });
}

// Cancels an edit only when all of these hold: the row updates its source automatically, its
// uppercased name (so "left" matches "LEFT") is a placement name, a designer exists, and IsLocked
// reports the row's source object as locked. Otherwise bCancel is left as it came.
void frmProperties::OnValidateValue(const ole::Variant& aProperty, ole::Variant& bCancel) {
    if (!ole::CBool(ole::GetProperty(aProperty, "AutoUpdateSource")))
        return;
    const std::string name = base::UCase(ole::CStr(ole::GetProperty(aProperty, "Name")));
    if (std::find(kPlacementNames.begin(), kPlacementNames.end(), name) == kPlacementNames.end())
        return;
    auto program = Program();
    const auto designer = program ? program->Designer() : nullptr;
    if (!designer)
        return;
    std::array<ole::Variant, 1> args{ole::GetObjectProperty(aProperty, "SourceObject")};
    if (ole::CBool(ole::CallMethod(ObjectVariant(designer->m_FormDesigner()), "IsLocked", args)))
        bCancel = ole::Variant(true);
}

// Does nothing while the window is hidden, so a selection made then leaves the list stale until
// the next reload.
void frmProperties::ReloadProperties(const ole::Ptr<ole::Object>& aControl) {
    if (!Visible())
        return;
    const ole::Variant list = ObjectVariant(m_Properties());
    // LockRefresh brackets both the clear and the adds, and is turned off only after both are
    // done.
    ole::ResumeNext(ole::NoErrorExpected,
                    [&] { ole::LetProperty(list, "LockRefresh", ole::Variant(true)); });
    ole::ResumeNext(ole::NoErrorExpected,
                    [&] { ole::CallMethod(ole::GetObjectProperty(list, "Properties"), "Clear"); });
    auto program = Program();
    const auto designerWindow = program ? program->PeekDesigner() : nullptr;
    // The designer window is peeked, not created; surface rows are chosen only when aControl is
    // that window's design surface object itself.
    const bool surface = designerWindow && ole::Is(aControl, designerWindow->m_FormDesigner());
    if (surface)
        AddSurfaceRows(aControl);
    else
        AddControlRows(aControl);
    ole::ResumeNext(ole::NoErrorExpected,
                    [&] { ole::LetProperty(list, "LockRefresh", ole::Variant(false)); });
    ole::ResumeNext(ole::NoErrorExpected, [&] {
        // The surface uses the designer window's name, and any other object uses its own Name; for
        // example, "Command1" gives "Properties - Command1", while an empty name leaves just
        // "Properties".
        const std::string name = surface
                                     ? designerWindow->Name()
                                     : ole::CStr(ole::GetProperty(ObjectVariant(aControl), "Name"));
        SetCaption(name.empty() ? "Properties" : "Properties - " + name);
    });
}

// Mixes two sources: Name and Caption come from the designer window, while the colours and
// placement rows come from the surface object passed in. Name is shown read-only.
void frmProperties::AddSurfaceRows(const ole::Ptr<ole::Object>& designer) {
    const ole::Variant properties =
        ole::GetObjectProperty(ObjectVariant(m_Properties()), "Properties");
    auto program = Program();
    const ole::Ptr<ole::Object> window(program ? program->PeekDesigner() : nullptr);
    ole::ResumeNext(ole::NoErrorExpected, [&] {
        const ole::Variant row = AddOwnRow(properties, "Name", "Text", window, ksTextEditor);
        ole::LetProperty(row, "ReadOnly", ole::Variant(true));
    });
    AddOwnRow(properties, "BackColor", "Appearance", designer, KSColorEditor);
    AddOwnRow(properties, "ForeColor", "Appearance", designer, KSColorEditor);
    AddOwnRow(properties, "Caption", "Text", window, ksTextEditor);
    for (std::string_view name : {"Left", "Top", "Height", "Width"})
        AddOwnRow(properties, name, "Position", designer, KSNumberEditor);
}

// Rows follow a fixed order: Name (read-only), the endpoints for a Line, BorderWidth,
// Left/Top/Height/Width for any other control, the four colours, Text, Caption and FillStyle. Each
// row appears only if the control has that property.
void frmProperties::AddControlRows(const ole::Ptr<ole::Object>& control) {
    const ole::Variant properties =
        ole::GetObjectProperty(ObjectVariant(m_Properties()), "Properties");
    ole::ResumeNext(ole::NoErrorExpected, [&] {
        const ole::Variant row = AddOwnRow(properties, "Name", "Text", control, ksTextEditor);
        ole::LetProperty(row, "ReadOnly", ole::Variant(true));
    });
    // A Line is placed by X1..Y2 instead of Left/Top/Height/Width; both sets are in
    // kPlacementNames, so OnValidateValue guards either.
    const bool isLine = ole::TypeName(control.Get()) == "Line";
    if (isLine)
        for (std::string_view name : {"X1", "X2", "Y1", "Y2"})
            AddOwnRow(properties, name, "Position", control, KSNumberEditor);
    AddOwnRow(properties, "BorderWidth", "Appearance", control, KSNumberEditor);
    if (!isLine)
        for (std::string_view name : {"Left", "Top", "Height", "Width"})
            AddOwnRow(properties, name, "Position", control, KSNumberEditor);
    for (std::string_view name : {"BorderColor", "BackColor", "FillColor", "ForeColor"})
        AddOwnRow(properties, name, "Appearance", control, KSColorEditor);
    AddOwnRow(properties, "Text", "Text", control, ksTextEditor);
    AddOwnRow(properties, "Caption", "Text", control, ksTextEditor);
    const ole::Variant fillStyle =
        AddOwnRow(properties, "FillStyle", "Appearance", control, ksTextEditor);
    // FillStyle is added with the text editor, its list entries are filled, and only then is its
    // editor switched to the list editor; a control without FillStyle skips all of this.
    if (fillStyle.IsObject() && !fillStyle.IsNothing()) {
        ole::ResumeNext(ole::NoErrorExpected, [&] {
            const ole::Variant items = ole::GetObjectProperty(fillStyle, "ListItems");
            for (size_t i = 0; i < kFillStyles.size(); ++i) {
                std::array<ole::Variant, 2> args{ole::Variant(std::string(kFillStyles[i])),
                                                 ole::Variant(static_cast<int16_t>(i))};
                ole::CallMethod(items, "Add", args);
            }
            ole::LetProperty(fillStyle, "EditorType", ole::Variant(int32_t{KSListEditor}));
        });
    }
}

// Zero selected shows the surface itself, which ReloadProperties recognises by identity. One
// selected shows that control, where Item(1) is the first because the collection is 1-based. Two
// or more empty the list, since no shared rows are built.
void frmProperties::ShowSelection(const ole::Ptr<forms::Control>& designer) {
    const ole::Variant selected =
        ole::GetObjectProperty(ObjectVariant(ole::Ptr<ole::Object>(designer)), "SelectedControls");
    const int32_t count = ole::CLng(ole::GetProperty(selected, "Count"));
    if (count == 0) {
        ReloadProperties(designer);
    } else if (count == 1) {
        std::array<ole::Variant, 1> first{ole::Variant(int32_t{1})};
        ReloadProperties(ole::RequireObject(ole::CallMethod(selected, "Item", first)));
    } else {
        ClearList();
    }
}

// Unlike ReloadProperties, this neither checks visibility nor uses LockRefresh, and it asks for a
// Refresh after clearing.
void frmProperties::ClearList() {
    const ole::Variant list = ObjectVariant(m_Properties());
    ole::ResumeNext(ole::NoErrorExpected,
                    [&] { ole::CallMethod(ole::GetObjectProperty(list, "Properties"), "Clear"); });
    ole::ResumeNext(ole::NoErrorExpected, [&] { ole::CallMethod(list, "Refresh"); });
}

} // namespace sampledesk
