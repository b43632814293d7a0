/*
 * Implements the ordered, keyed property collection. Add validates its arguments, builds a
 * CProperty through InitProperty, maps an optional host key in m_hostKeys, stores the property in
 * order and in m_byKey, then raises PropertyAdded. Item selects by 1-based position or by key.
 * Remove, RemoveByKey and Clear first tell the owner, then take properties out of both stores and
 * the host-key map, then raise their event. Each property's Stored flag is kept in step with
 * membership, so a removal can see that an owner's handler already removed it. Info registers the
 * dispatch interface, its defaults and the three events.
 */
#include "propertylist/model/property/CProperties.h"

#include "propertylist/library/AttrgridErrors.h"
#include "propertylist/model/OwnerContract.h"
#include "propertylist/model/property/CPropertyOwner.h"

#include "platform/base/Rounding.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/ClassBuilder.h"
#include "platform/ole/dispatch/Enumerator.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/text/TextEdits.h"
#include "shared/util/EditorValue.h"

#include <algorithm>
#include <cmath>

namespace attrgrid {

namespace {

// Source name attached to every error that Add raises.
constexpr const char* kAddSource = "CProperties.Add";

[[noreturn]] void RaiseAddError(const ole::DefinedError& error) {
    ole::RaiseError(error, kAddSource);
}

// Integers, floating point, currency and Boolean select by position; dates do not.
bool IsPositionType(const ole::Variant& value) {
    // For example, a Double of 2.4 selects by position, while a Date is not looked up at all.
    return value.IsNumericType() && value.ValueType() != ole::VT_DATE;
}

} // namespace

// m_events is bound to this class's info, which declares the event interface that handlers connect
// to.
CProperties::CProperties() : m_hostKeys(ole::Collection::Create()), m_events(Info(), this) {}

CProperties::~CProperties() {
    // After this, Owner() is null and TellOwnerLeaving tells nobody.
    m_owner = 0;
    // Properties can outlive the collection through other references, so they are marked as no
    // longer stored.
    for (const auto& property : m_properties)
        property->SetStored(false);
}

void CProperties::Store(const ole::Ptr<CProperty>& property) {
    // The property is pushed before indexing. If Insert refuses a duplicate or throws, the push is
    // undone, so the order and the index never disagree.
    m_properties.push_back(property);
    try {
        if (!m_byKey.Insert(property.Get()))
            RaiseAddError(errors::PropertyNameInUse);
    } catch (...) {
        m_properties.pop_back();
        throw;
    }
    // The flag is set only once both stores hold the property.
    property->SetStored(true);
}

void CProperties::Unstore(const CProperty& property) {
    // Searches by identity, not by key.
    const auto at = std::find_if(m_properties.begin(), m_properties.end(),
                                 [&](const auto& held) { return held.Get() == &property; });
    // A property that is not a member is a no-op.
    if (at == m_properties.end())
        return;
    m_byKey.Erase(&property);
    (*at)->SetStored(false);
    m_properties.erase(at);
}

void CProperties::TellOwnerLeaving(const CProperty* property) {
    // The contract is null when the owner is gone or lacks CPropertyOwner, and then nobody is
    // told.
    const auto owner = OwnerContract<CPropertyOwner>::Of(m_owner);
    if (owner.contract)
        owner.contract->PropertiesLeaving(property);
}

ole::Ptr<CProperties> CProperties::Create() {
    return ole::MakeObject<CProperties>();
}

void CProperties::SetOwner(const ole::Ptr<ole::Object>& anOwner) {
    // Only a weak id is kept, so the collection does not keep its owner alive.
    m_owner = ole::PtrOfObject(anOwner);
}

ole::Ptr<ole::Object> CProperties::Owner() const {
    auto owner = OwnerContract<CPropertyOwner>::Of(m_owner);
    // The object is returned only together with a live CPropertyOwner contract.
    return owner.contract ? std::move(owner.object) : nullptr;
}

ole::Ptr<CProperty> CProperties::Add(const std::string& sName, const ole::Variant& aValue,
                                     const std::string& sCategory, std::string& sKey,
                                     const ole::Ptr<ole::Object>& anObject, bool bAutoUpdate,
                                     int32_t eEditorType) {
    // Deref unwraps a by-reference argument so the checks see the actual value.
    const ole::Variant& value = aValue.Deref();
    if (!shared::IsValidEditorValue(value, eEditorType))
        RaiseAddError(errors::InvalidEditorValue);
    // sKey is by reference, so the caller gets the trimmed key back.
    sKey = std::string(ole::Trim(sKey));
    // A numeric text such as "3" would be taken as a position by Item, so it is refused as a key.
    if (!sKey.empty() && ole::IsNumeric(ole::Variant(sKey)))
        RaiseAddError(errors::InvalidKey);
    // Host keys are checked before internal keys, so the error order is fixed.
    if (!sKey.empty() && m_hostKeys->ContainsKey(sKey))
        RaiseAddError(errors::PropertyKeyInUse);
    // For example, category "Font" and name "Size" give "Font_Size". An empty category gives
    // "_Size".
    std::string internalKey = sCategory + "_" + sName;
    if (m_byKey.Find(internalKey))
        RaiseAddError(errors::PropertyNameInUse);
    // With no live owner, a fully valid call stores nothing and returns null.
    ole::Ptr<ole::Object> owner = Owner();
    if (!owner)
        return {};

    // Keeps the collection alive while PropertyAdded handlers run, even if they release it.
    ole::Ptr<CProperties> self(this);
    ole::Ptr<CProperty> property = CProperty::Create();
    property->InitProperty(owner, sName, value, anObject, bAutoUpdate, eEditorType);
    property->SetCategory(sCategory);
    if (!sKey.empty()) {
        // The host key is mapped before Store so that the catch below can roll it back if storing
        // fails.
        m_hostKeys->Append(ole::Variant(internalKey), sKey);
        property->SetKey(sKey);
    }
    try {
        property->LetInternalKey(std::move(internalKey));
        Store(property);
    } catch (...) {
        // On failure only the host key needs undoing, because Store already removed its own push.
        if (!sKey.empty())
            m_hostKeys->RemoveByKey(sKey);
        throw;
    }

    ole::Variant args[] = {ole::Variant(property)};
    try {
        // Handler errors are not passed on: the add has already succeeded and the property is
        // returned.
        m_events.Raise(PropertyAdded, args);
    } catch (const ole::Error&) {
        // Handlers' failures are reported by the raise itself; the property is stored.
    }
    return property;
}

ole::Ptr<CProperty> CProperties::Add(const std::string& sName, const ole::Variant& aValue,
                                     const std::string& sCategory, int32_t eEditorType) {
    std::string key;
    // No host key, no source object, auto-update on.
    return Add(sName, aValue, sCategory, key, nullptr, true, eEditorType);
}

ole::Ptr<CProperty> CProperties::AddFromDispatch(const std::string& sName, ole::Variant& aValue,
                                                 const std::string& sCategory, std::string& sKey,
                                                 ole::Variant& anObject, bool bAutoUpdate,
                                                 int32_t& eEditorType) {
    const ole::Variant& source = anObject.Deref();
    ole::Ptr<ole::Object> object;
    // Missing or Empty means no source object. Any other non-object, such as a string, raises a
    // type mismatch.
    if (source.IsObject())
        object = source.AsObject();
    else if (!source.IsMissing() && !source.IsEmpty())
        ole::RaiseError(ole::ERR_TYPE_MISMATCH);
    return Add(sName, aValue, sCategory, sKey, object, bAutoUpdate, eEditorType);
}

ole::Ptr<CProperty> CProperties::Item(const ole::Variant& vntIndexKey) const {
    const ole::Variant& index = vntIndexKey.Deref();
    // An empty collection returns null before the index is examined, so even position 0 raises
    // nothing.
    if (m_properties.empty())
        return {};
    if (IsPositionType(index)) {
        // Half-even rounding: 2.5 gives 2 and 3.5 gives 4, while 0.4 gives 0 and raises a
        // subscript error.
        const double position = base::RoundHalfEven(ole::CDbl(index));
        // The negated test also rejects a NaN position.
        if (!(position >= 1 && position <= Count()))
            ole::RaiseError(ole::ERR_SUBSCRIPT);
        return m_properties[static_cast<size_t>(position) - 1];
    }
    if (!index.IsString())
        return {};
    const std::string& key = index.AsString();
    // A host key is tried first. If it maps to an internal key that is no longer stored, the text
    // is then tried as an internal key, such as "Font_Size".
    if (m_hostKeys->ContainsKey(key)) {
        const std::string internalKey = ole::CStr(m_hostKeys->ItemByKey(key));
        if (CProperty* property = m_byKey.Find(internalKey))
            return ole::Ptr<CProperty>(property);
    }
    // Null when neither kind of key matches.
    return ole::Ptr<CProperty>(m_byKey.Find(key));
}

ole::Ptr<CProperty> CProperties::ItemFromDispatch(ole::Variant& vntIndexKey) const {
    return Item(vntIndexKey);
}

ole::Ptr<CProperty> CProperties::ItemByInternalKey(std::string_view sKey) const {
    CProperty* property = m_byKey.Find(sKey);
    if (!property)
        ole::RaiseError(ole::ERR_INVALID_CALL);
    return ole::Ptr<CProperty>(property);
}

std::vector<ole::Variant> CProperties::Snapshot() const {
    // Copies the members so the enumerator is not affected by adds or removes during a loop.
    std::vector<ole::Variant> items;
    items.reserve(m_properties.size());
    for (const auto& property : m_properties)
        items.emplace_back(property);
    return items;
}

ole::Ptr<ole::Object> CProperties::NewEnum() const {
    return ole::Enumerator::Create(Snapshot());
}

ole::Variant CProperties::Clear() {
    // Keeps the collection alive while the owner and the handlers run.
    ole::Ptr<CProperties> self(this);
    // Null means every property is leaving. The owner is told before anything changes, so it still
    // sees them all.
    TellOwnerLeaving(nullptr);
    // Keeps the properties alive until the handlers of the event have run.
    const std::vector<ole::Ptr<CProperty>> removed = std::move(m_properties);
    // A moved-from vector is only valid, not guaranteed empty, so it is cleared explicitly.
    m_properties.clear();
    m_byKey.Clear();
    for (const auto& property : removed)
        property->SetStored(false);
    m_hostKeys->Clear();
    try {
        // Handler errors are ignored, since the clear is already done.
        m_events.Raise(PropertiesCleared);
    } catch (const ole::Error&) {
    }
    // Always Empty; the Variant return type only serves the dispatch method.
    return {};
}

void CProperties::Remove(const ole::Variant& index) {
    // An unknown key or a non-text index removes nothing. An out-of-range position still raises
    // from Item.
    if (ole::Ptr<CProperty> property = Item(index))
        RemoveFound(property, true);
}

void CProperties::RemoveByKey(std::string_view sKey) {
    // The key is tried as a host key, then as an internal key. A miss raises invalid call, and
    // key-map errors are passed on.
    ole::Ptr<CProperty> property = Item(ole::Variant(std::string(sKey)));
    if (!property)
        ole::RaiseError(ole::ERR_INVALID_CALL);
    RemoveFound(property, false);
}

void CProperties::RemoveFound(const ole::Ptr<CProperty>& property, bool trapKeyErrors) {
    ole::Ptr<CProperties> self(this);
    // This extra reference keeps the property alive through the owner's and the event handlers'
    // code.
    ole::Ptr<CProperty> held = property;
    TellOwnerLeaving(held.Get());
    // The owner's handlers may have removed it already, and told everyone so.
    if (!held->Stored())
        return;
    // Copied before Unstore so the host-key check below compares against this property's own key.
    const std::string internalKey = held->GetInternalKey();
    Unstore(*held);
    // The host key goes before the handlers run: a handler may add a property under the same
    // internal key (same name and category), and the old key must not resolve to that one.
    if (const std::string hostKey = held->GetKey(); !hostKey.empty()) {
        try {
            // The host key is removed only while it still maps to this property's internal key.
            if (m_hostKeys->ContainsKey(hostKey) &&
                ole::CStr(m_hostKeys->ItemByKey(hostKey)) == internalKey)
                m_hostKeys->RemoveByKey(hostKey);
        } catch (const ole::Error&) {
            // RemoveByKey passes errors from the host-key map on, while Remove swallows them.
            if (!trapKeyErrors)
                throw;
        }
    }
    ole::Variant args[] = {ole::Variant(held)};
    try {
        // Handler errors are ignored, since the property is already gone.
        m_events.Raise(PropertyDeleted, args);
    } catch (const ole::Error&) {
    }
}

const ole::ClassInfo& CProperties::Info() {
    using C = CProperties;
    // Built once, on the first call.
    static const ole::ClassInfo info =
        ole::ClassBuilder<C>("CProperties")
            .Library("Attrgrid")
            .ClassId("{6A1D2C30-4B7E-4F21-9C3A-5E8D7B210401}")
            .Interface("_CProperties", "{6A1D2C30-4B7E-4F21-9C3A-5E8D7B210402}",
                       ole::TYPEFLAG_FDUAL)
            .EventInterface("__CProperties", "{6A1D2C30-4B7E-4F21-9C3A-5E8D7B210403}")
            .Method("Add", IdAdd, &C::AddFromDispatch,
                    ole::Params({ole::Arg("sName"), ole::Opt("aValue"), ole::Opt("sCategory", ""),
                                 ole::Opt("sKey", ""), ole::Opt("anObject"),
                                 ole::Opt("bAutoUpdate", true),
                                 ole::Opt("eEditorType", int32_t{shared::ksTextEditor})}))
            .Method("Item", IdItem, &C::ItemFromDispatch, ole::Params({ole::Arg("vntIndexKey")}))
            .Get("Count", IdCount, &C::Count)
            .Get("NewEnum", IdNewEnum, &C::NewEnum, ole::Restricted() | ole::Hidden())
            .Method("Clear", IdClear, &C::Clear)
            .Method("Remove", IdRemove, &C::Remove, ole::Params({ole::Arg("Index")}))
            .Event("PropertyAdded", PropertyAdded,
                   {{"aProperty", ole::VT_DISPATCH, false, "CProperty"}})
            .Event("PropertyDeleted", PropertyDeleted,
                   {{"aProperty", ole::VT_DISPATCH, false, "CProperty"}})
            .Event("PropertiesCleared", PropertiesCleared, {})
            .Build();
    return info;
}

} // namespace attrgrid
