// Text the bag refuses (a Latin-1 font name or caption set by a host) is saved as the nearest
// text it takes, reported once, and loads back instead of the default.

#include "GridFixture.h"

#include "platform/ole/font/Font.h"

namespace attrgrid::test {
namespace {

using Z = ZAVeravuvuDudu;

class SaveRefusedTextTest : public GridFixture {};

TEST_F(SaveRefusedTextTest, LatinOneFontNameAndCaptionLoadBackAsTheirUtf8Reading) {
    HostGrid();
    const ole::Ptr<ole::Font> font = ole::Font::Create();
    font->SetName("Caf\xE9");
    PutRef(Z::IdFont, ole::Variant(font));
    Put(Z::IdNameCaption, ole::Variant("Propri\xE9t\xE9"));
    const ole::Ptr<ole::PropertyBag> stored = ole::PropertyBag::FromBytes(Save()->ToBytes());
    const std::vector<ole::Error> errors = ole::TakeReportedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Number(), ole::ERR_INVALID_CALL);
    Unload();
    Z& loaded = HostGrid(HostMode::User, stored.Get());
    EXPECT_EQ(loaded.GetFont()->Name(), "Caf\xC3\xA9");
    EXPECT_EQ(loaded.GetNameCaption(), "Propri\xC3\xA9t\xC3\xA9");
}

} // namespace
} // namespace attrgrid::test
