// The MDI client's scroll bars against the children that show in it.
#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/tests/forms/mdi/MdiFormFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using forms::Form;
using mditest::MdiFormTest;

constexpr win::LONG kBars = win::WS_HSCROLL | win::WS_VSCROLL;

// A child inside the client area and one that lies beyond its right edge.
class MdiScrollTest : public MdiFormTest {
protected:
    void SetUp() override {
        MdiFormTest::SetUp();
        win::GetClientRect(Client(), &area);
        inside = Show("frmInside", {10, 10, 150, 100});
        beyond = Show("frmBeyond", {area.right - 100, 10, area.right + 100, 110});
    }
    void TearDown() override {
        inside = beyond = nullptr;
        MdiFormTest::TearDown();
    }
    ole::Ptr<Form> Show(std::string name, const win::RECT& place) {
        auto child = Child(std::move(name));
        child->SetPixelBounds(place);
        child->Show(ole::Variant::Missing(), ole::Variant::Missing());
        win::test::pump();
        return child;
    }
    win::HWND Client() const { return frame->ClientWindow(); }
    win::LONG Bars() const { return win::GetWindowLongA(Client(), win::GWL_STYLE) & kBars; }
    win::RECT Place(const ole::Ptr<Form>& child) const {
        win::RECT r;
        win::GetWindowRect(child->Window(), &r);
        win::MapWindowPoints({}, Client(), reinterpret_cast<win::POINT*>(&r), 2);
        return r;
    }
    // A bar on each axis where a child that shows (visible, not minimised) lies outside the area
    // the client has without bars. The tests keep every child well inside the other axis, so
    // one bar never calls for the other.
    win::LONG Recomputed() const {
        win::RECT inner;
        win::GetClientRect(Client(), &inner);
        if (Bars() & win::WS_VSCROLL)
            inner.right += win::GetSystemMetrics(win::SM_CXVSCROLL);
        if (Bars() & win::WS_HSCROLL)
            inner.bottom += win::GetSystemMetrics(win::SM_CYHSCROLL);
        win::LONG bars = 0;
        for (const auto& child : children) {
            if (!child->IsLoaded() || !win::IsWindowVisible(child->Window()) ||
                win::IsIconic(child->Window()))
                continue;
            const win::RECT r = Place(child);
            if (r.left < 0 || r.right > inner.right)
                bars |= win::WS_HSCROLL;
            if (r.top < 0 || r.bottom > inner.bottom)
                bars |= win::WS_VSCROLL;
        }
        return bars;
    }
    // The vertical bar's up arrow, on the screen.
    win::POINT UpArrow() const {
        const int thickness = win::GetSystemMetrics(win::SM_CXVSCROLL);
        win::RECT now;
        win::GetClientRect(Client(), &now);
        win::POINT up{now.right + thickness / 2, thickness / 2};
        win::ClientToScreen(Client(), &up);
        return up;
    }
    // Quick clicks on the up arrow bring `beyond`, above and right of the client, into view
    // vertically: the vertical bar stays, kept under the pointer.
    void KeepTheVerticalBar() {
        beyond->SetPixelBounds({area.right - 100, -40, area.right + 100, 110});
        win::test::pump();
        const win::POINT up = UpArrow();
        for (int i = 0; i < 12; ++i) {
            win::test::click(up);
            win::test::pump();
        }
    }
    void Scroll(win::UINT msg, win::WORD code) {
        win::SendMessageA(Client(), msg, code, 0);
        win::test::pump();
    }

    win::RECT area;
    ole::Ptr<Form> inside, beyond;
};

TEST_F(MdiScrollTest, TheBarsFollowEveryChildThatShowsAndOnlyThose) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"shown", [] {}},
        {"hidden", [&] { beyond->SetVisible(false); }},
        {"another moved",
         [&] {
             inside->SetPixelBounds({12, 10, 152, 100});
         }},
        {"shown again", [&] { beyond->SetVisible(true); }},
        {"minimised", [&] { beyond->SetWindowState(1); }},
        {"restored", [&] { beyond->SetWindowState(0); }},
        {"moved in",
         [&] {
             beyond->SetPixelBounds({200, 10, 300, 110});
         }},
        {"moved out",
         [&] {
             beyond->SetPixelBounds({area.right - 50, 10, area.right + 50, 110});
         }},
        {"destroyed", [&] { win::DestroyWindow(beyond->Window()); }},
    };
    win::LONG seen = 0;
    for (const auto& [name, step] : steps) {
        step();
        win::test::pump();
        EXPECT_EQ(Bars(), Recomputed()) << name;
        seen |= Bars();
    }
    EXPECT_EQ(seen, win::WS_HSCROLL);
}

TEST_F(MdiScrollTest, ScrollingMovesNeitherAMaximisedChildNorForAMinimisedOne) {
    inside->SetWindowState(2);
    win::test::pump();
    const win::RECT maximised = Place(inside);
    for (const win::UINT msg : {win::WM_HSCROLL, win::WM_VSCROLL}) {
        for (const win::WORD code : {win::SB_LINEDOWN, win::SB_PAGEDOWN, win::SB_BOTTOM})
            Scroll(msg, code);
    }
    EXPECT_EQ(Place(inside), maximised);
    EXPECT_EQ(Bars(), 0);

    inside->SetWindowState(0);
    beyond->SetWindowState(1);
    win::test::pump();
    const win::RECT start = Place(inside);
    Scroll(win::WM_HSCROLL, win::SB_PAGEDOWN);
    EXPECT_EQ(Place(inside), start) << "only a minimised child lies beyond";
}

