/*
 * Tests how ResumeNext swallows an error raised inside its callback and logs each error its Skips
 * list does not expect. Each log entry records the error, the caller's source location and whether
 * a list was stated. TakeUnexpectedSkips drains that log. The fixture's CheckSkips and a platform
 * reset turn leftover entries into test failures, or abort when no handler is set.
 */
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/test/TestApi.h"
#include "testsupport/CleanPlatform.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <tuple>
#include <vector>

using namespace ole;

namespace {

class ResumeNextTest : public testsupport::CleanPlatform {};

TEST_F(ResumeNextTest, OnlyErrorsTheSkipDoesNotExpectAreLoggedWithTheirPlace) {
    struct Case {
        Skips expected;
        int32_t raised;
        bool logged;
    };
    const Case cases[] = {
        {Skips{ERR_NO_MEMBER, ERR_INVALID_PROPERTY_VALUE}, ERR_INVALID_PROPERTY_VALUE, false},
        {Skips{ERR_NO_MEMBER}, ERR_TYPE_MISMATCH, true},
        {AnyError, ObjectError(7), false},
    };
    for (const Case& c : cases) {
        // The ResumeNext call must stay on the very next line: the logged place is the caller's
        // line, and the expectation is built from this line plus one.
        const uint32_t line = std::source_location::current().line() + 1;
        ResumeNext(c.expected, [&] { RaiseError(c.raised, {}, "Probe"); });
        std::vector<std::tuple<int32_t, std::string, uint32_t, bool>> logged;
        for (const UnexpectedSkip& skip : TakeUnexpectedSkips())
            logged.emplace_back(skip.error.Number(), skip.error.Source(), skip.where.line(),
                                skip.stated);
        const decltype(logged) expected{{c.raised, "Probe", line, true}};
        // Only the ERR_TYPE_MISMATCH case falls outside its list; the listed error and the object
        // error under AnyError are swallowed without a log entry.
        EXPECT_EQ(logged, c.logged ? expected : decltype(logged){}) << c.raised;
    }
    // A skip that states nothing expects nothing.
    ResumeNext([] { RaiseError(ERR_INVALID_CALL); });
    const auto unstated = TakeUnexpectedSkips();
    ASSERT_EQ(unstated.size(), 1U);
    EXPECT_FALSE(unstated[0].stated);
}

TEST_F(ResumeNextTest, TheFixtureFailsTheTestThatSkippedAnUnexpectedError) {
    ResumeNext(Skips{ERR_NO_MEMBER}, [] { RaiseError(ERR_TYPE_MISMATCH, {}, "Probe"); });
    EXPECT_NONFATAL_FAILURE(testsupport::CleanPlatform::CheckSkips(),
                            "unexpected skipped error 13 from \"Probe\"");
}

TEST_F(ResumeNextTest, AResetFailsTheTestForTheSkipsItFinds) {
    EXPECT_NONFATAL_FAILURE(
        {
            ResumeNext(NoErrorExpected, [] { RaiseError(ERR_INVALID_CALL, {}, "Probe"); });
            win::test::resetPlatform();
        },
        "unexpected skipped error 5 from \"Probe\"");
}

// A fuzz target resets after each input, under an engine that never looks at the log.
TEST_F(ResumeNextTest, WithoutAHandlerAResetAbortsOnTheSkipsItFinds) {
    // A death test runs its statement in a child process, so clearing the handler there leaves the
    // handler of the other tests in place.
    EXPECT_DEATH(
        {
            SetSkipsFoundByReset(nullptr);
            ResumeNext(NoErrorExpected, [] { RaiseError(ERR_INVALID_CALL, {}, "Probe"); });
            win::test::resetPlatform();
        },
        "unexpected skipped error 5 at .*ResumeNextTest.cpp");
}

} // namespace
