/*
 * Test fixture that hosts controls on a form and drives them with synthetic input. The constructor
 * creates the form in user or design mode at a pixel rectangle and loads it; the destructor
 * unloads it. Controls are hosted directly as user controls or created by ProgID through
 * ControlLibraries, then found by name for clicks, drags and typing at screen points worked out
 * from each control's geometry. Each input step pumps messages so its effects are visible when the
 * call returns, and the ambient setters override a control's ambient values and notify it.
 */
#include "platform/forms/test/TestHost.h"
#include "platform/forms/library/ControlLibraries.h"

#include "platform/forms/control/ControlContainer.h"
#include "platform/forms/host/Ambient.h"
#include "platform/ole/error/Error.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestApi.h"

namespace forms::test {

TestHost::TestHost(HostMode mode, const win::RECT& frame) : m_form(Form::Create("frmTestHost")) {
    m_form->SetUserMode(mode == HostMode::User);
    // Pixels become twips by multiplying by kTwipsPerPixel; a frame {10, 20, 110, 70} gives a
    // width of 100 and a height of 50 pixels before scaling.
    m_form->Move(static_cast<float>(frame.left * kTwipsPerPixel),
                 ole::Variant(static_cast<float>(frame.top * kTwipsPerPixel)),
                 ole::Variant(static_cast<float>((frame.right - frame.left) * kTwipsPerPixel)),
                 ole::Variant(static_cast<float>((frame.bottom - frame.top) * kTwipsPerPixel)));
    m_form->LoadForm();
}

TestHost::~TestHost() {
    Unload();
}

void TestHost::Unload() {
    // Only a loaded form is unloaded, so calling Unload before the destructor leaves nothing for
    // it to do.
    if (m_form && m_form->IsLoaded())
        m_form->UnloadForm(Form::kUnloadFormCode);
}

ole::Ptr<Extender> TestHost::Host(ole::Ptr<UserControl> control, std::string name,
                                  const win::RECT& bounds, ole::PropertyBag* stored, bool visible) {
    return Extender::Host(
        std::move(control),
        [&](const ole::Ptr<Extender>& site) {
            m_form->AddControl(site, name, nullptr, bounds, visible);
        },
        stored);
}

ole::Ptr<Extender> TestHost::Host(std::string_view progId, std::string name,
                                  const win::RECT& bounds, ole::PropertyBag* stored, bool visible) {
    // CreateObject raises its own 711 errors; an object that is not a UserControl raises a type
    // mismatch naming the ProgID.
    auto inner = ole::PtrCast<UserControl>(ControlLibraries::CreateObject(progId));
    if (!inner)
        ole::RaiseError(ole::ERR_TYPE_MISMATCH, ole::RuntimeErrorText(ole::ERR_TYPE_MISMATCH) +
                                                    ": \"" + std::string(progId) +
                                                    "\" is not a user control");
    return Host(inner, std::move(name), bounds, stored, visible);
}

void TestHost::Show() {
    m_form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    // Pumping processes the messages that showing the form posts.
    win::test::pump();
}

ole::Ptr<ole::PropertyBag> TestHost::Save(Extender& control) {
    auto bag = ole::PropertyBag::Create();
    control.SaveProperties(*bag);
    return bag;
}

void TestHost::SetAmbientUserMode(Extender& control, bool userMode) {
    if (const auto inner = control.Inner()) {
        inner->GetAmbient()->OverrideUserMode(userMode);
        // The notification names the overridden property so the control reads the new value.
        inner->RaiseAmbientChanged("UserMode");
    }
}

void TestHost::SetAmbientScaleUnits(Extender& control, std::string scaleUnits) {
    if (const auto inner = control.Inner()) {
        inner->GetAmbient()->OverrideScaleUnits(std::move(scaleUnits));
        inner->RaiseAmbientChanged("ScaleUnits");
    }
}

void TestHost::SetAmbientFont(Extender& control, ole::Ptr<ole::Font> font) {
    if (const auto inner = control.Inner()) {
        inner->GetAmbient()->OverrideFont(std::move(font));
        inner->RaiseAmbientChanged("Font");
    }
}

ole::Ptr<Control> TestHost::Find(std::string_view name) const {
    auto control = m_form->FindControl(name);
    // Raises instead of returning null, so the input helpers always get a control.
    if (!control)
        ole::RaiseError(ole::ERR_INVALID_CALL, "No control named " + std::string(name));
    return control;
}

win::POINT TestHost::ScreenPointOf(std::string_view name,
                                   std::optional<win::POINT> clientPt) const {
    const auto control = Find(name);
    win::RECT bounds = control->PixelBounds();
    win::HWND reference =
        control->IsWindowless() ? control->ContainerSite()->ContainerWindow() : control->Window();
    win::POINT pt;
    if (control->IsWindowless()) {
        // A windowless control has no window of its own, so the point is taken inside its bounds
        // in the container's client space; bounds {10, 20, 50, 40} give a centre of (30, 30).
        pt = clientPt
                 ? win::POINT{bounds.left + clientPt->x, bounds.top + clientPt->y}
                 : win::POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    } else {
        win::RECT client;
        win::GetClientRect(reference, &client);
        // A windowed control's client point is relative to its own window, defaulting to the
        // centre of its client area.
        pt = clientPt ? *clientPt : win::POINT{client.right / 2, client.bottom / 2};
    }
    win::ClientToScreen(reference, &pt);
    return pt;
}

void TestHost::Click(std::string_view name, std::optional<win::POINT> clientPt) {
    win::test::click(ScreenPointOf(name, clientPt));
    win::test::pump();
}

void TestHost::DoubleClick(std::string_view name, std::optional<win::POINT> clientPt) {
    win::test::doubleClick(ScreenPointOf(name, clientPt));
    win::test::pump();
}

void TestHost::Drag(std::string_view name, win::POINT fromClient, win::POINT toClient) {
    // Both points are client points of the same control, converted separately.
    win::test::drag(ScreenPointOf(name, fromClient), ScreenPointOf(name, toClient));
    win::test::pump();
}

void TestHost::Type(std::string_view name, std::string_view text) {
    const auto control = Find(name);
    if (!control->IsWindowless())
        win::SetFocus(control->Window());
    win::test::typeText(text);
    win::test::pump();
}

} // namespace forms::test
