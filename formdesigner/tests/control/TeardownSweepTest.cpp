// Every let, set and method of the designer is inert once the control is torn down.

#include "DesignerFixture.h"

#include "testsupport/TeardownSweep.h"

#include <gtest/gtest.h>

namespace layoutdesk::test {
namespace {

class TeardownSweepTest : public OneButtonFixture {};

TEST_F(TeardownSweepTest, EveryMemberIsInertAfterTheTeardown) {
    const ole::Ptr<ZORudeRuduvozu> designer(&Designer());
    button = nullptr;
    Host().Unload();
    testsupport::SweepMembersAfterTeardown(designer);
}

} // namespace
} // namespace layoutdesk::test
