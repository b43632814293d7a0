/*
 * Calls each member of a control's class table after teardown, except property gets, and judges
 * every call on its own. Each parameter gets a list of sample arguments. The member is called once
 * per round, with as many rounds as the longest list, and shorter lists wrap around. After each
 * call the checks compare the live counts and the reference count with their values before the
 * call, and look at the event and property-change logs. Those logs and the caught exceptions are
 * then cleared, so the next call starts clean.
 */
#include "testsupport/TeardownSweep.h"

#include "testsupport/LiveCounts.h"

#include "platform/forms/test/EventRecorder.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/ClassInfo.h"
#include "platform/ole/error/UnhandledError.h"
#include "platform/ole/font/Font.h"
#include "platform/ole/picture/Picture.h"
#include "platform/ole/picture/PictureType.h"
#include "platform/win/test/Probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

namespace {

// The arguments tried for one parameter type; the control itself is among the objects.
std::vector<ole::Variant> SamplesOf(const ole::TypeRef& type, const ole::Variant& self) {
    // The choice goes by variant type only. Every type not named here falls to the integer
    // samples.
    switch (type.vt) {
    case ole::VT_BSTR:
        // Covers an empty string, a plain key and a string with a non-ASCII byte.
        return {ole::Variant(""), ole::Variant("Key1"), ole::Variant("caf\xE9")};
    case ole::VT_BOOL:
        return {ole::Variant(false), ole::Variant(true)};
    case ole::VT_DISPATCH:
    case ole::VT_UNKNOWN:
        return {self, ole::Variant::Nothing(), ole::Variant(ole::Font::Create()),
                ole::Variant(
                    ole::Picture::FromImage(ole::Image{1, 1, {0xFF000000}}, ole::PICTYPE_BITMAP))};
    case ole::VT_VARIANT:
        return {self, ole::Variant(), ole::Variant("Key1"), ole::Variant(int32_t{1})};
    default:
        // Zero, one, a negative and a large value.
        return {ole::Variant(int32_t{0}), ole::Variant(int32_t{1}), ole::Variant(int32_t{-1}),
                ole::Variant(int32_t{1000})};
    }
}

// Builds a failure label, for example "Add(Key1, object) kind 1". Objects print as "object" rather
// than being converted to text.
std::string Describe(const ole::MemberInfo& member, const std::vector<ole::Variant>& args) {
    std::string text = member.name + "(";
    for (const ole::Variant& arg : args) {
        // Compares addresses, so the comma is left out only before the first element.
        if (&arg != &args.front())
            text += ", ";
        text += arg.IsObject() ? "object" : ole::CStr(arg);
    }
    return text + ") kind " + std::to_string(member.kind);
}

} // namespace

void SweepMembersAfterTeardown(const ole::Ptr<forms::UserControl>& control) {
    // On failure this returns from the sweep, so members are never called on a live control.
    ASSERT_TRUE(control->Terminated());
    const ole::Ptr<forms::test::EventRecorder> events =
        forms::test::EventRecorder::Attach(ole::Ptr<ole::Object>(control));
    // Clears what teardown logged, so the first member is not blamed for it.
    control->ClearPropertyChangedLog();
    const ole::Variant self{ole::Ptr<ole::Object>(control)};
    for (const ole::MemberInfo& member : control->GetClassInfo().Members()) {
        if (member.kind == ole::DISPATCH_PROPERTYGET)
            continue;
        std::vector<std::vector<ole::Variant>> samples;
        // Starts at one, so a member without parameters is still called once. With a BSTR
        // parameter (3 samples) and a BOOL parameter (2), there are three rounds. Round 2 passes
        // the third string and sample[2 % 2], which is false.
        size_t rounds = 1;
        for (const ole::ParamInfo& param : member.params) {
            samples.push_back(SamplesOf(param.type, self));
            rounds = std::max(rounds, samples.back().size());
        }
        for (size_t round = 0; round < rounds; ++round) {
            const LiveCounts before = LiveCounts::Now();
            const uint32_t references = control->RefCount();
            std::vector<ole::Variant> args;
            for (const auto& sample : samples)
                args.push_back(sample[round % sample.size()]);
            const std::string call = Describe(member, args);
            try {
                control->Invoke(member.id, member.kind, args);
            } catch (const ole::Error&) {
                // A refusal is inert too.
            } catch (const std::exception& fault) {
                ADD_FAILURE() << call << " threw " << fault.what();
            }
            // Empties the arguments before the reference check, so the control held in the
            // arguments does not count against the member.
            args.clear();
            EXPECT_EQ(control->RefCount(), references) << call << " kept the control";
            EXPECT_EQ(LiveCounts::Now(), before) << call;
            // The message, and its front(), is only evaluated when the list is not empty.
            EXPECT_TRUE(events->Names().empty()) << call << " raised " << events->Names().front();
            EXPECT_TRUE(control->PropertyChangedLog().empty())
                << call << " notified " << control->PropertyChangedLog().front();
            for (const auto& caught : win::test::CaughtExceptions())
                ADD_FAILURE() << call << ": caught at a " << caught.where << ": " << caught.what;
            for (const auto& error : ole::TakeReportedErrors())
                ADD_FAILURE() << call << ": reported " << error.Number() << " "
                              << error.Description();
            // CaughtExceptions does not empty its list, so without this the next round would
            // report the same exceptions again.
            win::test::ClearCaughtExceptions();
            events->Clear();
            control->ClearPropertyChangedLog();
        }
    }
    events->Detach();
}

} // namespace testsupport
