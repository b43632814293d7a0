/*
 * Exercises late binding against coretest::Gadget: case-free name lookup, the difference between
 * get, let and set, argument count and type checks with conversion, optional and named arguments,
 * by-reference write-back, indexed properties, default members, error propagation across the call,
 * and the Enumerator. Each test makes its own Gadget, and failures are checked by the error number
 * ErrorOf returns.
 */
#include "Gadget.h"
#include "testsupport/CleanPlatform.h"
#include "testsupport/ErrorOf.h"

#include "platform/ole/dispatch/Enumerator.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/HResult.h"

#include <gtest/gtest.h>

using namespace ole;
using coretest::Gadget;
using testsupport::ErrorOf;

namespace {

// The empty subclass only gives the suite a name over CleanPlatform.
class DispatchTest : public testsupport::CleanPlatform {};

} // namespace

TEST_F(DispatchTest, NamesResolveWithoutCaseAndUnknownOnesFail) {
    Ptr<Gadget> g = Gadget::Create();
    // GetIDsOfNames ignores case. It answers DISPID_UNKNOWN for an unknown name instead of
    // raising, while GetProperty and Invoke raise 438.
    EXPECT_EQ(g->GetIDsOfNames("caption"), Gadget::Caption);
    EXPECT_EQ(g->GetIDsOfNames("ITEMDATA"), Gadget::ItemData);
    EXPECT_EQ(g->GetIDsOfNames("Nope"), DISPID_UNKNOWN);
    EXPECT_EQ(ErrorOf([&] { GetProperty(Variant(g), "Nope"); }), 438);
    // Id 99 is not declared by Gadget.
    EXPECT_EQ(ErrorOf([&] { g->Invoke(99, DISPATCH_METHOD, {}); }), 438);
}

// A name the object does not know, Nothing and a plain value answer no member instead of raising
// 438, 91 or 13.
TEST_F(DispatchTest, AMembersIdIsAskedWithoutRaising) {
    Ptr<Gadget> g = Gadget::Create();
    Variant held(g);
    EXPECT_EQ(MemberIdOf(Variant(g), "caption"), Gadget::Caption);
    // MemberIdOf looks through a by-reference variant to the object it holds.
    EXPECT_EQ(MemberIdOf(Variant::ByRef(held), "ITEMDATA"), Gadget::ItemData);
    EXPECT_EQ(MemberIdOf(Variant(g), "Nope"), DISPID_UNKNOWN);
    EXPECT_EQ(MemberIdOf(Variant(Ptr<Object>()), "Caption"), DISPID_UNKNOWN);
    EXPECT_EQ(MemberIdOf(Variant("text"), "Caption"), DISPID_UNKNOWN);
}

TEST_F(DispatchTest, GetLetAndSetAreDistinguished) {
    Ptr<Gadget> g = Gadget::Create();
    Ptr<Gadget> other = Gadget::Create();
    other->SetCaption("inner");
    const Variant target(g);

    // Let with an object stores the object's default value; Set stores the object itself.
    LetProperty(target, "Tag", Variant(other));
    EXPECT_EQ(g->GetTag().AsString(), "inner");
    SetProperty(target, "Tag", Variant(other));
    EXPECT_TRUE(Is(g->GetTag(), Variant(other)));

    // Child has only a set accessor: a let carrying an object is treated as set.
    LetProperty(target, "Child", Variant(other));
    EXPECT_TRUE(Is(g->GetChild(), other));
    // A number cannot be let into Child, because it has no let accessor to fall back on, so 450 is
    // raised.
    EXPECT_EQ(ErrorOf([&] { LetProperty(target, "Child", Variant(5)); }), 450);
    // Caption has no set accessor, hence 450. Remote's set accepts only an object, so a string
    // raises 13.
    EXPECT_EQ(ErrorOf([&] { SetProperty(target, "Caption", Variant(other)); }), 450);
    EXPECT_EQ(ErrorOf([&] { SetProperty(target, "Remote", Variant("text")); }), 13);

    // Get as value reduces through default members; get as object keeps the reference.
    EXPECT_EQ(GetProperty(target, "Child").AsString(), "inner");
    EXPECT_TRUE(Is(GetObjectProperty(target, "Child"), Variant(other)));
    // Clears the references g holds to other before both go out of scope.
    g->SetChild(nullptr);
    g->LetTag(Variant());
}

