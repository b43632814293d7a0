/*
 * Checks how ControlLibraries turns a ProgID into an object. A class registered through a
 * LibraryServer inside the executable is created without loading any file. Otherwise the part
 * before the dot names a shared object, libName.so, which is loaded, registers its classes, and is
 * freed by FreeUnused once none of its objects are alive. Gauge and StaticServer supply the class
 * inside the executable. The Loadprobe tests need libLoadprobe.so, skip when it cannot be loaded,
 * and end by freeing it. The error tests check that each failure text names the ProgID and where
 * the library was looked for.
 */
#include "RuntimeFixture.h"
#include "testsupport/ErrorOf.h"

#include "platform/forms/app/App.h"
#include "platform/forms/host/Extender.h"
#include "platform/forms/library/ControlLibraries.h"
#include "platform/forms/test/TestHost.h"
#include "platform/ole/dispatch/ClassBuilder.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/object/TypeName.h"
#include "platform/ole/registry/ClassRegistry.h"
#include "platform/ole/registry/LibraryServer.h"
#include "platform/win/kernel/Modules.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace runtimetest;
using forms::ControlLibraries;
using testing::EndsWith;
using testing::StartsWith;
using testsupport::ErrorOf;
using testsupport::ErrorTextOf;

namespace {

// A class linked into the executable and registered statically, as a program may do with a
// library it links.
class Gauge : public ole::Object {
public:
    // A fixed value, so the late-bound read of Level can be compared with a known number.
    int32_t Level() const { return 4; }
    static const ole::ClassInfo& Info() {
        // The function-local static builds the description once, on the first call. The chain
        // names the class, its library and its class id, and exposes Level as a property get with
        // member id 1.
        static const ole::ClassInfo info = ole::ClassBuilder<Gauge>("Gauge")
                                               .Library("Staticlib")
                                               .ClassId("{0B6E2F71-3A5C-4D8E-9F10-A2B3C4D5E6F7}")
                                               .Get("Level", 1, &Gauge::Level)
                                               .Build();
        return info;
    }
    // Every Gauge returns the one shared static description.
    const ole::ClassInfo& GetClassInfo() const override { return Info(); }
};

// One server for "Staticlib" per process. The static bool's initializer runs once, so calls from
// several tests never add Gauge twice.
ole::LibraryServer& StaticServer() {
    static ole::LibraryServer server(
        "Staticlib", ole::Guid::FromString("{0B6E2F71-3A5C-4D8E-9F10-A2B3C4D5E6F0}"));
    static const bool added = [] {
        // The factory makes a new Gauge for each creation by the ProgID "Staticlib.Gauge" and
        // returns it as a plain ole::Object pointer.
        server.AddClass(
            "Staticlib.Gauge", [] { return ole::Ptr<ole::Object>(ole::MakeObject<Gauge>()); },
            Gauge::Info());
        return true;
    }();
    (void)added;
    return server;
}

// The empty subclass only gives these tests their own suite name over RuntimeTest.
class LibraryLoadingTest : public RuntimeTest {};

TEST_F(LibraryLoadingTest, StaticallyRegisteredClassesAreCreatedWithoutLoadingAnything) {
    // Registration makes the ProgID resolvable with no file. It is undone before the failure
    // checks below, which need no registration to exist.
    StaticServer().RegisterServer();
    // The count is taken first, so that unchanged afterwards it shows that creating the object
    // loaded nothing.
    const size_t loaded = ControlLibraries::LoadedCount();
    // "STATICLIB.gauge" still finds "Staticlib.Gauge", so ProgID matching ignores case.
    ole::Ptr<ole::Object> gauge = ControlLibraries::CreateObject("STATICLIB.gauge");
    EXPECT_EQ(ole::TypeName(gauge.Get()), "Gauge");
    EXPECT_EQ(ole::GetProperty(ole::Variant(gauge), "Level").AsI4(), 4);
    EXPECT_EQ(ControlLibraries::LoadedCount(), loaded);
    // While gauge is alive the server answers S_FALSE; once Reset drops the last reference it
    // answers S_OK, so the server tracks its live objects.
    EXPECT_EQ(StaticServer().CanUnloadNow(), ole::S_FALSE);
    gauge.Reset();
    EXPECT_EQ(StaticServer().CanUnloadNow(), ole::S_OK);
    // Unregistering keeps the process-wide server from affecting the checks below and later tests.
    StaticServer().UnregisterServer();

    // Without a registration and without a library there is nothing to create.
    EXPECT_EQ(ErrorOf([] { ControlLibraries::CreateObject("Staticlib.Gauge"); }), 711);
    // A name with a folder in it is refused with the same 711 as a missing class.
    EXPECT_EQ(ErrorOf([] { ControlLibraries::Load("../escape"); }), 711);
    EXPECT_FALSE(ControlLibraries::IsLoaded("Staticlib"));
    // LibraryNameOf returns the text before the dot, or an empty string when there is no dot.
    EXPECT_EQ(forms::LibraryNameOf("Rowbox.KSListBox"), "Rowbox");
    EXPECT_EQ(forms::LibraryNameOf("Rowbox"), "");
}

// Each failure names what was asked for and where it was looked for.
TEST_F(LibraryLoadingTest, FailuresToCreateNameTheProgIdAndTheLibrary) {
    // With the server unregistered, the search is for the file libStaticlib.so. The text starts
    // with the first absolute folder searched and ends with the library search path.
    const std::string missing =
        ErrorTextOf([] { ControlLibraries::CreateObject("Staticlib.Gauge"); });
    EXPECT_THAT(missing, StartsWith("711 Invalid class string: no library \"Staticlib\" could be "
                                    "loaded (libStaticlib.so was looked for in /"));
    EXPECT_THAT(missing, EndsWith(" and on the library search path)"));
    // A name with no dot, or nothing after the dot, fails before any library is tried.
    EXPECT_EQ(ErrorTextOf([] { ControlLibraries::CreateObject("NoLibraryPart"); }),
              "711 Invalid class string: \"NoLibraryPart\" is not a ProgID (Library.Class)");
    EXPECT_EQ(ErrorTextOf([] { ControlLibraries::CreateObject("Trailing."); }),
              "711 Invalid class string: \"Trailing.\" is not a ProgID (Library.Class)");
    EXPECT_EQ(ErrorTextOf([] { ControlLibraries::Load("../escape"); }),
              "711 Invalid class string: no library \"../escape\" could be loaded (a library name "
              "is one word without a folder)");
    // "VB.NoSuchThing" gets the no-class message rather than the no-library one.
    EXPECT_EQ(ErrorTextOf([] { ControlLibraries::CreateObject("VB.NoSuchThing"); }),
              "711 Invalid class string: no class is registered as \"VB.NoSuchThing\"");

    // The library loads but makes no such class.
    char file[4096] = {};
    // Load returns the module handle, and GetModuleFileNameA turns it into the full path that the
    // expected message must quote.
    win::GetModuleFileNameA(ControlLibraries::Load("Loadprobe"), file, sizeof file);
    // The library loads but "Metre" is not among its classes, so the message names the loaded
    // file.
    EXPECT_EQ(ErrorTextOf([] { ControlLibraries::CreateObject("Loadprobe.Metre"); }),
              "711 Invalid class string: " + std::string(file) +
                  " registers no class \"Loadprobe.Metre\"");
}

// A file by the library's name that is no library is named as found, not as missing.
TEST_F(LibraryLoadingTest, ALibraryFileThatDoesNotLoadIsNamed) {
    char exe[4096] = {};
    // A null module handle gives the running executable's path; the fake library is written in
    // that executable's folder.
    win::GetModuleFileNameA({}, exe, sizeof exe);
    const std::filesystem::path file =
        std::filesystem::path(exe).parent_path() / "libNotalibrary.so";
    // Plain text under the library's file name gives a file that exists but cannot load as a
    // shared object.
    std::ofstream(file) << "not a shared object";
    const std::string text = ErrorTextOf([] { ControlLibraries::Load("Notalibrary"); });
    // The file is removed right after the load attempt, before any check runs.
    std::filesystem::remove(file);
    EXPECT_EQ(text, "711 Invalid class string: no library \"Notalibrary\" could be loaded (" +
                        file.string() + " was found but did not load)");
}

TEST_F(LibraryLoadingTest, ControlLibraryIsLoadedByProgIdAndStaysWhileItsObjectsLive) {
    // Loading by the upper-case name doubles as an availability check: any error text means the
    // library is absent. The successful load creates no object, so the FreeUnused below frees it.
    if (!ErrorTextOf([] { ControlLibraries::Load("LOADPROBE"); }).empty()) {
        GTEST_SKIP() << "libLoadprobe.so is not built in this tree";
    }
    // Found whatever the case of the name; its App is named as its file is.
    ASSERT_NE(forms::App::Find("Loadprobe"), nullptr);
    EXPECT_EQ(forms::App::Find("Loadprobe")->Title(), "Loadprobe");
    // Loaded and registered, but with no object alive it goes at once.
    EXPECT_NE(ole::ClassRegistry::Find("Loadprobe.Meter"), nullptr);
    // FreeUnused returns how many libraries it freed.
    EXPECT_EQ(ControlLibraries::FreeUnused(), 1u);
    ASSERT_FALSE(ControlLibraries::IsLoaded("Loadprobe"));
    // Taken with the library unloaded: the load below should add exactly one module, and the final
    // free should remove it.
    const size_t modulesBefore = win::detail::LoadedLibraryCount();

    ole::Ptr<ole::Object> control = ControlLibraries::CreateObject("Loadprobe.Meter");
    ASSERT_TRUE(control);
    EXPECT_TRUE(ControlLibraries::IsLoaded("loadprobe"));
    EXPECT_EQ(ole::TypeName(control.Get()), "Meter");
    // ClassIdOf answers with the ProgID the object was created by.
    EXPECT_EQ(ole::ClassIdOf(*control), "Loadprobe.Meter");
    const ole::ClassRegistration* registration = ole::ClassRegistry::Find("Loadprobe.Meter");
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->flags.control);

