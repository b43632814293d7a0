// The main window's menu commands.
#include "MDISample.h"

#include "demo/app/Sampledesk.h"
#include "demo/app/TopMost.h"
#include "demo/forms/frmDesigner.h"
#include "demo/forms/frmProperties.h"

#include "platform/forms/menu/Menu.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/event/ConnectionPoint.h"
#include "platform/ole/event/EventSink.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sampledesk {

namespace {

// Designer enumerations.
constexpr int32_t ksModeRun = 0;
constexpr int32_t ksModeDraw = 1;
constexpr int32_t ksModeSelect = 2;
constexpr int32_t ksScopeThis = 0;
constexpr int32_t ksScopeSelected = 1;
constexpr int32_t ksScopeAll = 2;

// Visits items depth first, each parent before its children, so submenu items at every level are
// reached as well as the top bar.
void ForEachItem(const std::vector<ole::Ptr<forms::Menu>>& items,
                 const std::function<void(const ole::Ptr<forms::Menu>&)>& visit) {
    for (const auto& item : items) {
        visit(item);
        ForEachItem(item->Children(), visit);
    }
}

} // namespace

void MDISample::ConnectMenus() {
    // A weak reference, so the sinks kept in m_menuSinks hold no strong reference to the form. A
    // Click that arrives after the form is gone finds Lock() empty and does nothing.
    const ole::WeakRef<MDISample> self(this);
    ForEachItem(MenuBar().Items(), [&](const ole::Ptr<forms::Menu>& item) {
        auto sink = ole::EventSink::Create();
        sink->On(forms::Menu::Info().EventIdOfName("Click"),
                 [self, name = item->GetName()](std::span<ole::Variant>) {
                     if (auto form = self.Lock())
                         form->RunCommand(name);
                 });
        ole::ConnectEvents(ole::Ptr<ole::Object>(item), sink);
        // A sink is kept for every item, including items whose name has no command. Those items'
        // clicks are simply ignored by RunCommand.
        m_menuSinks.push_back(std::move(sink));
    });
}

ole::Ptr<frmDesigner> MDISample::DesignerWindow() {
    auto program = Program();
    auto designer = program ? program->Designer() : nullptr;
    // The window is loaded only when it is not already loaded, and the toolbox's current tool is
    // then pushed into it. An already loaded window is returned untouched, and the result is null
    // when there is no program or no designer.
    if (designer && !designer->IsLoaded()) {
        designer->Show({}, {});
        // The toolbox's button is the program's current tool, whichever designer it meets; with
        // none picked (as at start-up) the designer keeps the mode it was stored with.
        if (const auto tool = CurrentTool(); tool && designer->IsLoaded())
            ToolChanged(tool);
    }
    return designer;
}

ole::Variant MDISample::FormDesigner() {
    const auto designer = DesignerWindow();
    // A missing designer window gives a Variant that holds a null object, and every late-bound
    // call made through it receives that.
    return ole::Variant(ole::Ptr<ole::Object>(designer ? designer->m_FormDesigner() : nullptr));
}

ole::Variant MDISample::CallDesigner(std::string_view method, std::vector<ole::Variant> args) {
    return ole::CallMethod(FormDesigner(), method, args);
}

void MDISample::ShowPropertiesWindow() {
    auto program = Program();
    const auto properties = program ? program->Properties() : nullptr;
    if (!properties)
        return;
    // The form is passed as owner, as in OnLoad, and SetTopMost then keeps the window above the
    // frame. The selection is loaded only when a designer window exists.
    properties->Show({}, ole::Variant(ole::Ptr<ole::Object>(this)));
    SetTopMost(properties->hWnd(), true);
    if (auto designer = DesignerWindow())
        properties->ShowSelection(designer->m_FormDesigner());
}

