// A font whose name the bag refuses (Latin-1 bytes from a host) is saved as the nearest name it
// takes, reported once, and loads back instead of the container's font.

#include "ListBoxFixture.h"

#include "platform/ole/error/UnhandledError.h"
#include "platform/ole/font/Font.h"

#include <gtest/gtest.h>

namespace rowbox::test {
namespace {

class SaveRefusedTextTest : public ListBoxFixture {};

TEST_F(SaveRefusedTextTest, LatinOneFontNameLoadsBackAsItsUtf8Reading) {
    KSListBox& list = Host();
    const ole::Ptr<ole::Font> font = ole::Font::Create();
    font->SetName("Caf\xE9");
    list.SetFont(font);
    const ole::Ptr<ole::PropertyBag> stored =
        ole::PropertyBag::FromBytes(forms::test::TestHost::Save(*m_extender)->ToBytes());
    const std::vector<ole::Error> errors = ole::TakeReportedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Number(), ole::ERR_INVALID_CALL);
    m_recorder = nullptr;
    m_extender = nullptr;
    m_host.reset();
    EXPECT_EQ(Host(HostMode::User, stored.Get()).GetFont()->Name(), "Caf\xC3\xA9");
}

} // namespace
} // namespace rowbox::test
