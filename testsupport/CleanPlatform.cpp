#include "testsupport/CleanPlatform.h"

#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/error/UnhandledError.h"
#include "platform/win/test/Probes.h"
#include "platform/win/test/TestApi.h"
#include "platform/win/test/TestWindowClass.h"
#include "platform/win/window/Lifetime.h"
#include "platform/win/window/Tree.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

namespace {

// Tests outside the fixture see unexpected skips too: the check runs as each test ends, before
// its result is printed.
class SkipCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { CleanPlatform::CheckSkips(); }
};

// The listener list owns what it is given. A reset in the middle of a test fails it for the
// skips it finds, as the end of the test would.
[[maybe_unused]] const bool g_skipCheckAdded =
    (::testing::UnitTest::GetInstance()->listeners().Append(
         std::make_unique<SkipCheck>().release()),
     ole::SetSkipsFoundByReset(&CleanPlatform::FailForSkips), true);

// Object-defined errors read best in hex (0x80040002), run-time errors in decimal (438).
std::string NumberText(int32_t number) {
    if (number >= 0)
        return std::to_string(number);
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << static_cast<uint32_t>(number);
    return text.str();
}

} // namespace

void CleanPlatform::SetUp() {
    win::test::resetPlatform();
    m_baseline = LiveCounts::Now();
}

void CleanPlatform::TearDown() {
    // The test's answer may capture its locals, which are gone by now.
    win::test::TestWindowClass::Answer(nullptr);
    CloseWindows();
    EXPECT_EQ(LiveCounts::Now(), m_baseline) << "the test left something behind";
    for (const auto& caught : win::test::CaughtExceptions())
        ADD_FAILURE() << "exception caught at a " << caught.where << ": " << caught.what;
    for (const auto& error : ole::TakeReportedErrors())
        ADD_FAILURE() << "unhandled error " << error.Number() << ": " << error.Description();
    CheckSkips();
    win::test::resetPlatform();
}

void CleanPlatform::CheckSkips() {
    FailForSkips(ole::TakeUnexpectedSkips());
}

void CleanPlatform::FailForSkips(const std::vector<ole::UnexpectedSkip>& skips) {
    for (const auto& skip : skips) {
        ADD_FAILURE_AT(skip.where.file_name(), static_cast<int>(skip.where.line()))
            << (skip.stated ? "unexpected" : "unstated") << " skipped error "
            << NumberText(skip.error.Number()) << " from \"" << skip.error.Source()
            << "\": " << skip.error.Description() << "\n  in " << skip.where.function_name()
            << (skip.stated ? ""
                            : "\n  (the skip states no expectation: name the errors it expects)");
    }
}

void CleanPlatform::CloseWindows() {
    for (int round = 0; round < 8; ++round) {
        std::vector<win::HWND> topLevels;
        win::EnumWindows(
            [](win::HWND hwnd, win::LPARAM list) {
                reinterpret_cast<std::vector<win::HWND>*>(list)->push_back(hwnd);
                return win::TRUE;
            },
            reinterpret_cast<win::LPARAM>(&topLevels));
        if (topLevels.empty())
            return;
        for (win::HWND hwnd : topLevels)
            win::DestroyWindow(hwnd);
    }
}

} // namespace testsupport
