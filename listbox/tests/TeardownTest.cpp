// Once the list box is torn down no member takes a new reference or does anything else.

#include "ListBoxFixture.h"

#include "testsupport/TeardownSweep.h"

#include <gtest/gtest.h>

namespace rowbox::test {
namespace {

class TeardownTest : public ListBoxFixture {
protected:
    // Unloads the form, keeping the control.
    ole::Ptr<KSListBox> TornDown() {
        const ole::Ptr<KSListBox> list(&Host());
        m_recorder = nullptr;
        m_extender = nullptr;
        m_host.reset();
        return list;
    }
};

// Item data that is the control itself would hold it for ever.
TEST_F(TeardownTest, ItselfAsItemDataIsNotKept) {
    const ole::Ptr<KSListBox> list = TornDown();
    const uint32_t references = list->RefCount();
    list->AddItemEx("item", ole::Variant(list), -1);
    EXPECT_EQ(list->RefCount(), references);
}

TEST_F(TeardownTest, EveryMemberIsInertAfterTheTeardown) {
    testsupport::SweepMembersAfterTeardown(TornDown());
}

} // namespace
} // namespace rowbox::test
