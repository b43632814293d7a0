// The designer window as an MDI child of the main window.
#include "SampledeskFixture.h"

#include "platform/win/Win.h"
#include "platform/win/test/Probes.h"

#include <gtest/gtest.h>

namespace sampledesk::test {

namespace {

using DesignerWindowTest = SampledeskFixture;

TEST_F(DesignerWindowTest, ItsCaptionIsActiveAgainOnceTheUserComesBackAfterEditingIt) {
    const auto captionColour = [&] { return win::test::WindowPixel(Designer().Window(), 60, 5); };
    ClickSurface({200, 200});
    EXPECT_EQ(captionColour(), win::GetSysColor(win::COLOR_ACTIVECAPTION));
    EditRow("Caption", "Layout");
    EXPECT_EQ(Designer().Caption(), "Layout");
    ClickSurface({200, 200});
    EXPECT_EQ(captionColour(), win::GetSysColor(win::COLOR_ACTIVECAPTION));
}

} // namespace

} // namespace sampledesk::test
