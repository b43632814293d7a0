#pragma once

#include "platform/forms/host/UserControl.h"

namespace testsupport {

// After a control's teardown every public member is inert. This calls every let, set and method
// of the control's class table through its dispatch, with arguments of each parameter's type (the
// control itself among the objects), and fails the test for a member that raises anything but an
// automation error, reports an error at a boundary, raises an event or a property change, leaves
// a live count changed or keeps a reference to the control. Driven by the table, it covers a
// member added later without a change here.
void SweepMembersAfterTeardown(const ole::Ptr<forms::UserControl>& control);

} // namespace testsupport