    // The library's App describes the loaded file, and the library's code sees the same App.
    char file[4096] = {};
    // Load on a library already loaded returns its handle; the module count below shows nothing
    // was loaded twice.
    win::GetModuleFileNameA(ControlLibraries::Load("Loadprobe"), file, sizeof file);
    const std::string folder = std::filesystem::path(file).parent_path().string();
    ASSERT_NE(forms::App::Find("Loadprobe"), nullptr);
    EXPECT_EQ(forms::App::Find("Loadprobe")->Path(), folder);
    // LibraryPath is read by the control's own code inside the library. Equal folders show that
    // both sides see one App.
    EXPECT_EQ(ole::GetProperty(ole::Variant(control), "LibraryPath").AsString(), folder);

    // A second object comes from the loaded library; nothing is loaded twice.
    ole::Ptr<ole::Object> second = ControlLibraries::CreateObject("Loadprobe.Meter");
    EXPECT_EQ(win::detail::LoadedLibraryCount(), modulesBefore + 1);

    ole::LetProperty(ole::Variant(control), "Caption", ole::Variant(std::string("changed")));
    // A live object keeps the library loaded, so nothing is freed.
    EXPECT_EQ(ControlLibraries::FreeUnused(), 0u);
    EXPECT_TRUE(ControlLibraries::IsLoaded("Loadprobe"));
    EXPECT_EQ(ole::GetProperty(ole::Variant(control), "Caption").AsString(), "changed");
    second.Reset();
    // Still 0: control keeps the library alive after second is gone.
    EXPECT_EQ(ControlLibraries::FreeUnused(), 0u);

