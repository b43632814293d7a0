/*
 * Shows a property value as plain text in a child static window and passes the browse action to a
 * separately supplied listener. ShowValue records the value and then writes its text, reducing an
 * object to its value first. Browse raises the custom dialog event only while the listener is
 * still alive.
 */
#include "propertylist/editors/CCustomDialog.h"

#include "propertylist/editors/CCusDialogListener.h"

#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

namespace attrgrid {

namespace {

// WS_CHILD | SS_NOPREFIX | SS_LEFTNOWORDWRAP: an ampersand shows as it is.
constexpr win::DWORD kValueStyle = 0x4000008C;

} // namespace

CCustomDialog::CCustomDialog() : ValueBoxEditor(kValueStyle, kKeyMessages) {}

ole::Ptr<CCustomDialog> CCustomDialog::Create() {
    return ole::MakeObject<CCustomDialog>();
}

void CCustomDialog::SetDialogListener(const ole::Ptr<ole::Object>& listener) {
    // The listener is held weakly, so the editor does not keep it alive; Browse locks the
    // reference each time it is called.
    m_DialogListenerPtr = ole::WeakRef<ole::Object>(listener);
}

void CCustomDialog::ShowValue(const ole::Variant& value) {
    m_Value = value;
    ole::ResumeNext(ole::ObjectValueErrors, [&] {
        if (value.IsNull())
            return;
        const ole::Variant text = value.IsObject() ? ole::ReduceToValue(value) : value;
        if (text.IsNull() || text.IsObject())
            return;
        win::SetWindowTextA(Window(), ole::CStr(text).c_str());
    });
}

void CCustomDialog::Browse() {
    const auto listener = ole::PtrCast<CCusDialogListener>(m_DialogListenerPtr.Lock());
    if (listener)
        listener->RaiseCustomDialogEvent();
}

} // namespace attrgrid
