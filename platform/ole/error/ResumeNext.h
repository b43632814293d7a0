#pragma once

#include "platform/ole/error/Error.h"
#include "platform/ole/error/UnhandledError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <source_location>
#include <utility>
#include <vector>

namespace ole {

// What a skipped step expects to fail with. The skip skips whatever fails either way; an
// automation error it did not expect is also logged, where the tests find it.
class Skips {
public:
    // The error numbers the step raises in ordinary use (438 for a member the object lacks ...).
    constexpr Skips(std::initializer_list<int32_t> numbers) {
        for (int32_t number : numbers)
            m_numbers.at(m_count++) = number;
    }

    constexpr bool Expects(int32_t number) const {
        if (m_any)
            return true;
        for (size_t i = 0; i < m_count; ++i) {
            if (m_numbers[i] == number)
                return true;
        }
        return false;
    }
    constexpr bool Stated() const { return m_stated; }

    static constexpr Skips Any() {
        Skips any{};
        any.m_any = true;
        return any;
    }
    static constexpr Skips Unstated() {
        Skips unstated{};
        unstated.m_stated = false;
        return unstated;
    }

private:
    std::array<int32_t, 6> m_numbers{};
    size_t m_count = 0;
    bool m_any = false;
    bool m_stated = true;
};

// The step is skipped whatever it raises: it reaches code that is not ours (a member of a host's
// object, a host's handler or sink, a hosted control, the setters of whatever class a bag is read
// into), which may raise anything. Code of ours and plain conversions state what they expect.
inline constexpr Skips AnyError = Skips::Any();

// The step raises nothing in ordinary use; the skip only keeps a fault of ours from stopping the
// sequence, and tests see the fault.
inline constexpr Skips NoErrorExpected{};

// The step converts a value it does not choose (a host's answer in an event argument, a value the
// host stored): a value of the wrong type, out of range or Null is skipped.
inline constexpr Skips ConversionErrors{ERR_TYPE_MISMATCH, ERR_OVERFLOW, ERR_INVALID_NULL};

// The step reduces a value the host chose, which may be a host's object, to a plain value through
// its default member and converts that: besides the conversion errors, an object without a
// default member (438), one already removed (91) or one whose default member wants arguments
// (450) is skipped.
inline constexpr Skips ObjectValueErrors{ERR_TYPE_MISMATCH, ERR_OVERFLOW,       ERR_INVALID_NULL,
                                         ERR_NO_MEMBER,     ERR_OBJECT_NOT_SET, ERR_ARGUMENT_COUNT};

// A skipped automation error the skip did not expect, with the skip's place in the source.
struct UnexpectedSkip {
    Error error;
    std::source_location where;
    bool stated; // false for a skip written without its expectation
};

void LogUnexpectedSkip(const Error& error, const std::source_location& where, bool stated) noexcept;
// Test probe: the unexpected skips on this thread since the last call, oldest first.
std::vector<UnexpectedSkip> TakeUnexpectedSkips();

// What win::test::resetPlatform does with the unexpected skips it finds before it resets: hands
// them to the handler (the tests' fixture fails the running test), or, with none set, to
// AbortOnSkips, so a fuzz target that resets after each input still fails on one.
using SkipsFoundByReset = void (*)(const std::vector<UnexpectedSkip>& skips);
void SetSkipsFoundByReset(SkipsFoundByReset handler) noexcept;
// Prints each skip with its place to stderr and aborts when there is any.
void AbortOnSkips(const std::vector<UnexpectedSkip>& skips) noexcept;

// Runs one step of a sequence that carries on after the step fails with an automation error, as
// resume-next handling does. Anything else (std::logic_error, std::bad_alloc ...) is a fault of
// ours, not a refusal: it goes to the unhandled-error report, where tests see it, and the sequence
// still carries on.
template <class F>
void ResumeNext(const Skips& expected, F&& step,
                std::source_location where = std::source_location::current()) noexcept {
    try {
        step();
    } catch (const Error& error) {
        if (!expected.Expects(error.Number()))
            LogUnexpectedSkip(error, where, expected.Stated());
    } catch (...) {
        try {
            ReportCurrentException();
        } catch (...) {
        }
    }
}

// A skip that states nothing: it expects no error, so every error it skips is logged.
template <class F>
void ResumeNext(F&& step, std::source_location where = std::source_location::current()) noexcept {
    ResumeNext(Skips::Unstated(), std::forward<F>(step), where);
}

} // namespace ole