// The bar stays under the pointer while it rests there, so quick clicks on an arrow never fall
// through to the child the last one brought into view; it goes once the pointer leaves it.
TEST_F(MdiScrollTest, QuickClicksOnAnArrowStayOnTheBarAsTheChildComesIntoView) {
    inside->UnloadForm();
    beyond->SetPixelBounds({area.right - 100, -40, area.right + 100, 110});
    win::test::pump();
    ASSERT_EQ(Bars(), kBars);
    const win::POINT up = UpArrow();
    ASSERT_EQ(win::SendMessageA(
                  Client(), win::WM_NCHITTEST, 0,
                  win::MAKELPARAM(static_cast<uint16_t>(up.x), static_cast<uint16_t>(up.y))),
              win::HTVSCROLL);

    for (int i = 0; i < 12; ++i) {
        win::test::click(up);
        win::test::pump();
    }
    ASSERT_TRUE(beyond->IsLoaded());
    EXPECT_FALSE(win::IsZoomed(beyond->Window()));
    EXPECT_EQ(Place(beyond).top, 0);
    EXPECT_EQ(Bars(), kBars) << "the bar under the pointer stays";

    const win::RECT shown = Place(beyond);
    win::test::mouseMove(Client(), win::POINT{shown.left + 20, shown.bottom - 20});
    win::test::pump();
    EXPECT_EQ(Bars(), win::WS_HSCROLL) << "the pointer left it for the child";
    EXPECT_EQ(Bars(), Recomputed());
}

// The mouse hook that watches a kept bar goes with the bar, however that ends; a capture held as
// the pointer leaves puts it off to the next move, and a modal form's loop hears the pointer too.
TEST_F(MdiScrollTest, TheWatchOnAKeptBarGoesWithIt) {
    inside->UnloadForm();
    auto box = forms::TextBox::Create();
    beyond->AddControl(box, "txtDoc", nullptr, win::RECT{5, 50, 90, 80});
    box->SetMousePointer(2);
    const size_t hooks = win::test::liveHookCount();
    const auto ontoTheBox = [&] {
        win::RECT r;
        win::GetWindowRect(box->Window(), &r);
        win::test::mouseMove({r.left + 10, r.top + 5});
        win::test::pump();
    };
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"pointer left", ontoTheBox},
        {"capture held as it left",
         [&] {
             win::SetCapture(frame->Window());
             ontoTheBox();
             win::ReleaseCapture();
             ontoTheBox();
         }},
        {"onto a modal form",
         [&] {
             auto dialog = Form::Create("frmDialog");
             int step = 0;
             win::test::setIdleResponder([&] {
                 win::RECT r;
                 win::GetWindowRect(dialog->Window(), &r);
                 if (step == 0)
                     win::test::mouseMove({r.left + 10, r.bottom - 10});
                 else if (step == 1)
                     dialog->Hide();
                 return step++ < 2;
             });
             dialog->Show(ole::Variant(int16_t{1}), ole::Variant::Missing());
             win::test::setIdleResponder(nullptr);
             dialog->UnloadForm();
         }},
        {"frame unloaded", [&] { frame->UnloadForm(); }},
    };
    for (const auto& [how, end] : ends) {
        KeepTheVerticalBar();
        ASSERT_EQ(win::test::liveHookCount(), hooks + 1) << how;
        end();
        EXPECT_EQ(win::test::liveHookCount(), hooks) << how;
    }
}

// The bars keep still while a press on them lasts, whatever moves meanwhile, and are recomputed
// however the press ends: its capture taken away, or the whole frame unloaded under it.
TEST_F(MdiScrollTest, APressOnABarKeepsTheBarsUntilItEndsEvenWhenCut) {
    win::POINT thumb{win::GetSystemMetrics(win::SM_CXHSCROLL) + 4, area.bottom - 8};
    win::ClientToScreen(Client(), &thumb);
    const struct {
        const char* how;
        win::RECT place;
        std::function<void()> cut;
        std::function<bool()> after;
    } cuts[] = {
        {"capture taken",
         {area.right - 100, 10, area.right + 100, area.bottom + 50},
         [&] { win::SetCapture(frame->Window()); },
         [&] { return Bars() == kBars; }},
        {"frame unloaded",
         {200, 10, 300, 110},
         [&] { frame->UnloadForm(); },
         [&] { return !beyond->IsLoaded(); }},
    };
    for (const auto& cut : cuts) {
        const win::LONG before = Bars();
        win::LONG during = 0;
        bool acted = false;
        win::test::setIdleResponder([&] {
            if (acted)
                return false;
            acted = true;
            beyond->SetPixelBounds(cut.place);
            during = Bars();
            cut.cut();
            return true;
        });
        win::test::mouseDown(win::test::MouseButton::Left, thumb);
        win::test::pump();
        win::test::setIdleResponder(nullptr);
        win::ReleaseCapture();
        win::test::mouseUp(win::test::MouseButton::Left, thumb);
        win::test::pump();
        EXPECT_TRUE(acted) << cut.how;
        EXPECT_EQ(during, before) << cut.how;
        EXPECT_TRUE(cut.after()) << cut.how;
    }
}

} // namespace
