// Every let, set and method of the property list is inert once the control is torn down.

#include "GridFixture.h"

#include "testsupport/TeardownSweep.h"

namespace attrgrid::test {
namespace {

class TeardownSweepTest : public GridFixture {};

TEST_F(TeardownSweepTest, EveryMemberIsInertAfterTheTeardown) {
    HostGrid();
    Grid().GetProperties()->Add("Left", ole::Variant(1));
    const ole::Ptr<ZAVeravuvuDudu> grid = GridObject();
    Unload();
    testsupport::SweepMembersAfterTeardown(grid);
}

} // namespace
} // namespace attrgrid::test
