// Text the bag refuses (a Latin-1 font name or tab caption set by a host) is saved as the nearest
// text it takes, reported once, and loads back instead of the default.

#include "PickerFixture.h"

#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/error/UnhandledError.h"
#include "platform/ole/font/Font.h"

#include <gtest/gtest.h>

namespace huechooser::test {
namespace {

class SaveRefusedTextTest : public PickerFixture {};

TEST_F(SaveRefusedTextTest, LatinOneFontNameAndCaptionLoadBackAsTheirUtf8Reading) {
    KSColorPicker& picker = HostPicker();
    const ole::Ptr<ole::Font> font = ole::Font::Create();
    font->SetName("Caf\xE9");
    picker.SetFont(font);
    Put(KSColorPicker::IdSystemTabCaption, ole::Variant("Syst\xE8me"));
    const ole::Ptr<ole::PropertyBag> stored = ole::PropertyBag::FromBytes(Save()->ToBytes());
    const std::vector<ole::Error> errors = ole::TakeReportedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Number(), ole::ERR_INVALID_CALL);
    KSColorPicker& loaded = HostPicker(stored.Get());
    EXPECT_EQ(loaded.GetFont()->Name(), "Caf\xC3\xA9");
    EXPECT_EQ(loaded.GetSystemTabCaption(), "Syst\xC3\xA8me");
}

} // namespace
} // namespace huechooser::test
