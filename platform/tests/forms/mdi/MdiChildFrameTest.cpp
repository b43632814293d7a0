// The frame of an MDI child: caption buttons, hit codes, moving, sizing and caption activity.
#include "platform/tests/forms/mdi/MdiFormFixture.h"

#include "platform/win/test/Probes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using forms::Form;
using mditest::MdiFormTest;

// The classic frame: 4 pixels thick, an 18-pixel caption whose buttons are 16 by 14 pixels,
// 2 pixels below the caption's top and 2 from its right end, maximise and minimise side by side
// 2 pixels left of close.
constexpr int kFrame = 4;
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;

class MdiChildFrameTest : public MdiFormTest {
protected:
    void SetUp() override {
        MdiFormTest::SetUp();
        child = Child("frmDoc");
        child->Show(ole::Variant::Missing(), ole::Variant::Missing());
        win::test::pump();
    }
    void TearDown() override {
        child = nullptr;
        MdiFormTest::TearDown();
    }
    win::HWND Window() const { return child->Window(); }
    win::RECT Box() const {
        win::RECT r;
        win::GetWindowRect(Window(), &r);
        return r;
    }
    // The child's window rectangle in its client's coordinates.
    win::RECT Place() const {
        win::RECT r = Box();
        win::MapWindowPoints({}, frame->ClientWindow(), reinterpret_cast<win::POINT*>(&r), 2);
        return r;
    }
    // A point given in the child's window coordinates, on the screen.
    win::POINT At(int x, int y) const { return {Box().left + x, Box().top + y}; }
    int Width() const { return Box().right - Box().left; }
    int Height() const { return Box().bottom - Box().top; }
    // The centre of the index-th caption button from the right (0 close, 1 maximise, 2 minimise).
    win::POINT Button(int index) const {
        const int right = Width() - kFrame - 2 - (index > 0 ? 2 : 0) - index * kButtonWidth;
        return At(right - kButtonWidth / 2, kFrame + 2 + kButtonHeight / 2);
    }
    int Hit(win::POINT screen) const {
        return static_cast<int>(win::SendMessageA(
            Window(), win::WM_NCHITTEST, 0,
            win::MAKELPARAM(static_cast<uint16_t>(screen.x), static_cast<uint16_t>(screen.y))));
    }
    void Click(win::POINT screen) {
        win::test::click(screen);
        win::test::pump();
    }

    ole::Ptr<Form> child;
};

