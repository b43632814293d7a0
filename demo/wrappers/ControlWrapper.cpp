/*
 * Wraps one form control of a listed type and answers its Click with a message box. KindOf finds
 * the kind for a type name, Create makes a wrapper for that kind, and SetControl attaches a
 * control of exactly that type and connects a Click handler to it. The handler reaches the wrapper
 * only through a weak reference, so the connection does not keep the wrapper alive. Disconnect
 * drops the connection by its cookie and runs both before a new control is attached and in the
 * destructor.
 */
#include "ControlWrapper.h"

#include "platform/forms/dialogs/MessageBox.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/ClassBuilder.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/event/ConnectionPoint.h"
#include "platform/ole/event/EventSink.h"
#include "platform/ole/object/TypeName.h"
#include "platform/ole/object/WeakRef.h"

#include <array>

namespace sampledesk {

namespace {

// Each entry pairs a type name with the member whose text OnClick shows: a list or combo box shows
// its Name, a text box its Text.
constexpr std::array<WrapperKind, 9> kKinds{{
    {"CommandButton", "Caption"},
    {"CheckBox", "Caption"},
    {"Frame", "Caption"},
    {"Label", "Caption"},
    {"OptionButton", "Caption"},
    {"PictureBox", "Name"},
    {"TextBox", "Text"},
    {"ListBox", "Name", true},
    {"ComboBox", "Name", true},
}};

} // namespace

const WrapperKind* ControlWrapper::KindOf(std::string_view typeName) {
    // A linear search. An unknown type name gives null, so a caller checks the result before
    // passing it to Create.
    for (const WrapperKind& kind : kKinds)
        if (kind.typeName == typeName)
            return &kind;
    return nullptr;
}

ole::Ptr<ControlWrapper> ControlWrapper::Create(const WrapperKind& kind) {
    return ole::MakeObject<ControlWrapper>(kind);
}

const ole::ClassInfo& ControlWrapper::Info() {
    static const ole::ClassInfo info = ole::ClassBuilder<ControlWrapper>("IControlWrapper").Build();
    return info;
}

ControlWrapper::~ControlWrapper() {
    Disconnect();
}

void ControlWrapper::SetControl(ole::Ptr<forms::Control> control) {
    // Only an exact type-name match is accepted. Any other control raises a type mismatch before
    // the current connection is touched.
    if (ole::TypeName(control.Get()) != m_kind.typeName)
        ole::RaiseError(ole::ERR_TYPE_MISMATCH);
    // This must run while m_control still holds the old control, because Disconnect uses m_control
    // to find the connection.
    Disconnect();
    m_control = std::move(control);
    auto sink = ole::EventSink::Create();
    // If Click arrives after the wrapper is gone, Lock fails and the event is ignored.
    const ole::WeakRef<ControlWrapper> self(this);
    sink->On(m_control->GetClassInfo().EventIdOfName("Click"), [self](std::span<ole::Variant>) {
        if (auto wrapper = self.Lock())
            wrapper->OnClick();
    });
    // The cookie is kept for Disconnect; zero means no connection.
    m_cookie = ole::ConnectEvents(ole::Ptr<ole::Object>(m_control), sink);
    // For the list kinds, the control's own Name becomes an item: a ListBox named List1 gets the
    // entry List1.
    if (m_kind.addsOwnName) {
        const ole::Variant target{ole::Ptr<ole::Object>(m_control)};
        std::array<ole::Variant, 1> item{ole::GetProperty(target, "Name")};
        ole::CallMethod(target, "AddItem", item);
    }
}

void ControlWrapper::OnClick() {
    const ole::Variant target{ole::Ptr<ole::Object>(m_control)};
    const std::string shown = ole::CStr(ole::GetProperty(target, m_kind.shownMember));
    // For example, Label1 captioned Hello shows "Hello Clicked" with the title Label1.
    forms::MsgBox(shown + " Clicked", forms::vbInformation,
                  ole::CStr(ole::GetProperty(target, "Name")));
}

void ControlWrapper::Disconnect() {
    // The cookie is cleared in either case, so a second call, or a call on a wrapper that was
    // never attached, disconnects nothing.
    if (m_cookie != 0)
        ole::DisconnectEvents(ole::Ptr<ole::Object>(m_control), m_cookie);
    m_cookie = 0;
}

} // namespace sampledesk
