/*
 * Keeps the items of one collection in display order together with their keys, using two
 * collections: m_items holds each item under its internal key, and m_keys maps each non-empty user
 * key to an internal key. Find turns an index or key from a caller into an item. Store, Forget,
 * ChangeKey and MoveTo update both collections together. A caller asks NextInternalKey for a key,
 * then passes it to Store, and only a successful Store advances m_counter, so a failed Store
 * leaves the number free for the next try.
 */
#include "buttonbar/model/KeyedItems.h"

#include "buttonbar/library/ShelfstripErrors.h"

#include "platform/base/Rounding.h"
#include "platform/base/Utf8.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/text/TextEdits.h"

#include <limits>

namespace shelfstrip {

namespace {

constexpr const char* kInternalPrefix = "INTERNAL_";

bool IsPositionType(const ole::Variant& value) {
    // A date is numeric but is not taken as a position: it fails the string test in Find and
    // raises invalid call.
    return value.IsNumericType() && value.ValueType() != ole::VT_DATE;
}

} // namespace

KeyedItems::KeyedItems() : m_items(ole::Collection::Create()), m_keys(ole::Collection::Create()) {}

ole::Ptr<ole::Object> KeyedItems::At(int32_t position) const {
    return m_items->ItemAt(position).AsObject();
}

ole::Ptr<ole::Object> KeyedItems::Find(const ole::Variant& indexKey) const {
    const ole::Variant& index = indexKey.Deref();
    if (IsPositionType(index)) {
        // Halves round to even: 2.5 selects 2 and 3.5 selects 4, while 0.4 rounds to 0 and raises
        // the subscript error.
        const double position = base::RoundHalfEven(ole::CDbl(index));
        // The negated test also catches a NaN, since every comparison with it is false, so NaN
        // raises rather than reaching the cast.
        if (!(position >= 1 && position <= Count()))
            ole::RaiseError(ole::ERR_SUBSCRIPT);
        return At(static_cast<int32_t>(position));
    }
    if (!index.IsString())
        ole::RaiseError(ole::ERR_INVALID_CALL);
    const std::string& key = index.AsString();
    // The user key is tried first, so a user key wins over an internal key of the same text.
    if (m_keys->ContainsKey(key))
        return m_items->ItemByKey(ole::CStr(m_keys->ItemByKey(key))).AsObject();
    // Text that is no user key is tried as an internal key, so an "INTERNAL_n" name also reaches
    // its item.
    return m_items->ItemByKey(key).AsObject();
}

ole::Ptr<ole::Object> KeyedItems::ByInternalKey(std::string_view internalKey) const {
    // Testing first lets a missing key answer null instead of going to ItemByKey.
    if (!m_items->ContainsKey(internalKey))
        return {};
    return m_items->ItemByKey(internalKey).AsObject();
}

bool KeyedItems::Holds(const ole::Object& item, std::string_view internalKey) const {
    // Compares object identity. Internal keys are never reused, so once the item has been removed
    // no later item can match here.
    return ByInternalKey(internalKey).Get() == &item;
}

std::string KeyedItems::CheckNewKey(std::string_view key) const {
    // Trimming before the check makes " a " and "a" the same key for the duplicate test.
    std::string trimmed(ole::Trim(key));
    CheckKey(trimmed);
    return trimmed;
}

void KeyedItems::CheckKey(std::string_view key) const {
    CheckKeyText(key);
    // An empty key stands for no user key, so it is never a duplicate.
    if (!key.empty() && m_keys->ContainsKey(key))
        ole::RaiseError(errors::DuplicateKey, errors::kModuleName);
}

void KeyedItems::CheckKeyText(std::string_view key) {
    if (!base::IsValidUtf8(key))
        ole::RaiseError(errors::InvalidPropertyValue, errors::kTitle);
}

std::string KeyedItems::NextInternalKey() const {
    // Tested before the +1 so the sum cannot overflow int32. The last key handed out is the one
    // numbered with the maximum value.
    if (m_counter == std::numeric_limits<int32_t>::max())
        ole::RaiseError(ole::ERR_OVERFLOW);
    // Does not advance m_counter: two calls without a Store between them give the same key, for
    // example "INTERNAL_1" while m_counter is 0.
    return kInternalPrefix + std::to_string(m_counter + 1);
}

void KeyedItems::Store(const ole::Ptr<ole::Object>& item, const std::string& internalKey,
                       const std::string& key) {
    // The user key is mapped first. If appending the item then throws, the mapping is taken back,
    // so the two collections never disagree.
    if (!key.empty())
        m_keys->Append(ole::Variant(internalKey), key);
    try {
        m_items->Append(ole::Variant(item), internalKey);
    } catch (...) {
        if (!key.empty())
            m_keys->RemoveByKey(key);
        throw;
    }
    // Advanced only after both appends succeed, so a failed Store leaves the number to be issued
    // again.
    ++m_counter;
}

void KeyedItems::Forget(std::string_view internalKey, const std::string& key) {
    m_items->RemoveByKey(internalKey);
    // The user key may now belong to another item after a ChangeKey, so it is removed only when it
    // still maps to this internal key.
    if (!key.empty() && m_keys->ContainsKey(key) &&
        ole::CStr(m_keys->ItemByKey(key)) == internalKey)
        m_keys->RemoveByKey(key);
}

void KeyedItems::Clear() {
    // m_counter is not reset, so internal keys stay unique across a Clear.
    m_items->Clear();
    m_keys->Clear();
}

bool KeyedItems::ChangeKey(const ole::Object& item, std::string_view internalKey,
                           const std::string& sNewKey, const std::string& sOldKey) {
    if (!Holds(item, internalKey))
        return true;
    // An empty new key only drops the old mapping, which leaves the item with no user key.
    if (sNewKey.empty()) {
        if (!sOldKey.empty() && m_keys->ContainsKey(sOldKey))
            m_keys->RemoveByKey(sOldKey);
        return true;
    }
    // The key is taken, so the old mapping is left as it was.
    if (m_keys->ContainsKey(sNewKey))
        return false;
    if (!sOldKey.empty() && m_keys->ContainsKey(sOldKey))
        m_keys->RemoveByKey(sOldKey);
    m_keys->Append(ole::Variant(std::string(internalKey)), sNewKey);
    return true;
}

void KeyedItems::MoveTo(const ole::Object& item, std::string_view internalKey, int32_t index,
                        const ole::DefinedError& alien) {
    // Checked against the count before removal: with 3 items, only 1 to 3 are accepted.
    if (index < 1 || index > Count())
        ole::RaiseError(errors::InvalidIndex, errors::kTitle);
    const ole::Variant stored = m_items->ItemByKey(internalKey);
    if (stored.AsObject().Get() != &item)
        ole::RaiseError(alien, errors::kTitle);
    // After the removal Count is one less. With 3 items, moving to 3 finds 3 > 2 and appends, and
    // moving to 1 inserts at 1; either way the item ends at the index asked for.
    m_items->RemoveByKey(internalKey);
    if (index <= Count())
        m_items->InsertAt(index, stored, std::string(internalKey));
    else
        m_items->Append(stored, std::string(internalKey));
}

} // namespace shelfstrip
