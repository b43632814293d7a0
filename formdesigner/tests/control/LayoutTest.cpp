/*
 * Tests how the form designer saves its controls to a layout file and loads them back. SaveLayout
 * and LoadLayout are driven through the fixture, and the tests check the host events, error
 * reports and message boxes they raise. The fixture helpers build layout files by hand, either as
 * property bags nested per control or as raw bytes laid out field by field, so load tests can feed
 * the designer exact trees and damaged files. Host behavior comes from OnEvent handlers that write
 * or read bag data, create controls, clear the show-box flag, or remove controls and the designer
 * partway through a walk. Each test gets its own temporary file, removed before and after it runs.
 */
#include "DesignerFixture.h"

#include "formdesigner/control/LateReads.h"
#include "formdesigner/layout/CPropertyBag.h"
#include "formdesigner/layout/StoredCount.h"

#include "testsupport/ErrorOf.h"

#include "platform/base/ByteWriter.h"
#include "platform/base/Clock.h"
#include "platform/forms/control/ControlContainer.h"
#include "platform/forms/controls/label/Label.h"
#include "platform/forms/dialogs/MessageBox.h"
#include "platform/forms/form/Form.h"
#include "platform/ole/bag/LayoutFile.h"
#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/ClassBuilder.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace layoutdesk::test {
namespace {

using testing::ElementsAre;

// Fixture that gives each test a private layout file path, with helpers to write, read and inspect
// that file and to build stored control trees.
class LayoutTest : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        // The name joins the run's random seed and the current test's name, so two tests in one
        // run never share a file.
        path = (std::filesystem::temp_directory_path() /
                ("layoutdesk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ksf"))
                   .string();
        // Clears any file an earlier run left under the same name, so a load test sees a missing
        // file unless it writes one first.
        std::filesystem::remove(path);
        // Every message box is answered with OK at once, so a report never blocks a test, and each
        // box shown stays in the responder's log for LastBoxText and the box counts.
        forms::MessageBoxResponder().SetFunction([](const auto&) { return forms::vbOK; });
    }
    void TearDown() override {
        std::filesystem::remove(path);
        DesignerFixture::TearDown();
    }
    // Writes the bytes as the whole file, replacing what was there; an empty vector leaves a
    // zero-length file.
    void WriteFile(const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void RemoveAll() {
        for (const auto& control : Designer().ContainedControls())
            GetForm().RemoveAdded(control);
    }
    // Returns the raw bytes, header included; if the file cannot be opened the stream yields
    // nothing and the vector is empty.
    std::vector<uint8_t> ReadFile() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The root bag of the saved file.
    ole::Ptr<ole::PropertyBag> SavedRoot() {
        // LayoutFile::Read yields the payload after the file header, and that payload is parsed as
        // the root bag, as the size check in SavingOverALongerFileLeavesNoTail relies on.
        return ole::PropertyBag::FromBytes(ole::LayoutFile::Read(path).AsBytes());
    }
    // Keeps only the DisplayError entries from the event log, so tests that also see create and
    // load events can check the reports alone.
    std::vector<std::string> DisplayErrors() {
        std::vector<std::string> errors;
        for (const std::string& event : Events())
            if (event.starts_with("DisplayError"))
                errors.push_back(event);
        return errors;
    }
    // Text of the most recent box; callers use it only after a report has shown one, because
    // back() needs a non-empty log.
    std::string LastBoxText() { return forms::MessageBoxResponder().Log().back().request.text; }

    // A control's entry as the designer stores it, children included.
    struct Stored {
        std::string type;
        std::string name;
        // Only containers get a child count key, and their children are stored nested inside their
        // own entry.
        bool container = false;
        std::vector<Stored> children;
    };
    // Builds one control's bag the way the designer nests entries: the child count key is this
    // control's own key plus "_ChildCount", and each child is a bag under a key one level deeper,
    // numbered from 1. For Frame1 as the first top-level control, its bag holds
    // ControlInfo_1_1_ChildCount = 2, ControlInfo_2_1 and ControlInfo_2_2. Saved files show these
    // designer keys with an INT_ prefix when read back through PropertyBag.
    static ole::Variant ContentsOf(const Stored& control, int level, int index) {
        const auto bag = CPropertyBag::Create();
        const auto put = [&](const std::string& key, ole::Variant value) {
            bag->WriteProperty(key, value, ole::Variant::Missing());
        };
        put("IsContainer", ole::Variant(control.container));
        put("ControlType", ole::Variant(control.type));
        put("ControlName", ole::Variant(control.name));
        const std::string key =
            "ControlInfo_" + std::to_string(level) + "_" + std::to_string(index);
        // A container with no children still stores a count of 0; the count is a 16-bit integer,
        // like every count written here.
        if (control.container)
            put(key + "_ChildCount", ole::Variant(static_cast<int16_t>(control.children.size())));
        for (size_t j = 0; j < control.children.size(); ++j)
            put("ControlInfo_" + std::to_string(level + 1) + "_" + std::to_string(j + 1),
                ContentsOf(control.children[j], level + 1, static_cast<int>(j + 1)));
        // The finished bag comes back as a value, so the caller can nest it under its parent's
        // key.
        return bag->Contents();
    }
    // Writes a complete layout file: a root bag with ControlCount and one ControlInfo_1_<i> entry
    // per top-level control, numbered from 1, with no version, time stamp or form data entries.
    void WriteLayout(const std::vector<Stored>& controls) {
        const auto root = CPropertyBag::Create();
        root->WriteProperty("ControlCount", ole::Variant(static_cast<int16_t>(controls.size())),
                            ole::Variant::Missing());
        for (size_t i = 0; i < controls.size(); ++i)
            root->WriteProperty("ControlInfo_1_" + std::to_string(i + 1),
                                ContentsOf(controls[i], 1, static_cast<int>(i + 1)),
                                ole::Variant::Missing());
        // LayoutFile::Write puts the file header in front of the bag's bytes.
        ole::LayoutFile::Write(path, root->Contents());
    }

    // Frame1 of `frameType` holding Command1 and Command2, then Command3 on the designer.
    void WriteFrameThenButton(const std::string& frameType) {
        // Command3 follows the frame at the top level, so the two load tests that use this can see
        // whether the load goes on past a frame that fails or disappears.
        WriteLayout({{frameType,
                      "Frame1",
                      true,
                      {{"VB.CommandButton", "Command1", false, {}},
                       {"VB.CommandButton", "Command2", false, {}}}},
                     {"VB.CommandButton", "Command3", false, {}}});
    }

    // Set in SetUp, and the file it names is removed in TearDown.
    std::string path;
};

