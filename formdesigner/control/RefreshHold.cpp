/*
 * Holds the designer's LockRefresh on for the object's lifetime, then restores the earlier value;
 * the restore runs under ole::ResumeNext.
 */
#include "formdesigner/control/RefreshHold.h"

#include "formdesigner/control/ZORudeRuduvozu.h"

#include "platform/ole/error/ResumeNext.h"

namespace layoutdesk {

RefreshHold::RefreshHold(ZORudeRuduvozu& designer)
    : m_designer(designer), m_saved(designer.GetLockRefresh()) {
    m_designer.LetLockRefresh(true);
}

RefreshHold::~RefreshHold() {
    ole::ResumeNext(ole::NoErrorExpected, [&] { m_designer.LetLockRefresh(m_saved); });
}

} // namespace layoutdesk
