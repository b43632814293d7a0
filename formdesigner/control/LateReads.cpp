/*
 * Helpers that read and write a hosted control's members by name through late binding. ReadMember,
 * ReadObject, ReadSingle and WriteMember let any error from the call reach the caller. TryRead and
 * TryReadObject first look up the member's id and give an empty result when the control lacks the
 * member or the read raises an ole::Error.
 */
#include "formdesigner/control/LateReads.h"

#include "platform/forms/control/Control.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/Error.h"

namespace layoutdesk {

ole::Variant ReadMember(const ole::Ptr<ole::Object>& control, std::string_view name) {
    return ole::GetProperty(ole::Variant(control), name);
}

ole::Ptr<ole::Object> ReadObject(const ole::Ptr<ole::Object>& control, std::string_view name) {
    return ole::GetObjectProperty(ole::Variant(control), name).AsObject();
}

float ReadSingle(const ole::Ptr<ole::Object>& control, std::string_view name) {
    return ole::CSng(ReadMember(control, name));
}

void WriteMember(const ole::Ptr<ole::Object>& control, std::string_view name,
                 const ole::Variant& value) {
    ole::LetProperty(ole::Variant(control), name, value);
}

// The object may be held directly or by reference, which Deref resolves. A non-object value, or an
// object that is not a forms::Control, gives null.
ole::Ptr<ole::Object> ControlIn(const ole::Variant& item) {
    if (!item.Deref().IsObject())
        return {};
    ole::Ptr<ole::Object> object = item.Deref().AsObject();
    if (!dynamic_cast<forms::Control*>(object.Get()))
        return {};
    return object;
}

// A member the control lacks is asked of its class table: a raise costs far more than the read.
std::optional<ole::Variant> TryRead(const ole::Ptr<ole::Object>& control, std::string_view name) {
    const ole::Variant target(control);
    const ole::DISPID id = ole::MemberIdOf(target, name);
    if (id == ole::DISPID_UNKNOWN)
        return std::nullopt;
    try {
        return ole::GetPropertyById(target, id);
    } catch (const ole::Error&) {
        return std::nullopt;
    }
}

ole::Ptr<ole::Object> TryReadObject(const ole::Ptr<ole::Object>& control, std::string_view name) {
    const ole::Variant target(control);
    const ole::DISPID id = ole::MemberIdOf(target, name);
    if (id == ole::DISPID_UNKNOWN)
        return {};
    try {
        const ole::Variant value = ole::GetObjectPropertyById(target, id);
        // An object read that yields no object, such as Nothing, also counts as no object.
        if (!value.IsObject())
            return {};
        return value.AsObject();
    } catch (const ole::Error&) {
        return {};
    }
}

} // namespace layoutdesk