void MDISample::ShowDesigner() {
    auto designer = DesignerWindow();
    if (!designer)
        return;
    designer->Show({}, {});
    // A minimised child shows nothing of itself in the main window: showing it brings it back.
    constexpr int16_t kMinimized = 1;
    constexpr int16_t kNormal = 0;
    if (designer->IsLoaded() && designer->WindowState() == kMinimized)
        designer->SetWindowState(kNormal);
}

void MDISample::HideProperties() {
    auto program = Program();
    if (auto properties = program ? program->PeekProperties() : nullptr)
        properties->SetVisible(false);
}

// Goes through FormDesigner, so setting a mode loads the designer window when it is not loaded.
void MDISample::SetDesignerMode(int32_t mode) {
    ole::LetProperty(FormDesigner(), "Mode", ole::Variant(mode));
}

// Acts on the first selected control only, passing ksScopeThis with that control, and does nothing
// when nothing is selected. Item is called with index 1, so the collection is indexed from one.
void MDISample::LockFirstSelected(std::string_view method) {
    const ole::Variant selected = ole::GetObjectProperty(FormDesigner(), "SelectedControls");
    if (ole::CLng(ole::GetProperty(selected, "Count")) < 1)
        return;
    std::vector<ole::Variant> first{ole::Variant(int32_t{1})};
    CallDesigner(method, {ole::Variant(ksScopeThis), ole::CallMethod(selected, "Item", first)});
}

void MDISample::RunCommand(const std::string& item) {
    using Command = std::function<void(MDISample&)>;
    // Makes a command that calls one designer method with a single integer argument. For example,
    // mnuAlignTop becomes AlignSelectedControls(1).
    const auto call = [](std::string_view method, int32_t value) {
        return
            [method, value](MDISample& form) { form.CallDesigner(method, {ole::Variant(value)}); };
    };
    // Built once. The lambdas take the form as an argument, so one table serves every form. Any
    // item name missing from the table is ignored by the lookup below.
    static const std::map<std::string, Command, std::less<>> commands{
        {"mnuFileNew", [](MDISample& form) { form.NewLayout(); }},
        {"mnuOpen", [](MDISample& form) { form.OpenLayout(); }},
        {"mnuClose", [](MDISample& form) { form.CloseLayout(); }},
        {"mnuFileSave", [](MDISample& form) { form.SaveFile(); }},
        {"mnuFileExit", [](MDISample& form) { form.Exit(); }},
        {"mnuViewDesigner", [](MDISample& form) { form.ShowDesigner(); }},
        {"mnuViewPropWindow", [](MDISample& form) { form.ShowPropertiesWindow(); }},
        {"mnuView",
         [](MDISample& form) {
             // Clicking View sets the Toolbox item's check mark to the toolbox's visibility at
             // that moment.
             form.MenuBar().Find("mnuViewToolbox")->SetChecked(form.m_ToolBox()->Visible());
         }},
        {"mnuViewToolbox",
         [](MDISample& form) { form.m_ToolBox()->SetVisible(!form.m_ToolBox()->Visible()); }},
        {"mnuModeRun",
         [](MDISample& form) {
             // Run mode also hides the properties window, the same two steps that the Run toolbar
             // button takes.
             form.SetDesignerMode(ksModeRun);
             form.HideProperties();
         }},
        {"mnuModeDraw", [](MDISample& form) { form.SetDesignerMode(ksModeDraw); }},
        {"mnuModeSelect", [](MDISample& form) { form.SetDesignerMode(ksModeSelect); }},
        {"mnuPropShowGrid",
         [](MDISample& form) {
             const auto item = form.MenuBar().Find("mnuPropShowGrid");
             // The check mark holds the state: it is flipped first and then read back as the new
             // ShowGrid value.
             item->SetChecked(!item->GetChecked());
             ole::LetProperty(form.FormDesigner(), "ShowGrid", ole::Variant(item->GetChecked()));
         }},
        {"mnuAlignLeft", call("AlignSelectedControls", 0)},
        {"mnuAlignTop", call("AlignSelectedControls", 1)},
        {"mnuAlignRight", call("AlignSelectedControls", 2)},
        {"mnuAlignBottom", call("AlignSelectedControls", 3)},
        {"mnuAlignGrid", call("AlignSelectedControls", 4)},
        {"mnuResizeHorzShrink", call("ResizeSelectedControls", 1)},
        {"mnuResizeHorzExpand", call("ResizeSelectedControls", 2)},
        {"mnuResizeVertShrink", call("ResizeSelectedControls", 4)},
        {"mnuResizeVertExpand", call("ResizeSelectedControls", 5)},
        {"mnuLockControl", [](MDISample& form) { form.LockFirstSelected("LockControls"); }},
        {"mnuUnlockControl", [](MDISample& form) { form.LockFirstSelected("UnlockControls"); }},
        {"mnuLockSelectedControls", call("LockControls", ksScopeSelected)},
        {"mnuUnlockSelectedControls", call("UnlockControls", ksScopeSelected)},
        {"mnuLockAllControls", call("LockControls", ksScopeAll)},
        {"mnuUnlockAllControls", call("UnlockControls", ksScopeAll)},
    };
    if (const auto found = commands.find(item); found != commands.end())
        found->second(*this);
}

