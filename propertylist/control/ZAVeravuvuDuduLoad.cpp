// Loading an object's properties: the members its type information describes, then, for a control
// sited on a form, the properties its extender adds.

#include "propertylist/control/GridGeometry.h"
#include "propertylist/control/ZAVeravuvuDudu.h"
#include "propertylist/control/load/EditorChoice.h"
#include "propertylist/control/load/ExtenderTable.h"
#include "propertylist/control/load/PropertyCategory.h"
#include "propertylist/control/load/WriteBack.h"

#include "platform/forms/host/Extender.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/registry/ClassRegistry.h"
#include "platform/ole/typeinfo/InterfaceInfo.h"
#include "platform/ole/typeinfo/TypeInfoService.h"
#include "platform/ole/typeinfo/TypeLibInfo.h"

#include <algorithm>

namespace attrgrid {

namespace {

// Follows a by-reference variant to its value; an omitted or empty optional argument counts as
// false, anything else goes through the usual boolean conversion.
bool OptionalFlag(const ole::Variant& flag) {
    const ole::Variant& value = flag.Deref();
    if (value.IsMissing() || value.IsEmpty())
        return false;
    return ole::CBool(value);
}

// Only members with a getter plus a Let, a Set or both are loaded: Get|Let passes, while a lone
// Get, or Let|Set with no Get, is skipped.
bool IsLoadedKind(int32_t kinds) {
    return kinds == (load::kKindGet | load::kKindLet) ||
           kinds == (load::kKindGet | load::kKindSet) ||
           kinds == (load::kKindGet | load::kKindLet | load::kKindSet);
}

// The control inside a form's extender; the extender itself when it holds none.
ole::Ptr<ole::Object> DescribedObject(const ole::Variant& aVBObject) {
    // A target that is not an extender is described as itself.
    ole::Ptr<ole::Object> object = aVBObject.AsObject();
    if (!dynamic_cast<forms::Extender*>(object.Get()))
        return object;
    // The late-bound read of "object" may fail; any ole::Error falls back to the extender, as does
    // an inner value of Nothing.
    try {
        const ole::Variant inner = ole::GetObjectProperty(aVBObject, "object");
        if (inner.IsObject() && !inner.IsNothing())
            return inner.AsObject();
    } catch (const ole::Error&) {
    }
    return object;
}

} // namespace

// LockRefresh is held for the whole load and restored once at the end, so the rows are laid out
// and painted once instead of after every Add.
bool ZAVeravuvuDudu::LoadObjectProperties(ole::Variant& aVBObject, const ole::Variant& bClear,
                                          const ole::Variant& bAutoUpdate) {
    // A released control loads nothing and reports false.
    if (m_released)
        return false;
    // A copy: the host's variant is by reference and its handlers may change it during the load.
    const ole::Variant target = aVBObject.Deref();
    // Rejected here, before the refresh lock is touched, so an invalid target leaves the control's
    // state as it was.
    if (!target.IsObject() || target.IsNothing())
        return false;
    // Holds a reference to the control so the host's handlers during the load cannot free it under
    // this call.
    ole::Ptr<ZAVeravuvuDudu> self(this);
    const bool clear = OptionalFlag(bClear);
    const bool autoUpdate = OptionalFlag(bAutoUpdate);

    // The caller's own LockRefresh setting is saved and restored at the end, whatever it was.
    const bool lockRefresh = m_settings.lockRefresh;
    LetLockRefresh(true);
    if (clear) {
        // What the user typed is stored before the rows go (the clear commits it too).
        CommitActiveEditor();
        ole::ResumeNext(ole::NoErrorExpected, [&] {
            if (const ole::Ptr<CProperties> properties = m_CProperties)
                properties->Clear();
        });
    }
    // For an extender, type information comes from the inner control, but values are still read
    // and written through the extender itself (target).
    const ole::Ptr<ole::Object> described = DescribedObject(target);
    ole::ResumeNext(ole::NoErrorExpected,
                    [&] { AddTypeInfoProperties(target, described, autoUpdate); });
    // Only a control sited on a form gets the extender's rows, after its own members.
    if (dynamic_cast<forms::Extender*>(target.AsObject().Get()))
        ole::ResumeNext(ole::NoErrorExpected, [&] { AddStandardProperties(target, autoUpdate); });
    // The restore runs under ResumeNext, so the call still returns true if the delayed layout
    // fails; true also means nothing about how many rows were added.
    ole::ResumeNext(ole::NoErrorExpected, [&] { LetLockRefresh(lockRefresh); });
    return true;
}

// The type-information service is created once and kept in m_TypeInfoApp. A non-dispatch interface
// is swapped for the dispatch view of the same-named type in its registered library. Any
// ole::Error returns what was obtained so far, possibly null.
ole::Ptr<ole::Object>
ZAVeravuvuDudu::GetObjectInterfaceInfo(const ole::Ptr<ole::Object>& anObject) {
    ole::Ptr<ole::Object> result;
    try {
        if (!m_TypeInfoApp)
            m_TypeInfoApp = ole::ClassRegistry::Create(ole::CLSID_TypeInfoService);
        const auto service = ole::PtrCast<ole::TypeInfoService>(m_TypeInfoApp);
        if (!service)
            return nullptr;
        result = service->InterfaceInfoFromObject(anObject);
        const auto info = ole::PtrCast<ole::InterfaceInfo>(result);
        // No info or already a dispatch interface: nothing to swap.
        if (!info || info->TypeKind() == ole::TKIND_DISPATCH)
            return result;
        // A dual or plain interface: its library's type of the same name gives the dispatch view.
        const auto library = ole::PtrCast<ole::TypeLibInfo>(service->TypeLibInfoFromRegistry(
            info->LibraryGuid(), info->MajorVersion(), info->MinorVersion(),
            static_cast<int32_t>(info->Description().Library().Lcid())));
        // Without the library the non-dispatch info is returned; the caller then asks its
        // description for a dispatch view and checks the kind again.
        if (!library)
            return result;
        if (const auto type = ole::PtrCast<ole::InterfaceInfo>(library->FindType(info->Name()))) {
            if (ole::Ptr<ole::Object> view = type->DispatchView())
                result = std::move(view);
        }
    } catch (const ole::Error&) {
    }
    return result;
}

void ZAVeravuvuDudu::AddTypeInfoProperties(const ole::Variant& aVBObject,
                                           const ole::Ptr<ole::Object>& described,
                                           bool bAutoUpdate) {
    // A null object or one without type information adds no rows.
    if (!described)
        return;
    const auto info = ole::PtrCast<ole::InterfaceInfo>(GetObjectInterfaceInfo(described));
    if (!info)
        return;
    const ole::InterfaceDescription dispatch = info->TypeKind() == ole::TKIND_DISPATCH
                                                   ? info->Description()
                                                   : info->Description().DispatchView();
    // An interface with no dispatch view adds no rows.
    if (dispatch.TypeKind() != ole::TKIND_DISPATCH)
        return;
    // Copies: event handlers below may unregister the library that describes the object.
    const std::vector<ole::MemberDescription> members = dispatch.Members();
    // Entries carry each name once with all its invoke kinds combined; members hold one record per
    // accessor, searched below for the getter's type, id and help.
    const std::vector<ole::FilteredMember> entries = dispatch.FilteredMembers();
    const uint32_t lcid = dispatch.Library().Lcid();
    const ole::Ptr<ole::Object> source = aVBObject.AsObject();

    for (const ole::FilteredMember& entry : entries) {
        // Checked on every entry, since the Add and the setters below raise events that may tear
        // the control down.
        if (m_released)
            return;
        if (entry.skip || !IsLoadedKind(entry.invokeKinds))
            continue;
        const auto getter =
            std::find_if(members.begin(), members.end(), [&](const ole::MemberDescription& m) {
                return m.name == entry.name && m.invokeKind == ole::DISPATCH_PROPERTYGET;
            });
        // A member with no getter record, or whose type cannot be shown, is skipped.
        if (getter == members.end() || getter->returnType.cannotBeShown)
            continue;
        const load::PropertyCategory category =
            load::CategoryNameFromId(*described, getter->memberId, lcid);
        // A member whose category resolves to the nil category is hidden.
        if (category.number == load::kNilCategory)
            continue;
        // A value that cannot be read is not shown, rather than shown with a stale one.
        const std::optional<ole::Variant> value =
            load::ReadByName(aVBObject, entry.name, entry.invokeKinds);
        if (!value)
            continue;
        // Read afresh for every entry; if the collection is gone the loop stops instead of
        // skipping.
        const ole::Ptr<CProperties> properties = m_CProperties;
        if (!properties)
            return;
        ole::Ptr<CProperty> property;
        try {
            // The member's name doubles as the row's key.
            std::string key = entry.name;
            property = properties->Add(entry.name, *value, category.name, key, source, bAutoUpdate,
                                       shared::ksTextEditor);
        } catch (const ole::Error&) {
        }
        // A refused Add (a second load without clearing) shows nothing and writes nothing.
        if (!property)
            continue;
        // The row is read-only exactly when TestWriteBack returns true, using the same invoke
        // kinds as the read.
        ole::ResumeNext(ole::NoErrorExpected, [&] {
            property->LetReadOnly(load::TestWriteBack(aVBObject, entry.name, entry.invokeKinds));
        });
        // Each group of setters has its own ResumeNext, so a failing help setter does not stop the
        // editor choice below.
        ole::ResumeNext(ole::NoErrorExpected, [&] {
            property->LetHelpFile(getter->helpFile);
            property->LetHelpContext(getter->helpContext);
            property->LetHelp(getter->helpString);
        });
        ole::ResumeNext(ole::NoErrorExpected, [&] {
            const load::EditorChoice choice = load::ChooseEditorForType(getter->returnType);
            // Some return types get no row at all: the row just added is taken out again rather
            // than given an editor.
            if (choice.remove)
                RemoveLoadedProperty(property);
            else
                load::ApplyEditorChoice(choice, *property);
        });
    }
}

// One pass over the extender table; a row whose property already exists or cannot be read is
// skipped, and the remaining setters for it each run independently.
void ZAVeravuvuDudu::AddStandardProperties(const ole::Variant& aVBObject, bool bAutoUpdate) {
    for (const load::ExtenderRow& row : load::ExtenderRows()) {
        if (m_released)
            return;
        ole::Ptr<CProperty> property;
        ole::ResumeNext(ole::NoErrorExpected, [&] {
            property = AddStandardProperty(aVBObject, row.name, row.category, row.asObject,
                                           row.testWriteBack, bAutoUpdate);
        });
        if (!property)
            continue;
        ole::ResumeNext(ole::NoErrorExpected, [&] { property->LetEditorType(row.editorType); });
        // Forced read-only is applied after the write-back test inside AddStandardProperty, so it
        // overrides that result.
        if (row.forceReadOnly)
            ole::ResumeNext(ole::NoErrorExpected, [&] { property->LetReadOnly(true); });
        if (row.editorType == shared::ksPictureEditor)
            ole::ResumeNext(ole::NoErrorExpected, [&] {
                property->SetEditorParam("Filter", std::string(load::kPictureFilter));
            });
        for (const load::ExtenderListItem& item : row.listItems) {
            ole::ResumeNext(ole::NoErrorExpected, [&] {
                // The table decides the list values' width: an item value of 3 becomes a 16-bit 3
                // unless the row asks for long values.
                const ole::Variant value = row.longItemValues
                                               ? ole::Variant(item.value)
                                               : ole::Variant(static_cast<int16_t>(item.value));
                property->GetListItems()->Add(std::string(item.text), value);
            });
        }
        ole::ResumeNext(ole::NoErrorExpected, [&] { property->LetHelp(std::string(row.help)); });
    }
}

// Returns null if the name is already in the collection; since type-information members load
// first, an extender row of the same name is dropped.
ole::Ptr<CProperty> ZAVeravuvuDudu::AddStandardProperty(const ole::Variant& aVBObject,
                                                        std::string_view sName,
                                                        std::string_view sCategory, bool bAsObject,
                                                        bool bTestWriteBack, bool bAutoUpdate) {
    const ole::Ptr<CProperties> properties = m_CProperties;
    if (!properties || !aVBObject.IsObject() || aVBObject.IsNothing())
        return nullptr;
    const std::string name(sName);
    if (properties->Item(ole::Variant(name)))
        return nullptr;
    // Object-valued properties are read and tested with Set, the rest with Let.
    const int32_t kinds = bAsObject ? load::kKindSet : load::kKindLet;
    const std::optional<ole::Variant> value = load::ReadByName(aVBObject, name, kinds);
    if (!value)
        return nullptr;
    // Extender rows are added with an empty key.
    std::string noKey;
    ole::Ptr<CProperty> property =
        properties->Add(name, *value, std::string(sCategory), noKey, aVBObject.AsObject(),
                        bAutoUpdate, shared::ksTextEditor);
    if (property && bTestWriteBack)
        property->LetReadOnly(load::TestWriteBack(aVBObject, name, kinds));
    return property;
}

void ZAVeravuvuDudu::RemoveLoadedProperty(const ole::Ptr<CProperty>& aProperty) {
    const ole::Ptr<CProperties> properties = m_CProperties;
    if (!properties || !aProperty)
        return;
    // By position: the collection's keyed look-up tries host keys first. The property was just
    // added, so the search starts at the end.
    for (int32_t position = properties->Count(); position >= 1; --position) {
        // Matched by identity of the object, not by name, so only this exact row is removed.
        if (properties->Item(ole::Variant(position)).Get() == aProperty.Get()) {
            // Stops at the first match from the end; an earlier row that is the same object is
            // left.
            properties->Remove(ole::Variant(position));
            return;
        }
    }
}

} // namespace attrgrid
