/*
 * Keeps a per-thread list of class registrations, found by ProgID (case-insensitive) or by class
 * id, and creates objects through their factories. Classes() fills the list with the
 * type-information service on first use. A platform reset swaps in an empty Registry, so the
 * built-ins come back at the next use. Create reads a leading brace as a class id, and CreateFrom
 * turns a missing or non-creatable registration into error 711 or 5 that names what was asked for.
 */
#include "platform/ole/registry/ClassRegistry.h"

#include "platform/base/TextCase.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/typeinfo/TypeInfoService.h"
#include "platform/win/test/TestApi.h"

#include <algorithm>
#include <vector>

namespace ole {

namespace {

// The registrations in the order they were added, and whether the built-in classes have been added
// since the last reset.
struct Registry {
    std::vector<ClassRegistration> classes;
    bool builtinsRegistered = false;
};

Registry& ThreadRegistry() {
    thread_local Registry registry;
    return registry;
}

Registry& Classes() {
    Registry& registry = ThreadRegistry();
    // The flag is set before the registration call, so a call back into Classes() during that
    // registration does not start it again.
    if (!registry.builtinsRegistered) {
        registry.builtinsRegistered = true;
        TypeInfoService::RegisterClass();
    }
    return registry;
}

// A platform reset forgets every class registered since the last one, so what one test registered
// (or took out) cannot decide what a later test creates; the built-in classes come back at the
// next use.
void ForgetClasses() {
    // A fresh Registry also clears builtinsRegistered, which is what makes the built-ins register
    // again on the next Classes().
    ThreadRegistry() = Registry{};
}

[[maybe_unused]] const bool g_resetAdded = (win::test::AddResetStep(&ForgetClasses), true);

// 711 and 5 name what was asked for: a mistyped ProgID is found at once in the message.
[[noreturn]] void InvalidClass(const std::string& why) {
    RaiseError(ERR_INVALID_CLASS_STRING, RuntimeErrorText(ERR_INVALID_CLASS_STRING) + ": " + why);
}

// `asked` is the ProgID, quoted, or the class id, in braces.
Ptr<Object> CreateFrom(const ClassRegistration* registration, const std::string& asked) {
    if (!registration)
        InvalidClass("no class is registered as " + asked);
    // A class marked creatable but registered without a factory also raises 5, not 711.
    if (!registration->flags.creatable || !registration->factory)
        RaiseError(ERR_INVALID_CALL,
                   RuntimeErrorText(ERR_INVALID_CALL) + ": " + asked + " cannot be created");
    return registration->factory();
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

void ClassRegistry::Register(ClassRegistration registration) {
    auto& classes = Classes().classes;
    // A registration replaces every earlier one that shares its class id or its ProgID, so it can
    // remove two entries: one with the same CLSID and another with the same ProgID. A null class
    // id or an empty ProgID matches nothing here.
    std::erase_if(classes, [&](const ClassRegistration& existing) {
        return (!registration.classId.IsNull() && existing.classId == registration.classId) ||
               (!registration.progId.empty() &&
                base::EqualsNoCase(existing.progId, registration.progId));
    });
    classes.push_back(std::move(registration));
}

// An id that is not registered leaves the list unchanged and raises nothing.
void ClassRegistry::Unregister(const Guid& classId) {
    std::erase_if(Classes().classes,
                  [&](const ClassRegistration& existing) { return existing.classId == classId; });
}

const ClassRegistration* ClassRegistry::Find(std::string_view progId) {
    for (const ClassRegistration& registration : Classes().classes) {
        if (base::EqualsNoCase(registration.progId, progId))
            return &registration;
    }
    return nullptr;
}

const ClassRegistration* ClassRegistry::Find(const Guid& classId) {
    for (const ClassRegistration& registration : Classes().classes) {
        if (registration.classId == classId)
            return &registration;
    }
    return nullptr;
}

Ptr<Object> ClassRegistry::Create(std::string_view progIdOrClassId) {
    // "{...}" must parse as a class id; if it does not, it raises 711 and is never looked up as a
    // ProgID. "Lib.Class" goes to the ProgID lookup, and its message shows it quoted.
    if (!progIdOrClassId.empty() && progIdOrClassId.front() == '{') {
        const auto classId = Guid::Parse(progIdOrClassId);
        if (!classId)
            InvalidClass(Quoted(progIdOrClassId) + " is not a class id");
        // Goes through the Guid overload, so the message names the parsed id in the form ToString
        // gives.
        return Create(*classId);
    }
    return CreateFrom(Find(progIdOrClassId), Quoted(progIdOrClassId));
}

Ptr<Object> ClassRegistry::Create(const Guid& classId) {
    return CreateFrom(Find(classId), classId.ToString());
}

void RegisterClass(std::string progId, const Guid& classId, ClassFactoryFunction factory,
                   const ClassInfo* typeInfo, ClassFlags flags) {
    ClassRegistration registration;
    registration.progId = std::move(progId);
    registration.classId = classId;
    registration.factory = std::move(factory);
    registration.info = typeInfo;
    registration.flags = flags;
    ClassRegistry::Register(std::move(registration));
}

// A class whose library is empty gives just its name, for example "Form" rather than ".Form".
std::string ClassIdOf(const Object& object) {
    const ClassInfo& info = object.GetClassInfo();
    return info.Library().empty() ? info.Name() : info.Library() + "." + info.Name();
}

} // namespace ole
