/*
 * Performs late-bound gets, lets, sets and method calls on a Variant holding an object, by member
 * name or DISPID. Every entry point first resolves the target with RequireObject, and names go
 * through IdOf. The forms taking const arguments copy them with InvokeCopied, which appends any
 * assigned value last. GetProperty and GetPropertyById then pass the result to ReduceToValue,
 * which follows default members until a non-object remains.
 */
#include "platform/ole/dispatch/LateBinding.h"

#include "platform/ole/error/Error.h"

#include <optional>
#include <vector>

namespace ole {

namespace {

// Default members may return objects whose default member returns objects; a cycle is a fault
// of the object model, reported instead of looping.
constexpr int kMaxReductions = 64;

DISPID IdOf(Object& object, std::string_view name) {
    const DISPID id = object.GetIDsOfNames(name);
    if (id == DISPID_UNKNOWN)
        RaiseError(ERR_NO_MEMBER);
    return id;
}

Variant InvokeCopied(Object& object, DISPID id, uint16_t kinds, std::span<const Variant> args,
                     const Variant* value) {
    // Invoke takes mutable arguments, so the const span is copied. The assigned value, when one is
    // given, goes after the others as the last argument.
    std::vector<Variant> all(args.begin(), args.end());
    if (value)
        all.push_back(*value);
    return object.Invoke(id, kinds, all);
}

// Asking for both kinds lets either a property getter or a method answer the same call.
constexpr uint16_t kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

} // namespace

Ptr<Object> RequireObject(const Variant& value) {
    const Variant& v = value.Deref();
    if (!v.IsObject())
        RaiseError(ERR_TYPE_MISMATCH);
    Ptr<Object> object = v.AsObject();
    if (!object)
        RaiseError(ERR_OBJECT_NOT_SET);
    return object;
}

Variant ReduceToValue(const Variant& value) {
    Variant current = value.Deref();
    // Each pass calls the current object's default member (DISPID_VALUE) with no arguments. A
    // non-object result ends the loop, and a Nothing result raises object not set on the next
    // pass. When i reaches 64, the chain is reported as having no member.
    for (int i = 0; current.IsObject(); ++i) {
        if (i == kMaxReductions)
            RaiseError(ERR_NO_MEMBER);
        Ptr<Object> object = RequireObject(current);
        current = object->Invoke(DISPID_VALUE, kGet, {});
    }
    return current;
}

Variant GetPropertyById(const Variant& objOrValue, DISPID id, std::span<const Variant> args) {
    return ReduceToValue(GetObjectPropertyById(objOrValue, id, args));
}

Variant GetObjectPropertyById(const Variant& obj, DISPID id, std::span<const Variant> args) {
    return InvokeCopied(*RequireObject(obj), id, kGet, args, nullptr);
}

void LetPropertyById(const Variant& obj, DISPID id, const Variant& value,
                     std::span<const Variant> args) {
    InvokeCopied(*RequireObject(obj), id, DISPATCH_PROPERTYPUT, args, &value);
}

void SetPropertyById(const Variant& obj, DISPID id, const Variant& value,
                     std::span<const Variant> args) {
    InvokeCopied(*RequireObject(obj), id, DISPATCH_PROPERTYPUTREF, args, &value);
}

// The caller's span goes to Invoke without a copy.
Variant CallMethodById(const Variant& obj, DISPID id, std::span<Variant> args) {
    return RequireObject(obj)->Invoke(id, kGet, args);
}

Variant InvokeById(const Variant& obj, DISPID id, uint16_t kinds, std::span<Variant> args) {
    return RequireObject(obj)->Invoke(id, kinds, args);
}

Variant InvokeNamed(const Variant& obj, DISPID id, uint16_t kinds, std::span<Variant> args,
                    std::span<const DISPID> names) {
    // Named arguments occupy the tail of args, after the positional ones.
    if (names.size() > args.size())
        RaiseError(ERR_ARGUMENT_COUNT);
    const size_t positional = args.size() - names.size();
    std::vector<Variant> ordered(args.begin(), args.begin() + static_cast<ptrdiff_t>(positional));
    std::optional<Variant> putValue;
    // Example: args [a, x, v] with names [2, DISPID_PROPERTYPUT] gives positional 1 and ordered
    // [a]. x goes to slot 2 after slot 1 is padded with Missing, and v is appended, giving [a,
    // Missing, ByRef(x), v].
    for (size_t i = 0; i < names.size(); ++i) {
        Variant& arg = args[positional + i];
        const DISPID name = names[i];
        if (name == DISPID_PROPERTYPUT) {
            putValue = arg;
            continue;
        }
        // A named slot below the positional count would overwrite a positional argument, and a
        // slot that is already filled means the same name was given twice; both raise an
        // argument-count error.
        if (name < 0 || static_cast<size_t>(name) < positional)
            RaiseError(ERR_ARGUMENT_COUNT);
        const auto index = static_cast<size_t>(name);
        if (ordered.size() <= index)
            ordered.resize(index + 1, Variant::Missing());
        else if (!ordered[index].IsMissing())
            RaiseError(ERR_ARGUMENT_COUNT);
        // By-reference arguments stay references to the caller's variables.
        ordered[index] = arg.IsByRef() ? arg : Variant::ByRef(arg);
    }
    if (putValue)
        ordered.push_back(*putValue);
    return RequireObject(obj)->Invoke(id, kinds, ordered);
}

// Unlike IdOf, this raises nothing: a non-object, Nothing or an unknown name all give
// DISPID_UNKNOWN.
DISPID MemberIdOf(const Variant& obj, std::string_view name) {
    const Variant& v = obj.Deref();
    if (!v.IsObject())
        return DISPID_UNKNOWN;
    const Ptr<Object> object = v.AsObject();
    return object ? object->GetIDsOfNames(name) : DISPID_UNKNOWN;
}

Variant GetProperty(const Variant& objOrValue, std::string_view name,
                    std::span<const Variant> args) {
    // GetObjectProperty stops at the member's result, while GetProperty goes on to reduce an
    // object result to a plain value.
    return ReduceToValue(GetObjectProperty(objOrValue, name, args));
}

Variant GetObjectProperty(const Variant& obj, std::string_view name,
                          std::span<const Variant> args) {
    Ptr<Object> object = RequireObject(obj);
    return InvokeCopied(*object, IdOf(*object, name), kGet, args, nullptr);
}

void LetProperty(const Variant& obj, std::string_view name, const Variant& value,
                 std::span<const Variant> args) {
    Ptr<Object> object = RequireObject(obj);
    InvokeCopied(*object, IdOf(*object, name), DISPATCH_PROPERTYPUT, args, &value);
}

void SetProperty(const Variant& obj, std::string_view name, const Variant& value,
                 std::span<const Variant> args) {
    Ptr<Object> object = RequireObject(obj);
    InvokeCopied(*object, IdOf(*object, name), DISPATCH_PROPERTYPUTREF, args, &value);
}

Variant CallMethod(const Variant& obj, std::string_view name, std::span<Variant> args) {
    Ptr<Object> object = RequireObject(obj);
    return object->Invoke(IdOf(*object, name), kGet, args);
}

} // namespace ole
