/*
 * Checks the class registry and a library server through their public calls, on a platform the
 * CleanPlatform fixture keeps clean. Classes are registered with a ProgID, a class id, a factory
 * and class info, and are then created by name or by id. A library server hands out class
 * factories and reports through CanUnloadNow whether live objects or locks keep it loaded.
 * Registrations are process-wide, so each test starts from a clean platform, and one test checks
 * that a reset does not let them survive.
 */
#include "Showcase.h"
#include "testsupport/CleanPlatform.h"
#include "testsupport/ErrorOf.h"

#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/object/TypeName.h"
#include "platform/ole/registry/ClassFactory.h"
#include "platform/ole/registry/ClassRegistry.h"
#include "platform/ole/typeinfo/TypeInfoService.h"
#include "platform/ole/typeinfo/TypeLibraryRegistry.h"
#include "platform/win/test/TestApi.h"

#include <gtest/gtest.h>

using namespace ole;
using coretest::GizmosServer;
using coretest::Showcase;
using testsupport::ErrorOf;
using testsupport::ErrorTextOf;

namespace {

class RegistryTest : public testsupport::CleanPlatform {};

} // namespace

TEST_F(RegistryTest, ClassesAreCreatedByProgIdOrClassId) {
    const Guid clsid = Guid::FromString(coretest::kShowcaseClsid);
    RegisterClass(
        "Gizmos.Showcase", clsid, [] { return Ptr<Object>(Showcase::Create()); },
        &Showcase::Info());
    // ProgID lookup ignores case, as the mixed-case name here shows; an unknown or malformed class
    // string raises 711 either way.
    EXPECT_EQ(TypeName(ClassRegistry::Create("gizmos.SHOWCASE").Get()), "Showcase");
    EXPECT_TRUE(ClassRegistry::Create(clsid));
    // A braced string is parsed as a class id rather than a ProgID, so this literal must name the
    // class registered above.
    EXPECT_TRUE(ClassRegistry::Create("{7a41c2d0-6e3b-4f59-8c21-0d9e4b7a3f61}"));
    // The class id maps back to the ProgID as it was registered, not as it was asked for.
    EXPECT_EQ(ClassIdOf(*ClassRegistry::Create(clsid)), "Gizmos.Showcase");
    EXPECT_EQ(ErrorOf([] { ClassRegistry::Create("Gizmos.Nothing"); }), 711);
    EXPECT_EQ(ErrorOf([] { ClassRegistry::Create("{not a guid}"); }), 711);

    // Re-registering a ProgID replaces the earlier entry.
    ClassFlags notCreatable;
    notCreatable.creatable = false;
    // Registering under a differently cased ProgID still replaces the entry, since names compare
    // without case. With creatable off and no factory, creation raises 5 instead of 711.
    RegisterClass("GIZMOS.SHOWCASE", clsid, nullptr, &Showcase::Info(), notCreatable);
    EXPECT_EQ(ErrorOf([] { ClassRegistry::Create("Gizmos.Showcase"); }), 5);
    // Unregistering by class id also drops the ProgID mapping, so Find returns null.
    ClassRegistry::Unregister(clsid);
    EXPECT_EQ(ClassRegistry::Find("Gizmos.Showcase"), nullptr);
}

// A failure names the ProgID or class id asked for, so a mistyped one shows itself.
TEST_F(RegistryTest, AClassThatCannotBeMadeIsNamed) {
    EXPECT_EQ(ErrorTextOf([] { ClassRegistry::Create("Gizmos.Nothing"); }),
              "711 Invalid class string: no class is registered as \"Gizmos.Nothing\"");
    EXPECT_EQ(ErrorTextOf([] { ClassRegistry::Create("{not a guid}"); }),
              "711 Invalid class string: \"{not a guid}\" is not a class id");
    const Guid clsid = Guid::FromString(coretest::kShowcaseClsid);
    // An unregistered Guid is named by its ToString form, so the expected text is built from it
    // rather than written out.
    EXPECT_EQ(ErrorTextOf([&] { ClassRegistry::Create(clsid); }),
              "711 Invalid class string: no class is registered as " + clsid.ToString());
    ClassFlags notCreatable;
    notCreatable.creatable = false;
    RegisterClass("Gizmos.Showcase", clsid, nullptr, &Showcase::Info(), notCreatable);
    // The message quotes the ProgID in the spelling the caller used.
    EXPECT_EQ(ErrorTextOf([] { ClassRegistry::Create("gizmos.showcase"); }),
              "5 Invalid procedure call or argument: \"gizmos.showcase\" cannot be created");
}

