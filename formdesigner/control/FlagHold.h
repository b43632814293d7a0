#pragma once

#include <utility>

namespace layoutdesk {

// Sets a flag for a scope and gives it back the value it had, however the scope ends.
class FlagHold {
public:
    explicit FlagHold(bool& flag) : m_flag(flag), m_outer(std::exchange(flag, true)) {}
    ~FlagHold() { m_flag = m_outer; }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;

private:
    bool& m_flag;
    bool m_outer;
};

} // namespace layoutdesk
