#pragma once

#include <cstdint>

namespace attrgrid {

class CProperty;

// The list that owns properties, as the model sees it: the default row colours a property falls
// back on when its own colour is -1, and word of properties about to leave. The owner object must
// also be an ole::Object, so the model can hold it by weak id only.
class CPropertyOwner {
public:
    virtual int32_t PropertyBackColor() const = 0;
    virtual int32_t PropertyForeColor() const = 0;
    // The collection is about to let go of `property`, or of every property when it is null,
    // while the properties are still in it: an edit open on one of them ends first.
    virtual void PropertiesLeaving(const CProperty* property) = 0;

protected:
    ~CPropertyOwner() = default;
};

} // namespace attrgrid
