/*
 * Serves one library's classes. AddClass records each class with its factory and adds its type
 * information to a shared type library. RegisterServer publishes that library and registers each
 * class in ClassRegistry with a factory that goes through CreateInstance, so every object created
 * that way is tracked. CanUnloadNow combines the live-object count with the lock count, and
 * UnregisterServer removes both the classes and the library.
 */
#include "platform/ole/registry/LibraryServer.h"

#include "platform/ole/error/Error.h"
#include "platform/ole/registry/ClassFactory.h"
#include "platform/ole/typeinfo/TypeLibraryRegistry.h"

#include <algorithm>

namespace ole {

LibraryServer::LibraryServer(std::string name, const Guid& libraryId, uint16_t major,
                             uint16_t minor)
    : m_name(name),
      m_types(std::make_shared<TypeLibrary>(std::move(name), libraryId, major, minor)) {}

LibraryServer::~LibraryServer() = default;

LibraryServer& LibraryServer::AddClass(std::string progId, ClassFactoryFunction factory,
                                       const ClassInfo& info, ClassFlags flags) {
    // `info` is kept by address, so it must outlive this server.
    m_types->AddClass(info);
    m_classes.push_back(ServedClass{std::move(progId), std::move(factory), &info, flags});
    return *this;
}

const LibraryServer::ServedClass* LibraryServer::FindClass(const Guid& classId) const {
    for (const ServedClass& served : m_classes) {
        // Classes are matched by their ClassInfo's id; if two share an id, the first one added
        // wins.
        if (served.info->ClassId() == classId)
            return &served;
    }
    return nullptr;
}

Ptr<Object> LibraryServer::CreateInstance(const Guid& classId) {
    const ServedClass* served = FindClass(classId);
    if (!served)
        RaiseError(ERR_INVALID_CLASS_STRING, RuntimeErrorText(ERR_INVALID_CLASS_STRING) + ": " +
                                                 m_name + " serves no class id " +
                                                 classId.ToString());
    // A null result from the factory is returned as it is and is not tracked.
    Ptr<Object> object = served->factory();
    if (object)
        m_objects.push_back(PtrOfObject(object));
    return object;
}

HRESULT LibraryServer::GetClassObject(const Guid& classId, const Guid& iid, Ptr<Object>& factory) {
    // Cleared first, so every failure leaves `factory` empty: CLASS_E_CLASSNOTAVAILABLE for an
    // unknown class, E_NOINTERFACE when the factory object lacks `iid`.
    factory.Reset();
    if (!FindClass(classId))
        return CLASS_E_CLASSNOTAVAILABLE;
    Ptr<Object> created = MakeObject<ClassFactory>(*this, classId);
    factory = created->QueryInterface(iid);
    return factory ? S_OK : E_NOINTERFACE;
}

HRESULT LibraryServer::RegisterServer() {
    TypeLibraryRegistry::Register(m_types);
    for (const ServedClass& served : m_classes) {
        const Guid classId = served.info->ClassId();
        // The factory captures `this`, so the server must stay alive while these registrations
        // stay in the class registry.
        ClassFactoryFunction factory = [this, classId] { return CreateInstance(classId); };
        RegisterClass(served.progId, classId, std::move(factory), served.info, served.flags);
    }
    return S_OK;
}

HRESULT LibraryServer::UnregisterServer() {
    for (const ServedClass& served : m_classes)
        ClassRegistry::Unregister(served.info->ClassId());
    TypeLibraryRegistry::Unregister(m_types->LibraryId());
    return S_OK;
}

size_t LibraryServer::LiveObjectCount() const {
    // Counting also prunes: ids whose objects are gone are dropped, so the stored list shrinks as
    // objects die.
    std::erase_if(m_objects, [](uint32_t id) { return !ObjectFromPtr(id); });
    return m_objects.size();
}

void LibraryServer::Lock(bool lock) {
    // Locks are counted, not flagged. For example, Lock(true) twice and then Lock(false) once
    // leaves 1, so CanUnloadNow gives S_FALSE. Extra unlocks can drive the count below zero, which
    // counts as unlocked.
    m_locks += lock ? 1 : -1;
}

HRESULT LibraryServer::CanUnloadNow() const {
    return LiveObjectCount() == 0 && m_locks <= 0 ? S_OK : S_FALSE;
}

} // namespace ole
