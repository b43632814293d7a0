/*
 * Saves each key through the bag. When a value is refused, it keeps the first refusal with the key
 * added to its description, stores the nearest storable value instead, and reports that refusal
 * from the destructor.
 */
#include "platform/ole/bag/BagWriter.h"

#include "platform/ole/error/UnhandledError.h"

namespace ole {

BagWriter::~BagWriter() {
    if (!m_refused)
        return;
    try {
        ReportUnhandledError(*m_refused);
    } catch (...) {
    }
}

void BagWriter::Write(const std::string& key, const Variant& value, const Variant& defaultValue) {
    try {
        m_bag.WriteProperty(key, value, defaultValue);
        return;
    } catch (const Error& refusal) {
        if (!m_refused)
            m_refused.emplace(refusal.Number(), refusal.Description() + " (" + key + ")",
                              refusal.Source());
    }
    m_bag.WriteProperty(key, BagEntries::NearestStorable(value), defaultValue);
}

} // namespace ole
