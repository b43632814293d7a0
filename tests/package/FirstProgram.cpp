// A first program with the suite: a form holding the property list and the form designer, as a
// program that hosts them is written. It runs headless by default (as scripts/package-test does:
// the test API stands in for a user) and checks what it did; with --show it opens the form on the
// X display and runs the message loop until the window is closed. docs/hosting.md walks through it.

// The control's own header gives its C++ class; platform/Host.h everything else a host uses.
#include "formdesigner/control/ZORudeRuduvozu.h"
#include "propertylist/control/ZAVeravuvuDudu.h"

#include "platform/Host.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

using attrgrid::ZAVeravuvuDudu;
using layoutdesk::ZORudeRuduvozu;

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    failures += ok ? 0 : 1;
}

// A control added to the form at run time comes hidden, at a default place: put it where it
// belongs (pixels of its container's client area) and show it.
void Place(const ole::Ptr<forms::Control>& control, const win::RECT& bounds) {
    control->SetPixelBounds(bounds);
    control->SetVisible(true);
}

} // namespace

int main(int argc, char** argv) {
    const bool show = argc > 1 && std::string_view(argv[1]) == "--show";
    std::string error;
    if (show && !display::X11Backend::Install(nullptr, &error)) {
        std::fprintf(stderr, "no X display: %s\n", error.c_str());
        return 1;
    }

    // We link both controls' cores, so the registry must make them from our copy of their code:
    // without these calls it would load libAttrgrid.so and libLayoutdesk.so and make them from
    // the libraries' copies, which InnerAs below refuses.
    ZAVeravuvuDudu::Register();
    ZORudeRuduvozu::Register();

    // The form. When the start-up form unloads, the message loop ends.
    const auto form = forms::Form::Create("frmFirst");
    form->LoadForm();
    form->SetCaption("A first program");
    form->SetClientSize({640, 360});
    forms::FormSettings::SetStartupForm(form.Get());

    // Controls.Add creates each control by ProgID and sites it: what it returns is the control's
    // extender (Name, Left, Visible ...), which hosts the control itself.
    const auto listSite = form->Add(ZAVeravuvuDudu::kProgId, "Properties1");
    const auto designerSite = form->Add(ZORudeRuduvozu::kProgId, "Designer1");
    Place(listSite, {0, 0, 240, 360});
    Place(designerSite, {248, 0, 640, 360});
    form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    win::test::pump(); // headless, the test pump delivers what a message loop would

    // From the extender to the C++ class, to call the control's members directly.
    const auto list = forms::InnerAs<ZAVeravuvuDudu>(listSite);
    const auto designer = forms::InnerAs<ZORudeRuduvozu>(designerSite);
    if (!list || !designer) {
        std::fprintf(stderr, "the controls are not the classes this program links\n");
        return 1;
    }

    // The property list shows properties of our own, in categories.
    const auto properties = list->GetProperties();
    const auto title = properties->Add("Title", ole::Variant("Untitled"), "Appearance");
    properties->Add("Width", ole::Variant(int32_t{640}), "Layout");
    properties->Add("Height", ole::Variant(int32_t{360}), "Layout");
    list->LetActiveView(attrgrid::ksCatagorized);

    // The designer holds two controls placed by code, inside it.
    const auto ok = form->Add("VB.CommandButton", "cmdOK", designerSite);
    Place(ok, {16, 16, 112, 48});
    const auto name = form->Add("VB.TextBox", "txtName", designerSite);
    Place(name, {16, 64, 208, 88});

    // The host hears the designer's errors in DisplayError(sMessage, nErrorCode, bShowMsgBox);
    // connect to the extender, which raises the control's events.
    std::string reported;
    const auto sink = ole::EventSink::Create();
    sink->On(ZORudeRuduvozu::EvDisplayError, [&](std::span<ole::Variant> args) {
        reported = ole::CStr(args[0]) + " (error " + ole::CStr(args[1]) + ")";
        args[2].Deref() = ole::Variant(false); // no message box: we report it ourselves
    });
    const uint32_t cookie = ole::ConnectEvents(designerSite, sink);

    // A user edits the title: the row selected opens its text editor, a key on the list sends the
    // focus there, and Enter stores what was typed.
    list->SetSelectedProperty(title);
    win::SetFocus(win::HWND::FromValue(static_cast<uint32_t>(list->GetHwnd())));
    win::test::typeText("My form\r");
    win::test::pump();
    Check(ole::CStr(title->GetValue()) == "My form", "the title typed into the property list");

    // The designer saves its layout, here into the working folder; a failed save says why
    // through DisplayError.
    const std::string file = "first-program.layout";
    std::filesystem::remove(file);
    Check(designer->SaveLayout(file) && std::filesystem::exists(file), "the layout saved");
    Check(!designer->SaveLayout("/no/such/folder/x.layout") && !reported.empty(),
          "a save that fails says why");
    std::printf("  %s\n", reported.c_str());

    if (show) {
        std::fflush(stdout);
        win::MSG msg{};
        while (win::GetMessageA(&msg, {}, 0, 0) > 0) {
            win::TranslateMessage(&msg);
            win::DispatchMessageA(&msg);
        }
    }
    ole::DisconnectEvents(designerSite, cookie);
    form->UnloadForm();
    return failures == 0 ? 0 : 1;
}