TEST_F(MdiChildFrameTest, TheFrameAnswersWithSidesCornersAndCaptionButtons) {
    const int w = Width();
    const int h = Height();
    const struct {
        win::POINT at;
        int hit;
    } cases[] = {
        {Button(0), win::HTCLOSE},         {Button(1), win::HTMAXBUTTON},
        {Button(2), win::HTMINBUTTON},     {At(w / 2, kFrame + 3), win::HTCAPTION},
        {At(1, h / 2), win::HTLEFT},       {At(w - 2, h / 2), win::HTRIGHT},
        {At(w / 2, 1), win::HTTOP},        {At(w / 2, h - 2), win::HTBOTTOM},
        {At(1, 1), win::HTTOPLEFT},        {At(w - 2, 1), win::HTTOPRIGHT},
        {At(1, h - 2), win::HTBOTTOMLEFT}, {At(w - 2, h - 2), win::HTBOTTOMRIGHT},
        {At(w / 2, h / 2), win::HTCLIENT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hit(c.at), c.hit) << c.at.x << "," << c.at.y;

    // The buttons are drawn: a raised face with its glyph where the caption colour was.
    const win::POINT close = Button(0);
    EXPECT_EQ(win::test::WindowPixel(Window(), close.x - Box().left - kButtonWidth / 2 + 3,
                                     close.y - Box().top - kButtonHeight / 2 + 3),
              win::GetSysColor(win::COLOR_BTNFACE));
}

TEST_F(MdiChildFrameTest, DraggingTheCaptionMovesAndAnEdgeSizesAndEscapePutsBack) {
    const win::RECT start = Place();
    win::test::drag(At(Width() / 2, kFrame + 3), At(Width() / 2 + 40, kFrame + 33));
    win::test::pump();
    EXPECT_EQ(Place(),
              (win::RECT{start.left + 40, start.top + 30, start.right + 40, start.bottom + 30}));

    const win::RECT moved = Place();
    win::test::drag(At(Width() - 2, Height() - 2), At(Width() + 48, Height() + 18));
    win::test::pump();
    EXPECT_EQ(Place(), (win::RECT{moved.left, moved.top, moved.right + 50, moved.bottom + 20}));

    // Never under the minimum track size (112 by 27).
    const win::RECT sized = Place();
    win::test::drag(At(1, Height() / 2), At(Width() - 20, Height() / 2));
    win::test::pump();
    EXPECT_EQ(Place().left, sized.right - 112);

    const win::RECT before = Place();
    win::test::mouseDown(win::test::MouseButton::Left, At(Width() / 2, kFrame + 3));
    win::test::mouseMove(At(Width() / 2 + 70, kFrame + 50));
    win::test::keyPress(win::VK_ESCAPE);
    win::test::mouseUp(win::test::MouseButton::Left, At(Width() / 2 + 70, kFrame + 50));
    win::test::pump();
    EXPECT_EQ(Place(), before);
}

TEST_F(MdiChildFrameTest, CaptionButtonsMaximiseRestoreMinimiseAndClose) {
    // A press that leaves the button before the release does nothing.
    win::test::mouseDown(win::test::MouseButton::Left, Button(1));
    win::test::mouseUp(win::test::MouseButton::Left, At(Width() / 2, Height() / 2));
    win::test::pump();
    EXPECT_FALSE(win::IsZoomed(Window()));

    Click(Button(1));
    EXPECT_TRUE(win::IsZoomed(Window()));
    EXPECT_EQ(Hit(At(Width() / 2, kFrame + 3)), win::HTCAPTION);
    Click(Button(1));
    EXPECT_FALSE(win::IsZoomed(Window()));
    win::test::doubleClick(At(Width() / 2, kFrame + 3));
    win::test::pump();
    EXPECT_TRUE(win::IsZoomed(Window()));
    win::test::doubleClick(At(Width() / 2, kFrame + 3));
    win::test::pump();
    EXPECT_FALSE(win::IsZoomed(Window()));

    const win::POINT middle = At(Width() / 2, Height() / 2);
    Click(Button(2));
    EXPECT_TRUE(win::IsIconic(Window()));
    win::POINT inClient = middle;
    win::ScreenToClient(frame->ClientWindow(), &inClient);
    EXPECT_EQ(win::test::WindowPixel(frame->ClientWindow(), inClient.x + 2, inClient.y + 2),
              win::GetSysColor(win::COLOR_APPWORKSPACE))
        << "the client shows where the minimised child was";
    win::ShowWindow(Window(), win::SW_RESTORE);
    win::test::pump();

    Click(Button(0));
    EXPECT_FALSE(child->IsLoaded());
}

// The pointer stays inside the client while it moves a child, so the caption it holds stays
// within reach; the confinement ends with the move.
TEST_F(MdiChildFrameTest, AMovedChildKeepsItsCaptionInsideTheClient) {
    win::RECT screen;
    win::GetClipCursor(&screen);
    win::RECT area;
    win::GetClientRect(frame->ClientWindow(), &area);
    const win::POINT grab{Width() / 2, kFrame + 3};
    win::POINT far{area.right + 150, area.bottom + 150};
    win::ClientToScreen(frame->ClientWindow(), &far);
    win::test::drag(At(grab.x, grab.y), far);
    win::test::pump();
    EXPECT_EQ(Place().left + grab.x, area.right - 1);
    EXPECT_EQ(Place().top + grab.y, area.bottom - 1);
    win::RECT after;
    win::GetClipCursor(&after);
    EXPECT_EQ(after, screen);
}

// However a move ends, the pointer is free again.
TEST_F(MdiChildFrameTest, EveryWayAMoveEndsFreesThePointer) {
    win::RECT screen;
    win::GetClipCursor(&screen);
    win::RECT area;
    win::GetClientRect(frame->ClientWindow(), &area);
    win::MapWindowPoints(frame->ClientWindow(), {}, reinterpret_cast<win::POINT*>(&area), 2);
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"escape", [] { win::test::keyPress(win::VK_ESCAPE); }},
        {"capture taken", [&] { win::SetCapture(frame->Window()); }},
        {"child unloaded", [&] { child->UnloadForm(); }},
    };
    for (const auto& [how, end] : ends) {
        win::RECT during{};
        win::test::setIdleResponder([&, end = end] {
            if (during.right != 0)
                return false;
            win::GetClipCursor(&during);
            end();
            return true;
        });
        const win::POINT grab = At(Width() / 2, kFrame + 3);
        win::test::mouseDown(win::test::MouseButton::Left, grab);
        win::test::mouseMove({grab.x + 30, grab.y + 20});
        win::test::pump();
        win::test::setIdleResponder(nullptr);
        win::ReleaseCapture();
        win::test::mouseUp(win::test::MouseButton::Left, {grab.x + 30, grab.y + 20});
        win::test::pump();
        win::test::advanceTime(win::GetDoubleClickTime() + 1); // the next press is no double click
        EXPECT_EQ(during, area) << how;
        win::RECT after;
        win::GetClipCursor(&after);
        EXPECT_EQ(after, screen) << how;
    }
}

