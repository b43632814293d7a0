// Built once per control header: that header alone lets a host read the values the control hands
// back (ole::CStr and the other conversions).
#include CONTROL_HEADER

#include <string>

std::string TextOf(const ole::Variant& value) {
    return ole::CStr(value);
}
