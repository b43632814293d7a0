#include "platform/ole/error/ResumeNext.h"

#include "platform/win/test/TestApi.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace ole {

namespace {

// Bounded so a host, a fuzz target or a benchmark that never drains the log does not grow.
constexpr size_t kKeptSkips = 64;

std::vector<UnexpectedSkip>& Log() {
    thread_local std::vector<UnexpectedSkip> log;
    return log;
}

SkipsFoundByReset g_foundByReset = nullptr;

// A reset never drops a skip unseen: whoever resets learns of what it finds.
[[maybe_unused]] const bool g_resetAdded =
    (win::test::AddResetStep([] {
         const std::vector<UnexpectedSkip> found = TakeUnexpectedSkips();
         if (found.empty())
             return;
         (g_foundByReset ? g_foundByReset : AbortOnSkips)(found);
     }),
     true);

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

void SetSkipsFoundByReset(SkipsFoundByReset handler) noexcept {
    g_foundByReset = handler;
}

void AbortOnSkips(const std::vector<UnexpectedSkip>& skips) noexcept {
    for (const UnexpectedSkip& skip : skips)
        std::fprintf(stderr, "%s skipped error %d at %s:%u: %s\n",
                     skip.stated ? "unexpected" : "unstated", skip.error.Number(),
                     skip.where.file_name(), static_cast<unsigned>(skip.where.line()),
                     skip.error.Description().c_str());
    if (!skips.empty())
        std::abort();
}

} // namespace ole