// A confinement held before the move is given back after it.
TEST_F(MdiChildFrameTest, AMoveGivesBackTheConfinementItFound) {
    win::RECT held;
    win::GetClipCursor(&held);
    win::InflateRect(&held, -5, -5);
    win::ClipCursor(&held);
    const win::POINT grab = At(Width() / 2, kFrame + 3);
    win::test::mouseDown(win::test::MouseButton::Left, grab);
    win::test::mouseMove({grab.x + 30, grab.y + 20});
    win::test::mouseUp(win::test::MouseButton::Left, {grab.x + 30, grab.y + 20});
    win::test::pump();
    win::RECT after;
    win::GetClipCursor(&after);
    EXPECT_EQ(after, held);
}

// At narrow widths the caption text ends with an ellipsis before the caption buttons.
TEST_F(MdiChildFrameTest, TheCaptionTextEndsBeforeTheButtons) {
    child->SetCaption("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    win::test::pump();
    const int buttonsLeft = Button(2).x - kButtonWidth / 2 - Box().left;
    const win::COLORREF band = win::GetSysColor(win::COLOR_ACTIVECAPTION);
    int text = 0;
    for (int y = kFrame; y < kFrame + win::GetSystemMetrics(win::SM_CYCAPTION) - 1; ++y) {
        for (int x = buttonsLeft - 2; x < buttonsLeft; ++x)
            EXPECT_EQ(win::test::WindowPixel(Window(), x, y), band) << x << "," << y;
        for (int x = buttonsLeft - 14; x < buttonsLeft - 2; ++x)
            text += win::test::WindowPixel(Window(), x, y) != band ? 1 : 0;
    }
    EXPECT_GT(text, 0) << "the text, its ellipsis, comes close to the buttons";
}

// Only the active child of the active frame shows an active caption, and it follows the frame.
TEST_F(MdiChildFrameTest, TheActiveChildsCaptionFollowsItsFrame) {
    auto other = Child("frmOther");
    other->SetPixelBounds(win::RECT{220, 20, 420, 170});
    other->Show(ole::Variant::Missing(), ole::Variant::Missing());
    win::test::pump();
    const auto caption = [](const ole::Ptr<Form>& form) {
        return win::test::WindowPixel(form->Window(), 60, kFrame + 1);
    };
    const win::COLORREF active = win::GetSysColor(win::COLOR_ACTIVECAPTION);
    const win::COLORREF inactive = win::GetSysColor(win::COLOR_INACTIVECAPTION);
    EXPECT_EQ(caption(other), active);
    EXPECT_EQ(caption(child), inactive);
    child->SetCaption("Renamed");
    win::test::pump();
    EXPECT_EQ(caption(child), inactive) << "a caption repaint keeps the inactive look";

    const win::HWND elsewhere =
        win::CreateWindowExA(0, "Static", "Elsewhere", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE,
                             600, 0, 100, 100, {}, {}, {}, nullptr);
    win::SetActiveWindow(elsewhere);
    other->SetCaption("Renamed");
    win::test::pump();
    EXPECT_EQ(caption(other), inactive);
    win::SetActiveWindow(frame->Window());
    win::test::pump();
    EXPECT_EQ(caption(other), active);
    win::DestroyWindow(elsewhere);
}

// A child beyond the client area gives the client a scroll bar on that axis; the bar moves the
// children, and goes once they all lie inside.
TEST_F(MdiChildFrameTest, TheClientScrollsToAChildBeyondItsArea) {
    const win::HWND client = frame->ClientWindow();
    const auto style = [&] { return win::GetWindowLongA(client, win::GWL_STYLE); };
    EXPECT_FALSE(style() & (win::WS_HSCROLL | win::WS_VSCROLL));
    win::RECT area;
    win::GetClientRect(client, &area);
    child->SetPixelBounds(win::RECT{area.right - 100, 20, area.right + 100, 120});
    win::test::pump();
    EXPECT_TRUE(style() & win::WS_HSCROLL);
    EXPECT_FALSE(style() & win::WS_VSCROLL);

    // The bar lies under the client area, its arrows squares of its thickness at either end.
    win::GetClientRect(client, &area);
    win::POINT bar{0, area.bottom};
    win::ClientToScreen(client, &bar);
    const int thickness = win::GetSystemMetrics(win::SM_CYHSCROLL);
    const int y = bar.y + thickness / 2;
    const win::RECT start = Place();
    win::test::click({bar.x + area.right - thickness / 2, y});
    win::test::pump();
    EXPECT_EQ(Place().left, start.left - 18) << "an arrow scrolls a caption's height";

    // The thumb, dragged to the far end, brings the child's right edge into view.
    win::test::drag({bar.x + thickness + 4, y}, {bar.x + area.right, y});
    win::test::pump();
    EXPECT_EQ(Place().right, area.right);
    EXPECT_FALSE(style() & win::WS_HSCROLL);
}

} // namespace