TEST_F(DispatchTest, BoundaryErrorsAndArgumentConversion) {
    Ptr<Gadget> g = Gadget::Create();
    const Variant target(g);
    // Count has no put member (see the FindMember check below), so Let raises 383.
    EXPECT_EQ(ErrorOf([&] { LetProperty(target, "Count", Variant(1)); }), 383);
    // Resize takes one to three arguments with the first required, so none or four raise 450.
    EXPECT_EQ(ErrorOf([&] { CallMethod(target, "Resize"); }), 450);
    Variant tooMany[] = {Variant(1), Variant(2), Variant(3), Variant(4)};
    EXPECT_EQ(ErrorOf([&] { CallMethod(target, "Resize", tooMany); }), 450);
    Variant notNumber[] = {Variant("wide")};
    EXPECT_EQ(ErrorOf([&] { CallMethod(target, "Resize", notNumber); }), 13);
    Variant notGadget[] = {Variant(Enumerator::Create({}))};
    // Invoking Child by id as a method with no arguments raises nothing.
    EXPECT_EQ(ErrorOf([&] { CallMethodById(target, Gadget::Child, {}); }), 0);
    // An Enumerator is an object but not a Gadget, so setting Child by id to it raises 13.
    EXPECT_EQ(ErrorOf([&] { SetPropertyById(target, Gadget::Child, notGadget[0]); }), 13);

    // Numeric text and other numeric types convert to the declared parameter types.
    Variant mixed[] = {Variant(" 1.5 "), Variant(2.25f), Variant("3"), Variant(Currency{5000})};
    EXPECT_DOUBLE_EQ(CallMethod(target, "Total", mixed).AsR8(), 7.25);
    // ItemData's put needs its index, so an empty index list raises 450.
    EXPECT_EQ(ErrorOf([&] { LetPropertyById(target, Gadget::ItemData, Variant(7), {}); }), 450);
    Variant overflowIndex[] = {Variant(70000)};
    // 70000 does not fit ItemData's declared index type, so 6 is raised.
    EXPECT_EQ(ErrorOf([&] { GetPropertyById(target, Gadget::ItemData, overflowIndex); }), 6);
}

TEST_F(DispatchTest, OptionalArgumentsTakeCalleeDefaults) {
    Ptr<Gadget> g = Gadget::Create();
    const Variant target(g);
    Variant one[] = {Variant(10)};
    // Only width is given, so height takes its default -1 and mode is reported missing, giving
    // "10x-1:missing".
    EXPECT_EQ(CallMethod(target, "Resize", one).AsString(), "10x-1:missing");
    // The int16 width converts. Missing in the optional middle slot takes -1, and "x" counts as a
    // given mode.
    Variant skipped[] = {Variant(int16_t{10}), Variant::Missing(), Variant("x")};
    EXPECT_EQ(CallMethod(target, "resize", skipped).AsString(), "10x-1:given");
    Variant all[] = {Variant(1), Variant(2), Variant(3)};
    EXPECT_EQ(CallMethodById(target, Gadget::Resize, all).AsString(), "1x2:given");
    // Missing in the required first slot raises 450.
    Variant missingRequired[] = {Variant::Missing()};
    EXPECT_EQ(ErrorOf([&] { CallMethod(target, "Resize", missingRequired); }), 450);

    // The table records what the signature and the options declared.
    const MemberInfo* resize = Gadget::Info().FindMember(Gadget::Resize, DISPATCH_METHOD);
    ASSERT_NE(resize, nullptr);
    ASSERT_EQ(resize->params.size(), 3u);
    EXPECT_EQ(resize->params[1].name, "height");
    EXPECT_TRUE(resize->params[1].optional);
    EXPECT_EQ(resize->params[1].defaultValue.AsI4(), -1);
    EXPECT_EQ(resize->params[2].type.vt, VT_VARIANT);
    EXPECT_EQ(resize->returnType.vt, VT_BSTR);
    const MemberInfo* normalize = Gadget::Info().FindMember(Gadget::Normalize, DISPATCH_METHOD);
    ASSERT_NE(normalize, nullptr);
    EXPECT_TRUE(normalize->params[0].byRef);
    EXPECT_FALSE(Gadget::Info().FindMember(Gadget::Count, DISPATCH_PROPERTYPUT));
}

