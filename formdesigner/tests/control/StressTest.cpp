// Random gestures over a random surface: selections, moves past every edge of the surface,
// resizes by handle and by key. After each one the surface shows what a repaint from scratch
// shows: no frame, band or handle is left behind, and none is missing.

#include "DesignerFixture.h"

#include "platform/win/Win.h"
#include "platform/win/test/Snapshot.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace layoutdesk::test {
namespace {

class StressTest : public DesignerFixture, public testing::WithParamInterface<uint32_t> {
protected:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    win::POINT Anywhere() { return {Pick(-40, 340), Pick(-40, 240)}; }
    win::POINT CentreOf(const ole::Ptr<forms::Control>& control) {
        win::RECT r{};
        if (!Designer().GetControlRect(ole::Ptr<ole::Object>(control), r, true))
            return Anywhere();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The surface as shown against the surface repainted whole.
    std::string Leftovers() {
        win::test::pump();
        const win::test::Snapshot shown = win::test::CaptureClient(Surface());
        win::RedrawWindow(Surface(), nullptr, {},
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN |
                              win::RDW_UPDATENOW);
        const win::test::SnapshotDiff diff = win::test::CompareSnapshots(
            shown, win::test::CaptureClient(Surface()), "designer-stress");
        return diff.identical ? "" : diff.Describe();
    }

    std::mt19937 m_random;
};

TEST_P(StressTest, TheSurfaceShowsWhatARepaintShows) {
    m_random.seed(GetParam());
    std::vector<ole::Ptr<forms::Control>> controls;
    for (int i = 0; i < 6; ++i) {
        const int left = Pick(0, 250) * 15;
        const int top = Pick(0, 170) * 15;
        const win::RECT place{left, top, left + Pick(5, 80) * 15, top + Pick(5, 50) * 15};
        const std::string name = "Control" + std::to_string(i);
        const int kind = Pick(0, 2);
        controls.push_back(kind == 2 ? AddLine(name, place)
                                     : Add(kind ? "VB.Label" : "VB.CommandButton", name, place));
    }
    Designer().LetMode(ksModeSelect);
    for (int step = 0; step < 25; ++step) {
        const auto& control = controls[static_cast<size_t>(Pick(0, 5))];
        switch (Pick(0, 6)) {
        case 0:
            Click(CentreOf(control));
            break;
        case 1:
            Designer().SelectControl(ole::Variant(control));
            break;
        case 2: {
            const win::POINT from = CentreOf(control);
            Drag(from, {from.x + Pick(-200, 200), from.y + Pick(-150, 150)}, Pick(1, 4));
            break;
        }
        case 3: {
            win::RECT r{};
            Designer().GetControlRect(ole::Ptr<ole::Object>(control), r, true);
            Designer().DeselectAllControl();
            Designer().SelectControl(ole::Variant(control));
            Drag({r.right + 3, r.bottom + 3}, Anywhere(), Pick(1, 4));
            break;
        }
        case 4:
            Drag(Anywhere(), Anywhere(), Pick(1, 4));
            break;
        default: {
            // Arrows with Ctrl move the selection, with Shift size it, some far past an edge.
            static constexpr int kArrows[] = {win::VK_LEFT, win::VK_UP, win::VK_RIGHT,
                                              win::VK_DOWN};
            const int arrow = kArrows[Pick(0, 3)];
            const auto modifiers =
                Pick(0, 2) ? win::test::Modifiers::Control : win::test::Modifiers::Shift;
            for (int i = Pick(1, 40); i > 0; --i)
                win::test::keyPress(arrow, modifiers);
            break;
        }
        }
        const std::string leftovers = Leftovers();
        ASSERT_EQ(leftovers, "") << "step " << step;
    }
}

// A thousand seeds pass; these forty include gestures that once left handles under labels.
INSTANTIATE_TEST_SUITE_P(Seeds, StressTest, testing::Range(1U, 41U));

} // namespace
} // namespace layoutdesk::test
