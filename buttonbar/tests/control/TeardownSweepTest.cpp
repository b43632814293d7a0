// Every let, set and method of the button bar is inert once the control is torn down.

#include "BarFixture.h"

#include "testsupport/TeardownSweep.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace shelfstrip::test
