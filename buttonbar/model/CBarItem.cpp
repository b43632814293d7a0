/*
 * Sets the user key shared by groups and buttons, leaving the duplicate test to the caller's
 * accept callback.
 */
#include "buttonbar/model/CBarItem.h"

#include "buttonbar/library/ShelfstripErrors.h"
#include "buttonbar/model/KeyedItems.h"

namespace shelfstrip {

void CBarItem::ChangeKey(const std::string& sKey, const std::function<bool()>& accept) {
    if (sKey == m_key)
        return;
    KeyedItems::CheckKeyText(sKey);
    // Runs only after the text check passes, so accept sees only storable keys; m_key stays
    // unchanged if either check raises.
    if (!accept())
        ole::RaiseError(errors::DuplicateKey, errors::kTitle);
    m_key = sKey;
}

} // namespace shelfstrip
