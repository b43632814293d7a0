#include "platform/ole/event/ConnectionPoint.h"

#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/error/UnhandledError.h"

#include <algorithm>
#include <optional>

namespace ole {

namespace {

// A sink may write any value into a by-reference argument. One of another type is converted to
// the declared type here, inside the raise, so that the raiser reading it back never fails after
// the sinks returned; a value that does not convert leaves the argument as it was before that
// sink, and its error is returned for the report.
std::optional<Error> KeepDeclaredTypes(const EventInfo& event, std::span<Variant> args,
                                       std::span<const Variant> before) {
    std::optional<Error> first;
    for (size_t i = 0; i < args.size() && i < event.params.size(); ++i) {
        const EventParam& param = event.params[i];
        Variant& value = args[i].Deref();
        if (!param.byRef || param.vt == VT_VARIANT || value.ValueType() == param.vt ||
            value.ValueType() == before[i].ValueType())
            continue;
        try {
            value = ChangeType(value, param.vt);
        } catch (const Error& error) {
            value = before[i];
            if (!first)
                first = error;
        }
    }
    return first;
}

} // namespace

uint32_t ConnectionPoint::Advise(Ptr<Object> sink, EventBinding binding) {
    if (!sink)
        RaiseError(ERR_OBJECT_NOT_SET);
    const uint32_t cookie = m_nextCookie++;
    m_sinks.push_back(Connection{cookie, std::move(sink), binding});
    return cookie;
}

bool ConnectionPoint::Unadvise(uint32_t cookie) {
    const auto it = std::find_if(m_sinks.begin(), m_sinks.end(),
                                 [&](const Connection& c) { return c.cookie == cookie; });
    if (it == m_sinks.end())
        return false;
    // The sink may be the last reference to objects whose destructors touch this list.
    Ptr<Object> keep = std::move(it->sink);
    m_sinks.erase(it);
    return true;
}

void ConnectionPoint::UnadviseAll() {
    std::vector<Connection> sinks = std::move(m_sinks);
    m_sinks.clear();
}

bool ConnectionPoint::IsConnected(uint32_t cookie) const {
    return std::any_of(m_sinks.begin(), m_sinks.end(),
                       [&](const Connection& c) { return c.cookie == cookie; });
}

void ConnectionPoint::Raise(std::string_view eventName, std::span<Variant> args) {
    const DISPID id = m_source->EventIdOfName(eventName);
    if (id == DISPID_UNKNOWN)
        RaiseError(ERR_NO_MEMBER);
    Raise(id, args);
}

void ConnectionPoint::Raise(DISPID eventId, std::span<Variant> args) {
    const EventInfo* event = m_source->FindEvent(eventId);
    if (!event)
        RaiseError(ERR_NO_MEMBER);
    if (m_sinks.empty())
        return;

    const Ptr<Object> keepAlive(m_owner);
    const std::vector<Connection> snapshot = m_sinks;
    std::vector<Variant> sinkArgs(args.size());
    const bool byRefArgs = std::any_of(event->params.begin(), event->params.end(),
                                       [](const EventParam& param) { return param.byRef; });
    for (const Connection& connection : snapshot) {
        const DISPID member =
            connection.binding == EventBinding::ById ? event->id : event->position;
        if (!IsConnected(connection.cookie) || !connection.sink->HasMember(member))
            continue;
        for (size_t i = 0; i < args.size(); ++i) {
            const bool byRef = i < event->params.size() && event->params[i].byRef;
            sinkArgs[i] = byRef ? Variant::ByRef(args[i]) : args[i].Deref();
        }
        std::vector<Variant> before;
        if (byRefArgs) {
            for (const Variant& arg : args)
                before.push_back(arg.Deref());
        }
        bool failed = false;
        try {
            connection.sink->Invoke(member, DISPATCH_METHOD, sinkArgs);
        } catch (...) {
            failed = true;
            ReportCurrentException();
        }
        if (!byRefArgs)
            continue;
        // A sink that failed has had its report.
        if (const std::optional<Error> error = KeepDeclaredTypes(*event, args, before);
            error && !failed)
            ReportUnhandledError(*error);
    }
}

uint32_t ConnectEvents(const Ptr<Object>& source, Ptr<Object> sink, EventBinding binding) {
    auto* events = dynamic_cast<EventSource*>(source.Get());
    if (!events)
        RaiseError(ERR_NO_MEMBER);
    return events->Events().Advise(std::move(sink), binding);
}

bool DisconnectEvents(const Ptr<Object>& source, uint32_t cookie) {
    auto* events = dynamic_cast<EventSource*>(source.Get());
    return events && events->Events().Unadvise(cookie);
}

} // namespace ole
