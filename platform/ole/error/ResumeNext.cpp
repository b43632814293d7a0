#include "platform/ole/error/ResumeNext.h"

#include "platform/win/test/TestApi.h"

#include <utility>

namespace ole {

namespace {

// Bounded so a host, a fuzz target or a benchmark that never drains the log does not grow.
constexpr size_t kKeptSkips = 64;

std::vector<UnexpectedSkip>& Log() {
    thread_local std::vector<UnexpectedSkip> log;
    return log;
}

[[maybe_unused]] const bool g_resetAdded = (win::test::AddResetStep([] { Log().clear(); }), true);

} // namespace

void LogUnexpectedSkip(const Error& error, const std::source_location& where,
                       bool stated) noexcept {
    try {
        std::vector<UnexpectedSkip>& log = Log();
        if (log.size() == kKeptSkips)
            log.erase(log.begin());
        log.push_back({error, where, stated});
    } catch (...) {
    }
}

std::vector<UnexpectedSkip> TakeUnexpectedSkips() {
    return std::exchange(Log(), {});
}

} // namespace ole
