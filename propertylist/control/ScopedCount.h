#pragma once

#include <cstdint>

namespace attrgrid {

// Counts a mark up for as long as it lives and back down however the scope is left (an
// exception, a handler that tears the control down): a mark set around raising an event or
// calling a host never stays set.
class ScopedCount {
public:
    explicit ScopedCount(int32_t& count) : m_count(count) { ++m_count; }
    ~ScopedCount() { --m_count; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int32_t& m_count;
};

} // namespace attrgrid