// Bag bytes built field by field: "PBG1", version, entry count, then what `entries` writes.
std::vector<uint8_t> BagBytes(uint16_t version, uint32_t count,
                              const std::function<void(base::ByteWriter&)>& entries = {}) {
    base::ByteWriter out;
    out.Text("PBG1");
    out.U16(version);
    out.U32(count);
    // With no callback the bag claims `count` entries but stores none, so a nonzero count gives a
    // bag cut short. BagBytes(1, 0) is 10 bytes: four of magic, two of version and four of count.
    if (entries)
        entries(out);
    return out.Take();
}

// Writes one entry whose value has no data: a 16-bit name length, the name's bytes, then the
// VT_EMPTY type code.
void EmptyEntry(base::ByteWriter& out, std::string_view name) {
    out.U16(static_cast<uint16_t>(name.size()));
    out.Text(name);
    out.U16(ole::VT_EMPTY);
}

// A root bag that holds nothing but its control count.
template <class T>
std::vector<uint8_t> CountedBag(T count) {
    // Wrapped with FileOf, this gives a file whose root has the count and no control entries, so
    // the count alone decides the outcome.
    const auto bag = CPropertyBag::Create();
    bag->WriteProperty("ControlCount", ole::Variant(count), ole::Variant::Missing());
    return bag->Contents().AsBytes();
}

// A header of `type`, `dimensions` and `count` elements over `body`.
std::vector<uint8_t> FileOf(uint16_t type, uint16_t dimensions, uint32_t count,
                            const std::vector<uint8_t>& body) {
    base::ByteWriter out;
    out.U16(type);
    out.U16(dimensions);
    out.U32(count);
    // The header's last four bytes are zero here, as in the files the designer saves.
    out.U32(0);
    out.Bytes(body);
    return out.Take();
}

std::vector<uint8_t> FileOf(const std::vector<uint8_t>& contents) {
    // The header for a well-formed file: type 0x2011, one dimension and an element count equal to
    // the body's length.
    return FileOf(0x2011, 1, static_cast<uint32_t>(contents.size()), contents);
}

// Round trip of a frame with two children and a line, with a host that stores each control's name
// under a Caption key on save and checks that value on load.
TEST_F(LayoutTest, AFrameWithChildrenAndHostKeysComesBackInOrder) {
    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    Add("VB.CommandButton", "Command1", {240, 480, 1440, 780}, frame);
    Add("VB.CommandButton", "Command2", {240, 900, 1440, 1200}, frame);
    AddLine("Line1", {300, 2700, 1500, 2700});
    OnEvent([&](ole::DISPID id, std::span<ole::Variant> args) {
        if (id != ZORudeRuduvozu::EvSaveControlData && id != ZORudeRuduvozu::EvLoadControlData)
            return;
        // args[1] is the bag handed to the host and args[0] is the control being saved or loaded.
        const ole::Variant bag = args[1].Deref();
        if (id == ZORudeRuduvozu::EvSaveControlData) {
            std::array<ole::Variant, 2> write{ole::Variant(std::string("Caption")),
                                              ole::GetProperty(args[0].Deref(), "Name")};
            ole::CallMethod(bag, "WriteProperty", write);
        } else {
            std::array<ole::Variant, 1> read{ole::Variant(std::string("Caption"))};
            EXPECT_EQ(ole::CStr(ole::CallMethod(bag, "ReadProperty", read)),
                      ole::CStr(ole::GetProperty(args[0].Deref(), "Name")));
        }
    });
    EXPECT_TRUE(Designer().SaveLayout(path));
    RemoveAll();
    // Discards the events logged so far, so the expectation below covers only the load.
    Events();
    EXPECT_TRUE(Designer().LoadLayout(path));
    // The frame is created and loaded before its children, and each control's data loads right
    // after it is created: Frame1, Command1, Command2, then Line1.
    EXPECT_THAT(EventNames(), ElementsAre("LoadFormData", "CreateControl", "LoadControlData",
                                          "CreateControl", "LoadControlData", "CreateControl",
                                          "LoadControlData", "CreateControl", "LoadControlData"));
    auto command2 = GetForm().FindControl("Command2");
    ASSERT_TRUE(command2);
    // The rectangle from 240,900 to 1440,1200 comes back as left 240, top 900, width 1200 and
    // height 300.
    EXPECT_EQ(Geometry(command2), "240,900,1200,300");
    // Command2 must be placed in the reloaded frame, not left on the designer.
    EXPECT_EQ(ReadObject(command2, "Container").Get(),
              ole::Ptr<ole::Object>(GetForm().FindControl("Frame1")).Get());
    EXPECT_EQ(ole::CStr(ReadMember(GetForm().FindControl("Line1"), "X2")), "1500");
}

