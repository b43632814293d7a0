/*
 * Hosts the designer on a test form the first time Designer() is called, hooks an event recorder
 * to its extender, and drives it with synthetic mouse input at the designer's client pixels.
 * Designer() is the hinge: the accessors call it first, so the designer, its event sink and the
 * shown form exist before they are used. TearDown unhooks the sink before it lets go of the
 * designer, the extender and the host, in that order. Controls go in through the form's
 * Controls.Add and are placed by a late-bound Move, and messages are pumped so the windows are in
 * place before a test reads them.
 */
#include "DesignerFixture.h"

#include "formdesigner/control/LateReads.h"

#include "platform/forms/form/Form.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/ClassBuilder.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/event/ConnectionPoint.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestWindowClass.h"

#include <gtest/gtest.h>

namespace layoutdesk::test {

namespace {

// Records each event as "Name(arg, ...)"; a control argument shows its Name.
class DesignerEvents final : public ole::Object {
public:
    // Built once, on the first call, and shared by every sink; GetClassInfo hands back the same
    // object.
    static const ole::ClassInfo& Info() {
        static const ole::ClassInfo info =
            ole::ClassBuilder<DesignerEvents>("DesignerEvents").Build();
        return info;
    }
    const ole::ClassInfo& GetClassInfo() const override { return Info(); }
    // Claims every DISPID, so each event reaches Invoke whether this class lists it or not.
    bool HasMember(ole::DISPID) const override { return true; }

    ole::Variant Invoke(ole::DISPID id, uint16_t, std::span<ole::Variant> args) override {
        // The name comes from the designer's class info, not this sink's; an id it lacks is logged
        // as "?".
        const ole::EventInfo* event = ZORudeRuduvozu::Info().FindEvent(id);
        std::string entry = event ? event->name : "?";
        std::string list;
        for (const ole::Variant& arg : args) {
            // Deref reads through by-reference arguments, so the log shows the value the designer
            // passed.
            const ole::Variant& v = arg.Deref();
            std::string text;
            if (v.IsObject()) {
                text = "Nothing";
                if (!v.IsNothing()) {
                    // A live object with no readable Name is logged as "Object", and a null one as
                    // "Nothing".
                    const auto name = TryRead(v.AsObject(), "Name");
                    text = name ? ole::CStr(*name) : "Object";
                }
            } else {
                text = ole::CStr(v);
            }
            list += (list.empty() ? "" : ", ") + text;
        }
        // An event with no arguments is logged bare, as "Name", so EventNames strips both forms
        // alike.
        log.push_back(list.empty() ? entry : entry + "(" + list + ")");
        // The handler runs after the entry is logged, so a handler that rewrites an argument
        // leaves the log as the designer sent it.
        if (handler)
            handler(id, args);
        return {};
    }