TEST_F(DispatchTest, ByReferenceArgumentsAreWrittenBack) {
    Ptr<Gadget> g = Gadget::Create();
    Variant key("  Name ");
    Variant changed(false);
    Variant args[] = {Variant::ByRef(key), Variant::ByRef(changed)};
    // Through the reference, Normalize trims "  Name " to "Name" and sets changed, then returns
    // true.
    EXPECT_TRUE(CallMethod(Variant(g), "Normalize", args).AsBool());
    EXPECT_EQ(key.AsString(), "Name");
    EXPECT_TRUE(changed.AsBool());

    // A by-value argument is converted for the call and the caller's variable stays as it was.
    Variant number(int16_t{5});
    // The array holds a copy of number, so the callee's conversion of that copy leaves number as
    // VT_I2.
    Variant byValue[] = {number};
    CallMethod(Variant(g), "Normalize", byValue);
    EXPECT_EQ(number.Type(), VT_I2);

    // Variant& parameters write straight into the caller's variables.
    Variant a(1), b("two");
    Variant swap[] = {Variant::ByRef(a), Variant::ByRef(b)};
    // Through Variant& the values cross types: a becomes "two" and b becomes 1.
    CallMethod(Variant(g), "Swap", swap);
    EXPECT_EQ(a.AsString(), "two");
    EXPECT_EQ(b.AsI4(), 1);
}

TEST_F(DispatchTest, IndexedPropertiesAndKindsCombine) {
    Ptr<Gadget> g = Gadget::Create();
    const Variant target(g);
    Variant index[] = {Variant(2)};
    LetProperty(target, "ItemData", Variant(77), index);
    EXPECT_EQ(GetProperty(target, "ItemData", index).AsI4(), 77);
    Variant bad[] = {Variant(9)};
    // Index 9 is out of ItemData's range, while index 2 above was accepted.
    EXPECT_EQ(ErrorOf([&] { LetProperty(target, "ItemData", Variant(1), bad); }), 9);

    // A get that is also a method call reaches either kind of member.
    EXPECT_EQ(g->Invoke(Gadget::Count, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}).AsI4(), 3);
    EXPECT_TRUE(g->Invoke(Gadget::Reset, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}).IsEmpty());
    EXPECT_EQ(ErrorOf([&] { g->Invoke(Gadget::Reset, DISPATCH_PROPERTYGET, {}); }), 438);
    // DISPID_VALUE is the default member.
    EXPECT_EQ(ReduceToValue(target).AsString(), "gadget");
    EXPECT_EQ(ReduceToValue(Variant(5)).AsI4(), 5);
    // An Enumerator has no default member, so 438 is raised; Nothing raises 91.
    EXPECT_EQ(ErrorOf([&] { ReduceToValue(Variant(Enumerator::Create({}))); }), 438);
    EXPECT_EQ(ErrorOf([&] { ReduceToValue(Variant::Nothing()); }), 91);
}

