#pragma once

#include <utility>

namespace forms {

// Holds `mark` at `value` while a call that may reach event code runs, and puts back what it
// held before on every way out, an exception included, so no mark outlives the call that set it.
//
//   const ScopedMark unloading(m_unloading, true);
template <class T>
class ScopedMark {
public:
    ScopedMark(T& mark, T value) : m_mark(mark), m_before(std::exchange(mark, std::move(value))) {}
    ~ScopedMark() { m_mark = std::move(m_before); }
    ScopedMark(const ScopedMark&) = delete;
    ScopedMark& operator=(const ScopedMark&) = delete;

private:
    T& m_mark;
    T m_before;
};

} // namespace forms