// A host handler moves controls while a frame saves its children: the frame stores those it
// holds when the walk over the form reaches them, as a fresh look at each control finds them.
TEST_F(LayoutTest, AFrameStoresTheChildrenItHoldsWhenItsWalkReachesThem) {
    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    Add("VB.CommandButton", "Command1", {240, 480, 1440, 780}, frame);
    auto command2 = Add("VB.CommandButton", "Command2", {240, 900, 1440, 1200}, frame);
    Add("VB.CommandButton", "Command3", {240, 1320, 1440, 1620}, frame);
    auto command4 = Add("VB.CommandButton", "Command4", {240, 2700, 1440, 3000});
    OnEvent([&](ole::DISPID id, std::span<ole::Variant> args) {
        if (id != ZORudeRuduvozu::EvSaveControlData ||
            ole::CStr(ole::GetProperty(args[0].Deref(), "Name")) != "Command1")
            return;
        // While Command1 is saved, Command2 leaves the frame for the designer, and Command4, which
        // comes later in form order, joins the frame.
        ole::SetProperty(ole::Variant(command2), "Container",
                         ole::Variant(ole::Ptr<ole::Object>(DesignerExtender())));
        ole::SetProperty(ole::Variant(command4), "Container",
                         ole::Variant(ole::Ptr<ole::Object>(frame)));
    });
    EXPECT_TRUE(Designer().SaveLayout(path));
    // INT_ControlInfo_1_1 is Frame1's entry, and its children sit under level-2 keys inside it.
    const auto stored = ole::PropertyBag::FromBytes(
        SavedRoot()->ReadProperty("INT_ControlInfo_1_1", ole::Variant::Missing()).AsBytes());
    std::vector<std::string> children;
    for (int j = 1; j <= ole::CInt(stored->ReadProperty("INT_ControlInfo_1_1_ChildCount",
                                                        ole::Variant::Missing()));
         ++j) {
        const auto child = ole::PropertyBag::FromBytes(
            stored->ReadProperty("INT_ControlInfo_2_" + std::to_string(j), ole::Variant::Missing())
                .AsBytes());
        children.push_back(ole::CStr(child->ReadProperty("INT_ControlName", ole::Variant())));
    }
    // Command2 is missing because it left before the walk reached it, and Command4 is stored last
    // because it is last in form order.
    EXPECT_THAT(children, ElementsAre("Command1", "Command3", "Command4"));
}

// Frames nested at random, with buttons moved into frames made after them so that the form's
// order is not the order of nesting: the file holds the tree a plain walk of the form finds,
// each container's children in the form's order.
TEST_F(LayoutTest, TheStoredTreeIsTheOneAPlainWalkOfTheFormFinds) {
    // A fixed seed makes the random tree the same on every run.
    uint32_t seed = 5;
    const auto next = [&](size_t n) {
        // next(n) steps a linear congruential generator and takes bits 16 and up modulo n. While
        // frames holds only the designer, next(frames.size()) is next(1) and returns 0, so the
        // first control always goes on the designer.
        seed = seed * 1103515245u + 12345u;
        return static_cast<size_t>((seed >> 16) % n);
    };
    // frames[0] is the designer itself, so picking index 0 puts a control at the top level.
    std::vector<ole::Ptr<ole::Object>> frames{ole::Ptr<ole::Object>(DesignerExtender())};
    std::vector<ole::Ptr<forms::Control>> buttons;
    for (int i = 0; i < 40; ++i) {
        const ole::Ptr<ole::Object> in = frames[next(frames.size())];
        const std::string name = "Control" + std::to_string(i);
        // About one pick in three makes a frame, and later controls may be placed in it.
        if (next(3) == 0)
            frames.emplace_back(Add("VB.Frame", name, {15, 15, 900, 900}, in));
        else
            buttons.push_back(Add("VB.CommandButton", name, {15, 15, 300, 300}, in));
    }
    // Every third button, starting with the first, moves to a random frame, which may have been
    // created after the button, so form order no longer follows nesting.
    for (size_t i = 0; i < buttons.size(); i += 3)
        ole::SetProperty(ole::Variant(buttons[i]), "Container",
                         ole::Variant(frames[next(frames.size())]));

    // Expected tree: for a container, each control in ControlList whose Container is that object,
    // in list order. Each container is followed by its own subtree in brackets, and each name by a
    // space.
    std::function<std::string(const ole::Ptr<ole::Object>&)> walked =
        [&](const ole::Ptr<ole::Object>& container) {
            std::string tree;
            for (const auto& control : GetForm().ControlList()) {
                if (ReadObject(control, "Container").Get() != container.Get())
                    continue;
                tree += control->Name();
                if (forms::IsContainer(control.Get()))
                    tree += "(" + walked(ole::Ptr<ole::Object>(control)) + ")";
                tree += " ";
            }
            return tree;
        };
    // Tree read back from the file in the same format: n entries under level-numbered keys,
    // recursing into a child's bag with its key plus "_ChildCount" at the next level. A missing
    // count reads as 0.
    std::function<std::string(ole::PropertyBag&, const std::string&, int)> stored =
        [&](ole::PropertyBag& bag, const std::string& count, int level) {
            std::string tree;
            const int16_t n = ole::CInt(bag.ReadProperty(count, ole::Variant(int16_t{0})));
            for (int i = 1; i <= n; ++i) {
                const std::string key =
                    "INT_ControlInfo_" + std::to_string(level) + "_" + std::to_string(i);
                const auto child = ole::PropertyBag::FromBytes(
                    bag.ReadProperty(key, ole::Variant::Missing()).AsBytes());
                tree += ole::CStr(child->ReadProperty("INT_ControlName", ole::Variant()));
                if (ole::CBool(child->ReadProperty("INT_IsContainer", ole::Variant())))
                    tree += "(" + stored(*child, key + "_ChildCount", level + 1) + ")";
                tree += " ";
            }
            return tree;
        };
    EXPECT_TRUE(Designer().SaveLayout(path));
    const std::string tree = walked(frames.front());
    EXPECT_EQ(stored(*SavedRoot(), "INT_ControlCount", 1), tree);
    // Guards against a seed that leaves every frame empty, which would make the comparison prove
    // little.
    EXPECT_NE(tree.find("(Control"), std::string::npos) << "some frame holds a control";
}