    control.Reset();
    // Releasing the last object lets FreeUnused free the library. Its class registration and its
    // module go with it.
    EXPECT_EQ(ControlLibraries::FreeUnused(), 1u);
    EXPECT_FALSE(ControlLibraries::IsLoaded("Loadprobe"));
    EXPECT_EQ(ole::ClassRegistry::Find("Loadprobe.Meter"), nullptr);
    EXPECT_EQ(win::detail::LoadedLibraryCount(), modulesBefore);

    // The next use loads it again.
    control = ControlLibraries::CreateObject("loadprobe.meter");
    // The new object starts with the caption "probe"; the "changed" caption belonged to the
    // released object.
    EXPECT_EQ(ole::GetProperty(ole::Variant(control), "Caption").AsString(), "probe");
    control.Reset();
    EXPECT_EQ(ControlLibraries::FreeUnused(), 1u);
}

TEST_F(LibraryLoadingTest, LoadedUserControlIsSitedOnAFormByItsProgId) {
    if (!ErrorTextOf([] { ControlLibraries::Load("Loadprobe"); }).empty()) {
        GTEST_SKIP() << "libLoadprobe.so is not built in this tree";
    }
    {
        // The block scope destroys host, meter and control before the final FreeUnused. Until then
        // they hold the library.
        forms::test::TestHost host;
        // Host creates the control by ProgID, names it "Meter1", gives it the rectangle, and
        // returns the extender that wraps it.
        const ole::Ptr<forms::Extender> meter =
            host.Host("Loadprobe.Meter", "Meter1", {10, 10, 110, 60});
        ASSERT_TRUE(meter);
        const ole::Variant control{ole::Ptr<ole::Object>(meter)};
        // Members the extender does not have reach the loaded control.
        EXPECT_EQ(ole::GetProperty(control, "Caption").AsString(), "probe");
        EXPECT_GE(ole::GetProperty(control, "Resizes").AsI4(), 1);
        // Name is answered by the extender, with the name given to Host.
        EXPECT_EQ(ole::GetProperty(control, "Name").AsString(), "Meter1");
        EXPECT_EQ(ControlLibraries::FreeUnused(), 0u);
        // Unload alone does not free the library, because meter and control still hold references
        // until the block ends.
        host.Unload();
    }
    // Only after the block has released every reference is the library freed and no longer loaded.
    EXPECT_EQ(ControlLibraries::FreeUnused(), 1u);
    EXPECT_FALSE(ControlLibraries::IsLoaded("Loadprobe"));
}

} // namespace
