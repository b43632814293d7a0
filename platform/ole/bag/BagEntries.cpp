/*
 * Holds a bag's entries in a vector in first-write order, with a map from case-folded name to
 * vector index, and decides what may be stored. Write checks the name, drops an entry whose value
 * matches the default, and otherwise stores StorableCopy's result in place or at the end. An erase
 * rebuilds the map because later indices shift. NearestStorable falls back from StorableCopy to
 * NearestOf.
 */
#include "platform/ole/bag/BagEntries.h"

#include "platform/base/TextCase.h"
#include "platform/base/Utf8.h"
#include "platform/ole/convert/Equality.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/font/Font.h"
#include "platform/ole/picture/Picture.h"

namespace ole {

namespace {

bool IsStorableValueType(VARTYPE type) {
    switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_BOOL:
    case VT_UI1:
    case VT_ARRAY | VT_UI1:
        return true;
    default:
        return false;
    }
}

// Each byte that is not part of a UTF-8 sequence taken as the Latin-1 character of that value.
std::string Latin1Reading(std::string_view text) {
    std::string read;
    // A byte read as Latin-1 takes at most two UTF-8 bytes, so the result is between the input
    // size and twice it; the reserve is only a hint.
    read.reserve(text.size() + text.size() / 2);
    for (size_t at = 0; at < text.size();) {
        const base::Utf8Step step = base::DecodeUtf8(text, at);
        if (step.valid)
            read.append(text.substr(at, step.length));
        else
            base::AppendUtf8(read, static_cast<unsigned char>(text[at]));
        // Example: for the bytes 'c','a','f',0xE9 the first three are copied as they are, while
        // 0xE9 starts no complete sequence, so it is appended as U+00E9 (C3 A9) and the walk moves
        // on by one byte.
        at += step.valid ? step.length : 1;
    }
    return read;
}

// Only reached with a dereferenced value that StorableCopy refused. Numbers widen to a stored type
// that holds their range: I1 -5 becomes I2 -5, UI2 65535 needs I4, and UI4, UINT, I8 and UI8
// become double, which above 2^53 keeps only the nearest representable value.
Variant NearestOf(const Variant& value) {
    switch (value.Type()) {
    case VT_BSTR:
        return Variant(Latin1Reading(value.AsString()));
    case VT_I1:
        return Variant(int16_t{value.AsI1()});
    case VT_UI2:
        return Variant(int32_t{value.AsUI2()});
    case VT_INT:
        return Variant(value.AsInt());
    case VT_UI4:
        return Variant(static_cast<double>(value.AsUI4()));
    case VT_UINT:
        return Variant(static_cast<double>(value.AsUInt()));
    case VT_I8:
        return Variant(static_cast<double>(value.AsI8()));
    case VT_UI8:
        return Variant(static_cast<double>(value.AsUI8()));
    case VT_ERROR:
        return Variant(value.AsError());
    default:
        break;
    }
    if (!value.IsObject())
        return Variant::Empty();
    // A font gets here only when its name is not UTF-8. Its clone keeps every other attribute and
    // only the name is re-read, so the caller's font is left unchanged.
    if (const auto font = PtrCast<Font>(value.AsObject())) {
        Ptr<Font> copy = font->Clone();
        copy->SetName(Latin1Reading(font->Name()));
        return Variant(copy);
    }
    return Variant::Nothing();
}

} // namespace

Variant BagEntries::NearestStorable(const Variant& value) {
    try {
        return StorableCopy(value);
    } catch (const Error&) {
        return NearestOf(value.Deref());
    }
}

Variant BagEntries::StorableCopy(const Variant& value) {
    const Variant& stored = value.Deref();
    // The UTF-8 test comes before the type test, so an invalid string raises 5 instead of being
    // returned as a storable BSTR.
    if (stored.IsString() && !base::IsValidUtf8(stored.AsString())) {
        RaiseError(ERR_INVALID_CALL);
    }
    if (IsStorableValueType(stored.Type())) {
        return stored;
    }
    if (!stored.IsObject()) {
        RaiseError(ERR_TYPE_MISMATCH);
    }
    const Ptr<Object> object = stored.AsObject();
    if (!object) {
        return Variant::Nothing();
    }
    if (const auto font = PtrCast<Font>(object)) {
        if (!base::IsValidUtf8(font->Name())) {
            RaiseError(ERR_INVALID_CALL);
        }
        // The bag keeps its own clone, so later changes to the caller's font do not reach the
        // stored entry.
        return Variant(font->Clone());
    }
    if (PtrCast<Picture>(object)) {
        return Variant(object);
    }
    RaiseError(ERR_TYPE_MISMATCH);
}