// A file that cannot be read is reported once and nothing else happens; a missing one is never
// created.
TEST_F(LayoutTest, BadFilesGiveOneReportAndNothingElse) {
    // An empty root bag of 10 bytes, used as the body of the header cases so that only the header
    // is wrong.
    const std::vector<uint8_t> empty = BagBytes(1, 0);
    // A complete bag followed by one stray byte.
    std::vector<uint8_t> trailing = empty;
    trailing.push_back(0);
    // Five bytes fall short of the 12-byte header. The header cases change one field each, and "N
    // beyond the end" claims 11 bytes over a 10-byte body. The rest wrap a damaged bag in a
    // correct header.
    const struct {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"5 bytes", {0x11, 0x20, 1, 0, 4}},
        {"type 0x0011", FileOf(0x0011, 1, 10, empty)},
        {"2 dimensions", FileOf(0x2011, 2, 10, empty)},
        {"N beyond the end", FileOf(0x2011, 1, 11, empty)},
        {"random contents", FileOf({0x9E, 0x41, 0x07, 0xC3, 0x5A, 0x00, 0xFF, 0x12})},
        {"bag version 3", FileOf(BagBytes(3, 0))},
        {"bytes after the last entry", FileOf(trailing)},
        {"a name that is not UTF-8",
         FileOf(BagBytes(1, 1, [](auto& out) { EmptyEntry(out, "INT_\xC3"); }))},
        {"a count beyond the entries", FileOf(CountedBag(int16_t{40}))},
        {"a negative count", FileOf(CountedBag(int16_t{-32768}))},
        {"a count that is no number", FileOf(CountedBag("many"))},
        {"a name stored twice", FileOf(BagBytes(1, 2,
                                                [](auto& out) {
                                                    // The two names differ only in letter case, and the
                                                    // case expects the file to be refused, so they count
                                                    // as the same name.
                                                    EmptyEntry(out, "INT_ControlCount");
                                                    EmptyEntry(out, "int_controlcount");
                                                }))},
    };
    // Each case must give exactly one event ending in 458 with the show-box flag True, one box
    // ending in 458, and no controls on the designer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.file);
        Events();
        EXPECT_FALSE(Designer().LoadLayout(path));
        EXPECT_THAT(Events(), ElementsAre(testing::EndsWith(", 458, True)")));
        EXPECT_THAT(LastBoxText(), testing::EndsWith(" : 458"));
        EXPECT_TRUE(Designer().ContainedControls().empty());
    }
    // One box per case in total, so no case raised a second report that the event check could
    // miss.
    const size_t boxes = forms::MessageBoxResponder().Log().size();
    EXPECT_EQ(boxes, std::size(cases));

    // A missing file is reported as 53 instead, and the failed load must not create it.
    std::filesystem::remove(path);
    EXPECT_FALSE(Designer().LoadLayout(path));
    EXPECT_THAT(Events(), ElementsAre(testing::EndsWith(", 53, True)")));
    EXPECT_THAT(LastBoxText(), testing::EndsWith(" : 53"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A file that cannot be opened for writing is reported once and nothing is written.
TEST_F(LayoutTest, AFailedOpenForWritingIsReportedOnce) {
    const std::string folder = path + ".d";
    std::filesystem::create_directory(folder);
    // A path inside a folder that does not exist reports 76; the folder itself, opened as a file,
    // reports 75.
    const struct {
        std::string target;
        int32_t error;
    } cases[] = {{folder + "/missing/layout.ksf", 76}, {folder, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Events();
        EXPECT_FALSE(Designer().SaveLayout(c.target));
        EXPECT_THAT(DisplayErrors(),
                    ElementsAre(testing::EndsWith(", " + std::to_string(c.error) + ", True)")));
        EXPECT_THAT(LastBoxText(), testing::EndsWith(" : " + std::to_string(c.error)));
    }
    // The failed save must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
    std::filesystem::remove_all(folder);
}

// With the clock fixed, the file is the header and the root bag and nothing else, and a round
// trip writes the same bytes again.
TEST_F(LayoutTest, TheFileIsExactlyTheHeaderAndTheBag) {
    // A fixed date base makes INT_TimeStamp the same on every save, so byte comparisons hold.
    constexpr double kStamp = 45678.25;
    base::Clock::SetDateTimeBase(kStamp);
    // The host writes a Caption into the form's bag, which the file stores under the CUS_ prefix.
    OnEvent([](ole::DISPID id, std::span<ole::Variant> args) {
        if (id != ZORudeRuduvozu::EvSaveFormData)
            return;
        std::array<ole::Variant, 2> write{ole::Variant(std::string("Caption")),
                                          ole::Variant(std::string("Form1"))};
        ole::CallMethod(args[0].Deref(), "WriteProperty", write);
    });
    EXPECT_TRUE(Designer().SaveLayout(path));
    const std::vector<uint8_t> file = ReadFile();
    ASSERT_GE(file.size(), 12U);
    // The first four bytes match what FileOf writes for type 0x2011 and one dimension, and bytes 8
    // to 11 are zero.
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 4),
              (std::vector<uint8_t>{0x11, 0x20, 0x01, 0x00}));
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 8, file.begin() + 12),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    // Bytes 4 to 7 are the element count, read little-endian; for bytes 30 01 00 00 the count is
    // 304, and the file must be 316 bytes.
    const uint32_t n = file[4] | (file[5] << 8) | (file[6] << 16) | (uint32_t{file[7]} << 24);
    EXPECT_EQ(file.size(), 12 + n);
    const auto root = SavedRoot();
    std::vector<std::string> keys;
    for (const auto& [name, value] : root->Entries().Entries())
        keys.push_back(name + "=" + ole::CStr(value) + ":" + std::to_string(value.Type()));
    // Root entries in this order: version 1 and count 0 as type 2, the stamp as type 7, and the
    // host caption as type 8. These are the variant type codes of a 16-bit integer, a date and a
    // string.
    EXPECT_THAT(keys,
                ElementsAre("INT_FormDesignerVersion=1:2", "INT_ControlCount=0:2",
                            "INT_TimeStamp=" + ole::CStr(ole::Variant::FromDate(kStamp)) + ":7",
                            "CUS_Caption=Form1:8"));

    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    Add("VB.CommandButton", "Command1", {240, 480, 1440, 780}, frame);
    AddLine("Line1", {300, 2700, 1500, 2700});
    EXPECT_TRUE(Designer().SaveLayout(path));
    const std::vector<uint8_t> saved = ReadFile();
    RemoveAll();
    // After reloading into an empty designer, a second save must reproduce the earlier bytes
    // exactly; the same handler still writes the same Caption.
    EXPECT_TRUE(Designer().LoadLayout(path));
    EXPECT_TRUE(Designer().SaveLayout(path));
    EXPECT_EQ(ReadFile(), saved);
}

