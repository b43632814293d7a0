#pragma once

#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/error/Error.h"

#include <optional>
#include <string>

namespace ole {

// One save of a control into a bag. Every key is written: a value the bag refuses (text that is
// not UTF-8, a type it cannot hold) goes in as the nearest value it takes
// (BagEntries::NearestStorable), so nothing after it is lost. The first refusal is reported once,
// to the unhandled-error report, when the save ends; the container's error box shows it there.
class BagWriter {
public:
    explicit BagWriter(PropertyBag& bag) : m_bag(bag) {}
    ~BagWriter();
    BagWriter(const BagWriter&) = delete;
    BagWriter& operator=(const BagWriter&) = delete;

    // Missing as the default means none was given.
    void Write(const std::string& key, const Variant& value, const Variant& defaultValue);

private:
    PropertyBag& m_bag;
    std::optional<Error> m_refused;
};

} // namespace ole