TEST_F(DispatchTest, NamedArgumentsFindTheirParameters) {
    Ptr<Gadget> g = Gadget::Create();
    const Variant target(g);
    // The single named id goes with the last argument: "x" goes to parameter 2, mode, and 10 stays
    // positional as width. Height is skipped and takes -1.
    Variant widthAndMode[] = {Variant(10), Variant("x")};
    const DISPID modeName[] = {2};
    EXPECT_EQ(
        InvokeNamed(target, Gadget::Resize, DISPATCH_METHOD, widthAndMode, modeName).AsString(),
        "10x-1:given");
    Variant value[] = {Variant("renamed")};
    // The value of a property put is named by DISPID_PROPERTYPUT.
    const DISPID putName[] = {DISPID_PROPERTYPUT};
    InvokeNamed(target, Gadget::Caption, DISPATCH_PROPERTYPUT, value, putName);
    EXPECT_EQ(g->GetCaption(), "renamed");
    Variant index[] = {Variant(1), Variant(55)};
    // Two ids for two arguments pair in order: 1 goes to the index parameter 0, and 55 is the
    // value being put.
    const DISPID indexAndValue[] = {0, DISPID_PROPERTYPUT};
    InvokeNamed(target, Gadget::ItemData, DISPATCH_PROPERTYPUT, index, indexAndValue);
    EXPECT_EQ(g->GetItemData(1), 55);
    // Id 7 names no parameter of Resize, so 450 is raised.
    const DISPID unknownName[] = {7};
    EXPECT_EQ(ErrorOf([&] {
                  InvokeNamed(target, Gadget::Resize, DISPATCH_METHOD, widthAndMode, unknownName);
              }),
              450);
}

TEST_F(DispatchTest, CalleeErrorsKeepNumberDescriptionAndSource) {
    Ptr<Gadget> g = Gadget::Create();
    // Fail raises the number it is given. This one keeps the description and source the callee
    // gave it.
    Variant objectDefined[] = {Variant(static_cast<int32_t>(0x80040005))};
    try {
        CallMethod(Variant(g), "Fail", objectDefined);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), static_cast<int32_t>(0x80040005));
        EXPECT_EQ(e.Description(), "Property with this key is already present.");
        EXPECT_EQ(e.Source(), "Attrgrid");
    }
    // A run-time error raised without a source gets the class's library at the boundary.
    Variant runtime[] = {Variant(380)};
    try {
        CallMethod(Variant(g), "Fail", runtime);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 380);
        EXPECT_EQ(e.Description(), "Invalid property value");
        EXPECT_EQ(e.Source(), "Gizmos");
    }
    // Plain C++ exceptions never cross the boundary as such.
    Variant plain[] = {Variant(-1)};
    // With -1, Fail throws a plain C++ exception, which surfaces as error 440.
    EXPECT_EQ(ErrorOf([&] { CallMethod(Variant(g), "Fail", plain); }), 440);
    // Late binding on Nothing or a plain value.
    EXPECT_EQ(ErrorOf([&] { GetProperty(Variant::Nothing(), "Caption"); }), 91);
    EXPECT_EQ(ErrorOf([&] { GetProperty(Variant(3), "Caption"); }), 13);
}

TEST_F(DispatchTest, EnumeratorWalksASnapshot) {
    std::vector<Variant> items{Variant(1), Variant("two"), Variant(3.0)};
    // Create copies the items, so clearing the vector afterwards leaves all three to walk.
    Ptr<Enumerator> e = Enumerator::Create(items);
    items.clear();
    Variant item;
    ASSERT_TRUE(e->Next(item));
    EXPECT_EQ(item.AsI4(), 1);
    // The clone keeps the position reached so far, one item in, and moves independently of e.
    Ptr<Enumerator> clone = e->Clone();
    EXPECT_TRUE(e->Skip(1));
    // Skip passed "two", so Next(5) returns only the one item left; after that, Next and Skip both
    // report the end.
    EXPECT_EQ(e->Next(5).size(), 1u);
    EXPECT_FALSE(e->Next(item));
    EXPECT_FALSE(e->Skip(1));
    ASSERT_TRUE(clone->Next(item));
    EXPECT_EQ(item.AsString(), "two");
    e->Reset();
    // Reset rewinds e, so a large Next returns all three items again.
    EXPECT_EQ(e->Next(10).size(), 3u);

    // Through dispatch, as a host walks it.
    Variant fetched;
    // Through dispatch, Next takes its out value by reference and returns whether it got one.
    Variant args[] = {Variant::ByRef(fetched)};
    clone->Reset();
    EXPECT_TRUE(CallMethod(Variant(clone), "Next", args).AsBool());
    EXPECT_EQ(fetched.AsI4(), 1);
}