void MDISample::ConnectBars() {
    // Both event objects replace any earlier ones on each load, and OnUnload resets them. Their
    // handlers capture this, so they must not outlive the form.
    m_toolBoxEvents = std::make_unique<HostedEvents>(m_ToolBox());
    m_toolBoxEvents
        ->On("ButtonSelectionChanged",
             [this](std::span<ole::Variant>) { ToolChanged(CurrentTool()); })
        .On("CloseButtonClick",
            [this](std::span<ole::Variant>) { m_ToolBox()->SetVisible(false); });
    m_menuToolbarEvents = std::make_unique<HostedEvents>(m_MenuToolbar());
    m_menuToolbarEvents->On("ButtonSelectionChanged",
                            [this](std::span<ole::Variant>) { MenuButtonChanged(); });
}

std::optional<std::string> MDISample::CurrentTool() const {
    const ole::Variant selected =
        ole::GetObjectProperty(ole::Variant(ole::Ptr<ole::Object>(m_ToolBox())), "SelectedButton");
    if (selected.IsNothing())
        return std::nullopt;
    return ole::CStr(ole::GetProperty(selected, "Caption"));
}

void MDISample::ToolChanged(const std::optional<std::string>& caption) {
    constexpr int32_t kArrow = 1;
    constexpr int32_t kCross = 2;
    // The mode follows the caption. No caption gives run mode and the arrow, "Pointer" gives
    // select mode and the arrow, and any other caption gives draw mode and the cross. For example,
    // "Label" gives ksModeDraw (1) and kCross (2).
    const bool pointer = caption && *caption == "Pointer";
    SetDesignerMode(!caption ? ksModeRun : pointer ? ksModeSelect : ksModeDraw);
    ole::LetProperty(FormDesigner(), "MousePointer",
                     ole::Variant(caption && !pointer ? kCross : kArrow));
}

void MDISample::MenuButtonChanged() {
    const ole::Variant bar{ole::Ptr<ole::Object>(m_MenuToolbar())};
    const ole::Variant selected = ole::GetObjectProperty(bar, "SelectedButton");
    // With no button selected there is nothing to run and nothing to release.
    if (selected.IsNothing())
        return;
    const std::string caption = ole::CStr(ole::GetProperty(selected, "Caption"));
    // Captions other than these four still reach the reset below, so an unknown button is only
    // released.
    if (caption == "Save") {
        SaveFile();
    } else if (caption == "New") {
        NewLayout();
    } else if (caption == "Open") {
        OpenLayout();
    } else if (caption == "Run") {
        SetDesignerMode(ksModeRun);
        HideProperties();
    }
    // Clearing the selection releases the pressed button, so the same button can be pressed again.
    ole::SetProperty(bar, "SelectedButton", ole::Variant(ole::Ptr<ole::Object>()));
}

} // namespace sampledesk
