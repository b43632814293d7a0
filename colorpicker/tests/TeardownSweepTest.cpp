// Every let, set and method of the colour picker is inert once the control is torn down.

#include "PickerFixture.h"

#include "testsupport/TeardownSweep.h"

#include <gtest/gtest.h>

namespace huechooser::test {
namespace {

class TeardownSweepTest : public PickerFixture {};

TEST_F(TeardownSweepTest, EveryMemberIsInertAfterTheTeardown) {
    const ole::Ptr<KSColorPicker> picker(&HostPicker());
    ReleasePicker();
    testsupport::SweepMembersAfterTeardown(picker);
}

} // namespace
} // namespace huechooser::test