// The whole image is written over the old file: a shorter layout leaves no tail behind.
TEST_F(LayoutTest, SavingOverALongerFileLeavesNoTail) {
    Add("VB.CommandButton", "Command1", {240, 480, 1440, 780});
    Add("VB.CommandButton", "Command2", {240, 900, 1440, 1200});
    EXPECT_TRUE(Designer().SaveLayout(path));
    const size_t longer = ReadFile().size();
    RemoveAll();
    // The designer is empty now, so this image is shorter than the file already there.
    EXPECT_TRUE(Designer().SaveLayout(path));
    const std::vector<uint8_t> file = ReadFile();
    EXPECT_LT(file.size(), longer);
    // The file is exactly the 12-byte header plus the payload, with no bytes left over from the
    // longer file.
    EXPECT_EQ(file.size(), 12 + ole::LayoutFile::Read(path).AsBytes().size());
}

// A count past what the file stores is refused whole, on the designer or in a container: one
// report of 6 and the file already there is left as it was. The limit is lowered so that a few
// controls reach it; at the limit the layout still saves.
TEST_F(LayoutTest, MoreControlsThanTheFileCountsAreRefused) {
    // Of returns a count at the limit as 32767, the largest signed 16-bit value, and raises
    // ERR_OVERFLOW one past it.
    EXPECT_EQ(StoredCount::Of(StoredCount::kLimit), 32767);
    EXPECT_EQ(testsupport::ErrorOf([] { StoredCount::Of(StoredCount::kLimit + 1); }),
              ole::ERR_OVERFLOW);

    // With the limit at 2, Frame1's two children and the two top-level controls, Frame1 and
    // Command0, sit exactly at it, so this save succeeds.
    const StoredCount::TestLimit limit(2);
    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    Add("VB.CommandButton", "Command1", {240, 480, 1440, 780}, frame);
    Add("VB.CommandButton", "Command2", {240, 900, 1440, 1200}, frame);
    Add("VB.CommandButton", "Command0", {240, 2700, 1440, 3000});
    EXPECT_TRUE(Designer().SaveLayout(path));
    const std::vector<uint8_t> atLimit = ReadFile();

    // An empty container puts the extra button on the designer itself.
    const struct {
        const char* what;
        ole::Ptr<ole::Object> container;
    } cases[] = {{"a third child", frame}, {"a third control on the designer", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto extra = Add("VB.CommandButton", "Command3", {240, 1320, 1440, 1620}, c.container);
        Events();
        EXPECT_FALSE(Designer().SaveLayout(path));
        EXPECT_THAT(DisplayErrors(), ElementsAre("DisplayError(Overflow, 6, True)"));
        EXPECT_EQ(LastBoxText(), "Layoutdesk : Overflow : 6");
        // The refused save leaves the previous file as it was, byte for byte.
        EXPECT_EQ(ReadFile(), atLimit);
        // Removing the extra button brings the count back to the limit for the next case.
        GetForm().RemoveAdded(extra);
    }
}

// Nesting deeper than a load reads back is refused the same way, so no save loses a subtree.
TEST_F(LayoutTest, NestingDeeperThanALoadReadsIsNotSaved) {
    ole::Ptr<ole::Object> container;
    // Sixty-five frames, each inside the one before, starting on the designer.
    for (int level = 1; level <= 65; ++level)
        container = Add("VB.Frame", "Frame" + std::to_string(level), {15, 15, 600, 600}, container);
    Events();
    EXPECT_FALSE(Designer().SaveLayout(path));
    EXPECT_THAT(DisplayErrors(), ElementsAre("DisplayError(Overflow, 6, True)"));
    // SetUp removed the path, so any file here would mean something was written.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Array elements keep their index; other controls hand -1 to the host.
TEST_F(LayoutTest, ArrayElementsStoreTheirIndex) {
    // Adds a Label as element 3 of the array lblRow on the designer.
    GetForm().AddArrayElement(forms::Label::Create(), "lblRow", 3, DesignerExtender(),
                              {20, 20, 60, 30});
    Add("VB.CommandButton", "Command1", {240, 900, 1440, 1200});
    EXPECT_TRUE(Designer().SaveLayout(path));
    const auto root = SavedRoot();
    const auto first = ole::PropertyBag::FromBytes(
        root->ReadProperty("INT_ControlInfo_1_1", ole::Variant::Missing()).AsBytes());
    const auto second = ole::PropertyBag::FromBytes(
        root->ReadProperty("INT_ControlInfo_1_2", ole::Variant::Missing()).AsBytes());
    // The index is stored as a 16-bit integer.
    EXPECT_EQ(first->ReadProperty("INT_ControlIndex", ole::Variant::Missing()).Type(), ole::VT_I2);
    EXPECT_EQ(first->ReadProperty("INT_ControlIndex", ole::Variant::Missing()).AsI2(), 3);
    EXPECT_TRUE(first->ReadProperty("INT_IsIndexed", ole::Variant::Missing()).AsBool());
    // A control outside an array stores no index key, and its IsIndexed reads false.
    EXPECT_EQ(second->Entries().Find("INT_ControlIndex"), nullptr);
    EXPECT_FALSE(second->ReadProperty("INT_IsIndexed", ole::Variant::Missing()).AsBool());

    GetForm().Remove("lblRow");
    RemoveAll();
    Events();
    EXPECT_TRUE(Designer().LoadLayout(path));
    std::vector<std::string> created;
    for (const std::string& event : Events())
        if (event.starts_with("CreateControl"))
            created.push_back(event);
    // The fourth CreateControl argument is the stored index, 3, or -1 for a control that has none.
    EXPECT_THAT(created, ElementsAre("CreateControl(VB.Label, lblRow, Designer1, 3, Nothing)",
                                     "CreateControl(VB.CommandButton, Command1, Designer1, -1, "
                                     "Nothing)"));
}

// A frame whose type cannot be made is reported once and goes with its children; the next
// control still loads.
TEST_F(LayoutTest, AnUncreatableContainerIsSkippedWithItsChildren) {
    WriteFrameThenButton("VB.NoSuchFrame");
    Events();
    EXPECT_FALSE(Designer().LoadLayout(path));
    // The frame's CreateControl is followed by one report and by no events for Command1 or
    // Command2; Command3 is then created and loaded.
    EXPECT_THAT(EventNames(), ElementsAre("LoadFormData", "CreateControl", "DisplayError",
                                          "CreateControl", "LoadControlData"));
    EXPECT_EQ(
        LastBoxText(),
        "Layoutdesk : Invalid class string: no class is registered as \"VB.NoSuchFrame\" : 711");
    EXPECT_FALSE(GetForm().FindControl("Command1"));
    EXPECT_FALSE(GetForm().FindControl("Command2"));
    EXPECT_TRUE(GetForm().FindControl("Command3"));
}

// An entry that is no bag, a bag cut short, or a child count beyond the entries is reported for
// that control alone; a host that clears bShowMsgBox gets no box and the load goes on.
TEST_F(LayoutTest, OneBadControlIsReportedAndTheRestLoads) {
    const auto button = [](const std::string& name) {
        return Stored{"VB.CommandButton", name, false, {}};
    };
    // A valid bag for Command1 with its last three bytes dropped, so reading it runs out of data.
    std::vector<uint8_t> cut = ContentsOf(button("Command1"), 1, 1).AsBytes();
    cut.resize(cut.size() - 3);
    const auto root = CPropertyBag::Create();
    const auto put = [&](const std::string& key, ole::Variant value) {
        root->WriteProperty(key, value, ole::Variant::Missing());
    };
    const auto frame = CPropertyBag::Create();
    frame->WriteProperty("IsContainer", ole::Variant(true), ole::Variant::Missing());
    frame->WriteProperty("ControlType", ole::Variant(std::string("VB.Frame")),
                         ole::Variant::Missing());
    frame->WriteProperty("ControlName", ole::Variant(std::string("Frame1")),
                         ole::Variant::Missing());
    // Frame1 claims 1000 children under its own key, ControlInfo_1_3_ChildCount, but no child
    // entries are stored.
    frame->WriteProperty("ControlInfo_1_3_ChildCount", ole::Variant(int16_t{1000}),
                         ole::Variant::Missing());
    put("ControlCount", ole::Variant(int16_t{4}));
    put("ControlInfo_1_1", ole::Variant::FromBytes(cut));
    // A 32-bit integer stands where a bag is expected.
    put("ControlInfo_1_2", ole::Variant(int32_t{7}));
    put("ControlInfo_1_3", frame->Contents());
    put("ControlInfo_1_4", ContentsOf(button("Command4"), 1, 4));
    ole::LayoutFile::Write(path, root->Contents());
    // args[2] is the show-box flag; setting it False keeps the report in the event but shows no
    // box.
    OnEvent([](ole::DISPID id, std::span<ole::Variant> args) {
        if (id == ZORudeRuduvozu::EvDisplayError)
            args[2].Deref() = ole::Variant(false);
    });
    const size_t boxes = forms::MessageBoxResponder().Log().size();
    Events();
    EXPECT_FALSE(Designer().LoadLayout(path));
    // Entries 1 and 2 are each reported, Frame1 is created and loaded, its child count is reported
    // once, and Command4 loads last. The log shows True because it records the flag as passed in,
    // before the handler clears it.
    EXPECT_THAT(Events(),
                ElementsAre("LoadFormData(Object)", testing::EndsWith(", 458, True)"),
                            testing::EndsWith(", 458, True)"),
                            "CreateControl(VB.Frame, Frame1, Designer1, -1, Nothing)",
                            "LoadControlData(Frame1, Object)", testing::EndsWith(", 458, True)"),
                            "CreateControl(VB.CommandButton, Command4, Designer1, -1, "
                            "Nothing)",
                            "LoadControlData(Command4, Object)"));
    // No box was added by any of the three reports.
    EXPECT_EQ(forms::MessageBoxResponder().Log().size(), boxes);
    EXPECT_FALSE(GetForm().FindControl("Command1"));
    EXPECT_TRUE(GetForm().FindControl("Command4"));
}

// A designer key holding a value of the wrong type is no file the designer wrote: the control's
// entry is reported once as corrupt and skipped, and the rest loads.
TEST_F(LayoutTest, AWronglyTypedValueMakesTheEntryCorrupt) {
    const struct {
        const char* key;
        ole::Variant value;
    } cases[] = {
        {"IsIndexed", ole::Variant(std::string("maybe"))},
        {"Top", ole::Variant(1e300)},
        {"Visible", ole::Variant(std::string("abc"))},
        {"ControlIndex", ole::Variant(int32_t{100000})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        RemoveAll();
        const auto bad = CPropertyBag::Create();
        const auto put = [&](const std::string& key, ole::Variant value) {
            bad->WriteProperty(key, value, ole::Variant::Missing());
        };
        // A valid indexed button entry; the case's key is then written with a value of the wrong
        // type.
        put("IsIndexed", ole::Variant(true));
        put("ControlIndex", ole::Variant(int16_t{1}));
        put("ControlType", ole::Variant(std::string("VB.CommandButton")));
        put("ControlName", ole::Variant(std::string("Command1")));
        // The bad values are a string for a flag, 1e300 for a position, and 100000 for an index,
        // which does not fit in 16 bits.
        put(c.key, c.value);
        const auto root = CPropertyBag::Create();
        root->WriteProperty("ControlCount", ole::Variant(int16_t{2}), ole::Variant::Missing());
        root->WriteProperty("ControlInfo_1_1", bad->Contents(), ole::Variant::Missing());
        root->WriteProperty("ControlInfo_1_2",
                            ContentsOf({"VB.CommandButton", "Command2", false, {}}, 1, 2),
                            ole::Variant::Missing());
        ole::LayoutFile::Write(path, root->Contents());
        Events();
        EXPECT_FALSE(Designer().LoadLayout(path));
        // Command1 gets one 458 report and no CreateControl, and Command2 is then created and
        // loaded.
        EXPECT_THAT(Events(), ElementsAre("LoadFormData(Object)", testing::EndsWith(", 458, True)"),
                                          testing::StartsWith("CreateControl(VB.CommandButton, "
                                                              "Command2"),
                                          "LoadControlData(Command2, Object)"));
        EXPECT_THAT(LastBoxText(), testing::EndsWith(" : 458"));
        EXPECT_FALSE(GetForm().FindControl("Command1"));
    }
}

// A Line keeps its ends and no rectangle; a control the host makes itself is not added again.
TEST_F(LayoutTest, LinesKeepTheirEndsAndHostMadeControlsAreTheirOwn) {
    AddLine("Line1", {300, 2700, 1500, 2100});
    EXPECT_TRUE(Designer().SaveLayout(path));
    const auto line = ole::PropertyBag::FromBytes(
        SavedRoot()->ReadProperty("INT_ControlInfo_1_1", ole::Variant::Missing()).AsBytes());
    std::vector<std::string> keys;
    for (const auto& [name, value] : line->Entries().Entries())
        keys.push_back(name);
    // A line stores its two ends and its visibility and no other keys, so it has no rectangle.
    EXPECT_THAT(keys, ElementsAre("INT_IsIndexed", "INT_IsContainer", "INT_ControlType",
                                  "INT_ControlName", "INT_X1", "INT_Y1", "INT_X2", "INT_Y2",
                                  "INT_Visible"));

    RemoveAll();
    // The host makes each control on the form itself and returns it through args[4], and the
    // designer uses that control instead of making its own.
    OnEvent([&](ole::DISPID id, std::span<ole::Variant> args) {
        if (id != ZORudeRuduvozu::EvCreateControl)
            return;
        auto made = GetForm().Add(ole::CStr(args[0].Deref()), ole::CStr(args[1].Deref()),
                                  args[2].Deref().AsObject());
        args[4].Deref() = ole::Variant(ole::Ptr<ole::Object>(made));
    });
    EXPECT_TRUE(Designer().LoadLayout(path));
    // Only one control exists, so the designer did not add a second Line1.
    EXPECT_EQ(Designer().ContainedControls().size(), 1U);
    EXPECT_EQ(ole::CStr(ReadMember(GetForm().FindControl("Line1"), "Y2")), "2100");
}

// Host handlers may remove what is being saved, or the designer itself while it loads.
TEST_F(LayoutTest, HandlersRemovingControlsOrTheDesignerEndQuietly) {
    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    Add("VB.CommandButton", "Command1", {240, 480, 1440, 780}, frame);
    Add("VB.CommandButton", "Command2", {240, 900, 1440, 1200}, frame);
    Add("VB.CommandButton", "Command3", {300, 2700, 1500, 3000});
    OnEvent([&](ole::DISPID id, std::span<ole::Variant> args) {
        // Removes Frame1 while its child Command1 is being saved; the FindControl check makes this
        // happen only once.
        if (id == ZORudeRuduvozu::EvSaveControlData && GetForm().FindControl("Frame1") &&
            ole::CStr(ole::GetProperty(args[0].Deref(), "Name")) == "Command1")
            GetForm().RemoveAdded(frame);
    });
    Designer().SaveLayout(path);
    // The second top-level entry is Command3, so the save went on past the removed frame.
    const auto saved = ole::PropertyBag::FromBytes(
        SavedRoot()->ReadProperty("INT_ControlInfo_1_2", ole::Variant::Missing()).AsBytes());
    EXPECT_EQ(ole::CStr(saved->ReadProperty("INT_ControlName", ole::Variant::Missing())),
              "Command3");

    // Taking the designer off its form ends a load there, without a report for each control left.
    RemoveAll();
    // Removes the designer during the first control data load; later calls find no Designer1 and
    // do nothing.
    OnEvent([&](ole::DISPID id, std::span<ole::Variant>) {
        if (id == ZORudeRuduvozu::EvLoadControlData && GetForm().FindControl("Designer1"))
            GetForm().Remove("Designer1");
    });
    Events();
    EXPECT_FALSE(Designer().LoadLayout(path));
    EXPECT_FALSE(GetForm().FindControl("Designer1"));
    EXPECT_FALSE(GetForm().FindControl("Command3"));
    // No report is made for the controls the load never reached.
    EXPECT_THAT(DisplayErrors(), testing::IsEmpty());
}

// A container the host removes as soon as it is loaded goes with its children, without a report
// for each; the controls after it still load.
TEST_F(LayoutTest, AContainerRemovedOnLoadTakesItsChildrenWithIt) {
    WriteFrameThenButton("VB.Frame");
    // Frame1 is removed during its own LoadControlData.
    OnEvent([&](ole::DISPID id, std::span<ole::Variant>) {
        if (id == ZORudeRuduvozu::EvLoadControlData && GetForm().FindControl("Frame1"))
            GetForm().Remove("Frame1");
    });
    Events();
    // The load still succeeds, because dropping the removed frame's children is not counted as an
    // error.
    EXPECT_TRUE(Designer().LoadLayout(path));
    // Frame1's create and load, then Command3's; Frame1's children get no events.
    EXPECT_THAT(EventNames(), ElementsAre("LoadFormData", "CreateControl", "LoadControlData",
                                          "CreateControl", "LoadControlData"));
    EXPECT_TRUE(GetForm().FindControl("Command3"));
}

// A save the host ends by taking the designer off its form writes nothing and reports nothing
// for the controls it could no longer reach.
TEST_F(LayoutTest, ASaveWhoseDesignerGoesWritesNothing) {
    Add("VB.CommandButton", "Command1", {300, 300, 1500, 600});
    Add("VB.CommandButton", "Command2", {300, 900, 1500, 1200});
    // A baseline file that the aborted save below must leave untouched.
    EXPECT_TRUE(Designer().SaveLayout(path));
    const std::vector<uint8_t> before = ReadFile();
    OnEvent([&](ole::DISPID id, std::span<ole::Variant>) {
        if (id == ZORudeRuduvozu::EvSaveControlData && GetForm().FindControl("Designer1"))
            GetForm().Remove("Designer1");
    });
    Events();
    EXPECT_FALSE(Designer().SaveLayout(path));
    EXPECT_THAT(DisplayErrors(), testing::IsEmpty());
    // The save that lost its designer left the earlier file byte for byte.
    EXPECT_EQ(ReadFile(), before);
}

// A handler that saves from inside a load does not hide what the load reported before it.
TEST_F(LayoutTest, ASaveInsideALoadKeepsTheLoadsReports) {
    // The first control's type cannot be created, so the load has a report before Command2's data
    // is loaded.
    WriteLayout(
        {{"VB.NoSuchButton", "Command1", false, {}}, {"VB.CommandButton", "Command2", false, {}}});
    const std::string other = path + ".other";
    bool saved = false;
    OnEvent([&](ole::DISPID id, std::span<ole::Variant>) {
        // Saves to another path from inside the load's handler.
        if (id == ZORudeRuduvozu::EvLoadControlData)
            saved = Designer().SaveLayout(other);
    });
    // The load still returns false after the inner save succeeded.
    EXPECT_FALSE(Designer().LoadLayout(path));
    EXPECT_TRUE(saved);
    std::filesystem::remove(other);
}

// Automation errors show their offset in the box; the event still gets the full number.
TEST_F(LayoutTest, TheBoxShowsAnAutomationErrorByItsOffset) {
    // An object whose every name resolves to id 1 and whose every call throws code 0x800407D4 with
    // text "Refused" from source "Host".
    class Refusing final : public ole::Object {
    public:
        static const ole::ClassInfo& Info() {
            static const ole::ClassInfo info = ole::ClassBuilder<Refusing>("Refusing").Build();
            return info;
        }
        const ole::ClassInfo& GetClassInfo() const override { return Info(); }
        ole::DISPID GetIDsOfNames(std::string_view) const override { return 1; }
        bool HasMember(ole::DISPID) const override { return true; }
        ole::Variant Invoke(ole::DISPID, uint16_t, std::span<ole::Variant>) override {
            throw ole::Error(static_cast<int32_t>(0x800407D4), "Refused", "Host");
        }
    };
    WriteLayout({{"VB.CommandButton", "Command1", false, {}}});
    OnEvent([](ole::DISPID id, std::span<ole::Variant> args) {
        // Handed back as the host-made control, so the designer's later calls on it fail.
        if (id == ZORudeRuduvozu::EvCreateControl)
            args[4].Deref() = ole::Variant(ole::Ptr<ole::Object>(ole::MakeObject<Refusing>()));
    });
    Events();
    EXPECT_FALSE(Designer().LoadLayout(path));
    // Events carry the full code as a signed 32-bit value, -2147219500, while the box shows only
    // its low word, 0x07D4, which is 2004.
    EXPECT_THAT(DisplayErrors(), testing::Each(testing::EndsWith(", -2147219500, True)")));
    EXPECT_EQ(LastBoxText(), "Host : Refused : 2004");
    // The refusing object is not a form control, so no Command1 appears on the form.
    EXPECT_FALSE(GetForm().FindControl("Command1"));
}

// A stored chain of 100 nested frames loads only its first 64 levels and gives a single report.
TEST_F(LayoutTest, NestingDeeperThanSixtyFourLevelsIsCutOffOnce) {
    // The chain is built from the innermost frame, Frame100, outward to Frame1.
    Stored chain{"VB.Frame", "Frame100", true, {}};
    for (int level = 99; level >= 1; --level)
        chain = Stored{"VB.Frame", "Frame" + std::to_string(level), true, {chain}};
    WriteLayout({chain});
    Events();
    EXPECT_FALSE(Designer().LoadLayout(path));
    EXPECT_TRUE(GetForm().FindControl("Frame64"));
    EXPECT_FALSE(GetForm().FindControl("Frame65"));
    // One 458 report covers the whole cut, not one for each dropped frame.
    EXPECT_THAT(DisplayErrors(), ElementsAre(testing::HasSubstr(", 458, ")));
}

} // namespace
} // namespace layoutdesk::test