// Example: a Nothing value against a picture default leaves objectA null, so the picture branch
// calls PicturesMatch(nullptr, picture). A font against a picture, or any other class, falls
// through to VariantEquals.
bool BagEntries::MatchesDefault(const Variant& value, const Variant& defaultValue) {
    const Variant& a = value.Deref();
    const Variant& b = defaultValue.Deref();
    if (a.IsObject() && b.IsObject()) {
        const Ptr<Object> objectA = a.AsObject();
        const Ptr<Object> objectB = b.AsObject();
        const auto fontA = PtrCast<Font>(objectA);
        const auto fontB = PtrCast<Font>(objectB);
        if (fontA && fontB) {
            return fontA->SameAttributes(*fontB);
        }
        const auto pictureA = PtrCast<Picture>(objectA);
        const auto pictureB = PtrCast<Picture>(objectB);
        if ((pictureA || !objectA) && (pictureB || !objectB)) {
            return PicturesMatch(pictureA.Get(), pictureB.Get());
        }
    }
    return VariantEquals(a, b);
}

const Variant* BagEntries::Find(std::string_view name) const {
    const auto found = m_indexByFoldedName.find(base::FoldCase(name));
    return found == m_indexByFoldedName.end() ? nullptr : &m_entries[found->second].second;
}

Variant BagEntries::Read(std::string_view name, const Variant& defaultValue) const {
    if (const Variant* stored = Find(name)) {
        if (const auto font = PtrCast<Font>(stored->IsObject() ? stored->AsObject() : nullptr)) {
            return Variant(font->Clone());
        }
        return *stored;
    }
    if (defaultValue.IsMissing()) {
        return Variant::Empty();
    }
    return defaultValue.Deref();
}

void BagEntries::Write(std::string_view name, const Variant& value, const Variant& defaultValue) {
    if (name.size() > kMaxNameBytes || !base::IsValidUtf8(name)) {
        RaiseError(ERR_INVALID_CALL);
    }
    std::string folded = base::FoldCase(name);
    const auto found = m_indexByFoldedName.find(folded);
    // The default test runs before StorableCopy, so a value equal to its default is never checked
    // for storability.
    if (!defaultValue.IsMissing() && MatchesDefault(value, defaultValue)) {
        if (found != m_indexByFoldedName.end()) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(found->second));
            // Erasing moves every later entry down one place, so the whole map is rebuilt: after
            // removing b from a, b, c, the entry c moves from index 2 to 1.
            Reindex();
        }
        return;
    }
    // Only what is stored has to be storable.
    Variant stored = StorableCopy(value);
    if (found != m_indexByFoldedName.end()) {
        m_entries[found->second].second = std::move(stored);
        return;
    }
    m_entries.emplace_back(std::string(name), std::move(stored));
    m_indexByFoldedName.emplace(std::move(folded), m_entries.size() - 1);
}

bool BagEntries::AddNew(std::string name, Variant value) {
    // The index is the vector size before the push, which is the slot the new entry takes. When
    // the folded name is already present, the map is unchanged and the value is dropped.
    const auto [where, added] = m_indexByFoldedName.emplace(base::FoldCase(name), m_entries.size());
    if (added) {
        m_entries.emplace_back(std::move(name), std::move(value));
    }
    return added;
}

void BagEntries::Clear() {
    // The old values are destroyed only at return, after both containers are already empty.
    auto old = std::move(m_entries);
    m_entries.clear();
    m_indexByFoldedName.clear();
}

void BagEntries::Reindex() {
    m_indexByFoldedName.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        m_indexByFoldedName.emplace(base::FoldCase(m_entries[i].first), i);
    }
}

} // namespace ole
