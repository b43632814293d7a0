// Every let, set and method of the button bar is inert once the control is torn down, and the
// container's calls refuse it.

#include "BarFixture.h"

#include "testsupport/TeardownSweep.h"

#include "platform/forms/dialogs/MessageBox.h"
#include "platform/ole/error/UnhandledError.h"

#include <gtest/gtest.h>

#include <functional>

namespace shelfstrip::test {
namespace {

class TeardownSweepTest : public BarFixture {};

TEST_F(TeardownSweepTest, EveryMemberIsInertAfterTheTeardown) {
    HostBar();
    AddButtons(2);
    const ole::Ptr<KSButtonBar> bar(&Bar());
    Unload();
    testsupport::SweepMembersAfterTeardown(bar);
}

// A host unloads the bar from the error box of its own save (a caption no bag stores as it is):
// a later save, load or set-up of the torn-down bar, by a container that still holds it, is
// refused, never answered with an empty bag that container would keep.
TEST_F(TeardownSweepTest, TheContainersCallsRefuseATornDownBar) {
    HostBar();
    Bar().LetCaption("caf\xE9");
    forms::MessageBoxResponder().SetFunction([this](const auto&) {
        m_host->Unload();
        return std::optional<int>(win::IDOK);
    });
    const ole::Ptr<KSButtonBar> bar(&Bar());
    EXPECT_TRUE(forms::test::TestHost::Save(*m_extender)->ReadProperty("Caption", {}).IsString());
    ASSERT_TRUE(bar->Terminated());
    ASSERT_EQ(ole::TakeReportedErrors().size(), 1U);
    forms::MessageBoxResponder().SetFunction(nullptr);

    const ole::Ptr<ole::PropertyBag> bag = ole::PropertyBag::Create();
    const std::function<void()> calls[] = {
        [&] { bar->RaiseWriteProperties(*bag); },
        [&] { bar->RaiseReadProperties(*bag); },
        [&] { bar->RaiseInitProperties(); },
    };
    for (const auto& call : calls) {
        call();
        const std::vector<ole::Error> errors = ole::TakeReportedErrors();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_EQ(errors[0].Number(), ole::ERR_OBJECT_NOT_SET);
    }
    EXPECT_EQ(bag->Entries().Size(), 0U);
    EXPECT_EQ(bar->GetGroups(), nullptr);
}

} // namespace
} // namespace shelfstrip::test