    std::vector<std::string> log;
    std::function<void(ole::DISPID, std::span<ole::Variant>)> handler;
};

} // namespace

void DesignerFixture::SetUp() {
    CleanPlatform::SetUp();
    // The designer's class is registered before the host is made, so it can be created by ProgID.
    ZORudeRuduvozu::Register();
    m_host = std::make_unique<forms::test::TestHost>();
}

void DesignerFixture::TearDown() {
    // Only a Designer() call sets m_recorder and m_cookie, so a test that never hosted the
    // designer skips the disconnect.
    if (m_recorder)
        ole::DisconnectEvents(ole::Ptr<ole::Object>(m_extender), m_cookie);
    m_recorder = nullptr;
    m_designer = nullptr;
    m_extender = nullptr;
    m_stored = nullptr;
    m_host.reset();
    CleanPlatform::TearDown();
}

const ole::Ptr<forms::Extender>& DesignerFixture::DesignerExtender() {
    // Forces hosting, so the extender returned is set.
    Designer();
    return m_extender;
}

ZORudeRuduvozu& DesignerFixture::Designer() {
    if (!m_designer) {
        // m_stored is null unless HostFromBag ran before this first call.
        m_extender = m_host->Host(ZORudeRuduvozu::kProgId, "Designer1", kBounds, m_stored.Get());
        m_designer = ole::PtrCast<ZORudeRuduvozu>(m_extender->Inner());
        auto sink = ole::MakeObject<DesignerEvents>();
        // The cookie is kept so TearDown can disconnect the same sink.
        m_cookie = ole::ConnectEvents(ole::Ptr<ole::Object>(m_extender), sink);
        m_recorder = sink;
        m_host->Show();
    }
    return *m_designer;
}

ole::Ptr<forms::Control> DesignerFixture::Add(std::string_view progId, const std::string& name,
                                              const win::RECT& twips,
                                              ole::Ptr<ole::Object> container) {
    if (!container)
        container = DesignerExtender();
    ole::Ptr<forms::Control> control = GetForm().Add(progId, name, container);
    // Move takes left, top, width and height, so {300, 300, 1500, 900} becomes Move(300, 300,
    // 1200, 600).
    std::array<ole::Variant, 4> move{ole::Variant(static_cast<float>(twips.left)),
                                     ole::Variant(static_cast<float>(twips.top)),
                                     ole::Variant(static_cast<float>(twips.right - twips.left)),
                                     ole::Variant(static_cast<float>(twips.bottom - twips.top))};
    ole::CallMethod(ole::Variant(control), "Move", move);
    ole::LetProperty(ole::Variant(control), "Visible", ole::Variant(true));
    win::test::pump();
    return control;
}

ole::Ptr<forms::Control> DesignerFixture::AddLine(const std::string& name, const win::RECT& ends,
                                                  ole::Ptr<ole::Object> container) {
    if (!container)
        container = DesignerExtender();
    ole::Ptr<forms::Control> line = GetForm().Add("VB.Line", name, container);
    const ole::Variant target(line);
    // ends holds the two endpoints, not a box: left and top give X1 and Y1, right and bottom give
    // X2 and Y2.
    ole::LetProperty(target, "X1", ole::Variant(static_cast<float>(ends.left)));
    ole::LetProperty(target, "Y1", ole::Variant(static_cast<float>(ends.top)));
    ole::LetProperty(target, "X2", ole::Variant(static_cast<float>(ends.right)));
    ole::LetProperty(target, "Y2", ole::Variant(static_cast<float>(ends.bottom)));
    ole::LetProperty(target, "Visible", ole::Variant(true));
    win::test::pump();
    return line;
}

void DesignerFixture::Press(win::POINT pt, win::test::MouseButton button) {
    // Past the double-click time, so each press is a press of its own.
    win::test::advanceTime(1000);
    win::test::mouseDown(button, Surface(), pt);
    win::test::pump();
}

void DesignerFixture::MoveTo(win::POINT pt) {
    win::test::mouseMove(Surface(), pt);
    win::test::pump();
}

void DesignerFixture::Release(win::POINT pt, win::test::MouseButton button) {
    win::test::mouseUp(button, Surface(), pt);
    win::test::pump();
}

void DesignerFixture::Click(win::POINT pt, win::test::MouseButton button) {
    Press(pt, button);
    Release(pt, button);
}

void DesignerFixture::Drag(win::POINT from, win::POINT to, int steps) {
    Press(from);
    // Integer steps from from to to, where steps must be at least 1: (60, 40) to (90, 50) in 3
    // steps moves to (70, 43), (80, 46), then (90, 50), and the release lands on the last of
    // these.
    for (int i = 1; i <= steps; ++i)
        MoveTo({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    Release(to);
}

void DesignerFixture::FocusElsewhere(std::function<void()> onLeave) {
    Designer();
    win::test::TestWindowClass::Register("DesignerFixtureElsewhere");
    const win::HWND other = win::CreateWindowExA(0, "DesignerFixtureElsewhere", "",
                                                 win::WS_OVERLAPPED | win::WS_VISIBLE, 600, 400,
                                                 100, 100, {}, {}, {}, nullptr);
    win::test::TestWindowClass::Answer(
        [other, onLeave = std::move(onLeave)](win::HWND hwnd, win::UINT msg, win::WPARAM,
                                              win::LPARAM) mutable -> std::optional<win::LRESULT> {
            if (hwnd == other && msg == win::WM_KILLFOCUS && onLeave)
                std::exchange(onLeave, {})();
            return std::nullopt;
        });
    win::SetFocus(other);
    win::test::pump();
}

std::vector<std::string> DesignerFixture::Events() {
    Designer();
    auto* sink = static_cast<DesignerEvents*>(m_recorder.Get());
    // Hands back the log and clears it, so each call sees only what came after the last one.
    return std::exchange(sink->log, {});
}

void DesignerFixture::OnEvent(Handler handler) {
    Designer();
    // Replaces any earlier handler; an empty one stops the calls.
    static_cast<DesignerEvents*>(m_recorder.Get())->handler = std::move(handler);
}

std::vector<std::string> DesignerFixture::EventNames() {
    std::vector<std::string> names;
    for (const std::string& entry : Events())
        names.push_back(entry.substr(0, entry.find('(')));
    return names;
}

std::vector<std::string> DesignerFixture::Selected() {
    std::vector<std::string> names;
    for (const ole::Variant& item : Designer().GetSelectedControls()->Snapshot())
        names.push_back(ole::CStr(ReadMember(item.AsObject(), "Name")));
    return names;
}

std::string DesignerFixture::Geometry(const ole::Ptr<forms::Control>& control) {
    std::string text;
    for (const char* member : {"Left", "Top", "Width", "Height"})
        text += (text.empty() ? "" : ",") + ole::CStr(ReadMember(control, member));
    return text;
}

std::string UnitsName(const testing::TestParamInfo<Units>& info) {
    // The parameter's name becomes the test's suffix, as in "Units/ContainerUnitsTest.X/Inch".
    return info.param.name;
}

} // namespace layoutdesk::test
