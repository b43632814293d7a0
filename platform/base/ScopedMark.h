#pragma once

#include <utility>

namespace base {

// Holds `mark` at `value` while a call that may reach event or host code runs, and puts back what
// it held before on every way out, an exception included, so no mark outlives the call that set
// it. A depth counts up the same way: the value put back is the one the scope found.
//
//   const ScopedMark unloading(m_unloading, true);
//   const ScopedMark depth(m_depth, m_depth + 1);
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

} // namespace base