TEST_F(RegistryTest, APlatformResetForgetsRegisteredClassesAndRestoresTheBuiltIns) {
    RegisterClass(
        "Gizmos.Showcase", Guid::FromString(coretest::kShowcaseClsid),
        [] { return Ptr<Object>(Showcase::Create()); }, &Showcase::Info());
    const Guid service = Guid::FromString(CLSID_TypeInfoService);
    // The built-in service is removed first, so finding it afterwards shows that the reset put it
    // back.
    ClassRegistry::Unregister(service);
    win::test::resetPlatform();
    EXPECT_EQ(ClassRegistry::Find("Gizmos.Showcase"), nullptr);
    EXPECT_NE(ClassRegistry::Find(service), nullptr);
}

TEST_F(RegistryTest, LibraryExportsServeFactoriesAndCountLiveObjects) {
    LibraryServer& server = GizmosServer();
    const Guid clsid = Guid::FromString(coretest::kShowcaseClsid);
    Ptr<Object> factory;
    // An unknown class id fails before the interface asked for is considered.
    EXPECT_EQ(server.GetClassObject(Guid::FromString("{00000000-0000-0000-0000-00000000000A}"),
                                    IID_IClassFactory, factory),
              CLASS_E_CLASSNOTAVAILABLE);
    // A known class asked for its own interface instead of IClassFactory gets E_NOINTERFACE,
    // because GetClassObject only hands out factories.
    EXPECT_EQ(server.GetClassObject(clsid, Showcase::Info().InterfaceId(), factory), E_NOINTERFACE);
    ASSERT_EQ(server.GetClassObject(clsid, IID_IClassFactory, factory), S_OK);
    // Holding the factory alone does not keep the server loaded; only live objects and locks do.
    EXPECT_EQ(server.CanUnloadNow(), S_OK);

    Variant instance = CallMethod(Variant(factory), "CreateInstance");
    EXPECT_EQ(TypeName(instance), "Showcase");
    EXPECT_EQ(server.LiveObjectCount(), 1u);
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);
    // Assigning an empty Variant releases the only reference, bringing the live count back to
    // zero.
    instance = Variant();
    EXPECT_EQ(server.CanUnloadNow(), S_OK);

    // Locks are counted apart from objects, so one lock reads S_FALSE and its matching unlock
    // reads S_OK.
    PtrCast<ClassFactory>(factory)->LockServer(true);
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);
    PtrCast<ClassFactory>(factory)->LockServer(false);
    EXPECT_EQ(server.CanUnloadNow(), S_OK);
    factory.Reset();

    // Registration publishes the classes and the type library; unregistration withdraws both.
    EXPECT_EQ(server.RegisterServer(), S_OK);
    // Objects made through the class registry after RegisterServer count as live objects of this
    // server too.
    Ptr<Object> created = ClassRegistry::Create("Gizmos.Showcase");
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);
    EXPECT_TRUE(TypeLibraryRegistry::FindByName("gizmos"));
    // Released before unregistering, so that the final CanUnloadNow sees no live object.
    created.Reset();
    EXPECT_EQ(server.UnregisterServer(), S_OK);
    // Type library names compare without case, as the lookups with gizmos and Gizmos show.
    EXPECT_FALSE(TypeLibraryRegistry::FindByName("Gizmos"));
    EXPECT_EQ(ErrorOf([] { ClassRegistry::Create("Gizmos.Showcase"); }), 711);
    EXPECT_EQ(server.CanUnloadNow(), S_OK);
}
