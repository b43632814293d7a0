#include "shared/subclass/SubclassWnd.h"

#include "platform/base/ScopedMark.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/WinConstants.h"
#include "platform/win/window/Lifetime.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/WindowLong.h"
#include "shared/subclass/SubclassListenerForwarder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace shared {

using namespace win;

namespace {

// Procedures for registries beyond the module's own: a window procedure is a plain function, so
// each registry needs one of its own to find its records.
constexpr size_t kPoolSize = 8;
std::array<SubclassWnd*, kPoolSize> g_owners{};

template <size_t Slot>
LRESULT PooledProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (SubclassWnd* owner = g_owners[Slot])
        return owner->Dispatch(hWnd, Msg, wParam, lParam);
    return DefWindowProcA(hWnd, Msg, wParam, lParam);
}

template <size_t... Slots>
constexpr std::array<WNDPROC, sizeof...(Slots)> MakePool(std::index_sequence<Slots...>) {
    return {&PooledProc<Slots>...};
}
constexpr std::array<WNDPROC, kPoolSize> kPool = MakePool(std::make_index_sequence<kPoolSize>{});

LONG_PTR ProcValue(WNDPROC proc) {
    return reinterpret_cast<LONG_PTR>(proc);
}

} // namespace

SubclassWnd& SubclassWnd::Module() {
    // Deliberately immortal: at exit the platform's tables, and the windows with them, may be gone
    // before a static destructor could restore anything.
    alignas(SubclassWnd) static std::byte storage[sizeof(SubclassWnd)];
    static SubclassWnd* const module =
        ::new (static_cast<void*>(storage)) SubclassWnd(&SubclassWndProc);
    return *module;
}

SubclassWnd::SubclassWnd(WNDPROC procedure) : m_procedure(procedure), m_slot(kPoolSize) {}

SubclassWnd::SubclassWnd() {
    for (size_t slot = 0; slot < kPoolSize; ++slot) {
        if (!g_owners[slot]) {
            g_owners[slot] = this;
            m_slot = slot;
            m_procedure = kPool[slot];
            return;
        }
    }
    ole::RaiseError(ole::ERR_OUT_OF_MEMORY);
}

// The procedure goes with the registry, so nothing may chain to it afterwards: each window gets
// its previous procedure back even where a later subclasser is cut out.
SubclassWnd::~SubclassWnd() {
    for (const auto& entry : m_windows)
        SetWindowLongA(entry.second->hwnd, GWL_WNDPROC, ProcValue(entry.second->oldWndProc));
    if (m_slot < kPoolSize)
        g_owners[m_slot] = nullptr;
}

namespace {

// The weak id of a listener subclassing on its own behalf; 0 for one that is no automation
// object.
uint32_t IdOf(const cSubclassListener& listener) {
    const auto* object = dynamic_cast<const ole::Object*>(&listener);
    return object ? PtrOfObject(object) : 0;
}

} // namespace

void SubclassWnd::SubclassWindow(HWND hWnd, const ole::Ptr<ole::Object>& listener) {
    Subclass(hWnd, PtrOfObject(listener));
}

void SubclassWnd::SubclassWindow(HWND hWnd, cSubclassListener& listener) {
    const uint32_t id = IdOf(listener);
    if (!id)
        ole::RaiseError(ole::ERR_TYPE_MISMATCH);
    Subclass(hWnd, id);
}

void SubclassWnd::Subclass(HWND hWnd, uint32_t listenerPtr) {
    if (!hWnd)
        return;
    DropDeadWindows();
    // A record for a dead window would chain to procedure 0 and never be removed.
    if (!IsWindow(hWnd))
        return;
    std::shared_ptr<Window> window = Find(hWnd);
    if (!window) {
        window = std::make_shared<Window>();
        window->hwnd = hWnd;
        const auto current = reinterpret_cast<WNDPROC>(GetWindowLongA(hWnd, GWL_WNDPROC));
        if (current == m_procedure) {
            // Our procedure without a record: someone re-installed it after we let go, and the
            // real previous procedure is lost. Chaining to ourselves would recurse without end.
            window->oldWndProc = &DefWindowProcA;
        } else {
            window->oldWndProc = current;
            SetWindowLongA(hWnd, GWL_WNDPROC, ProcValue(m_procedure));
        }
        m_windows[hWnd.Value()] = window;
    }
    // The listener's own earlier record goes; everyone else's stays.
    std::erase_if(window->listeners,
                  [&](const auto& record) { return record->ListenerPtr == listenerPtr; });
    auto record = std::make_shared<cSubclassInfo>();
    record->hwnd = hWnd;
    record->ListenerPtr = listenerPtr;
    record->oldWndProc = window->oldWndProc;
    window->listeners.push_back(std::move(record));
}

std::shared_ptr<SubclassWnd::Window> SubclassWnd::Find(HWND hWnd) const {
    const auto it = m_windows.find(hWnd.Value());
    return it == m_windows.end() ? nullptr : it->second;
}

std::shared_ptr<cSubclassInfo> SubclassWnd::Find(HWND hWnd, uint32_t listenerPtr) const {
    if (const std::shared_ptr<Window> window = Find(hWnd)) {
        for (const auto& record : window->listeners)
            if (record->ListenerPtr == listenerPtr)
                return record;
    }
    return nullptr;
}

std::shared_ptr<cSubclassInfo> SubclassWnd::Implied(HWND hWnd, bool calling) const {
    const std::shared_ptr<Window> window = Find(hWnd);
    if (!window || window->listeners.empty())
        return nullptr;
    if (calling) {
        for (const CallFrame* frame = m_calling; frame; frame = frame->outer)
            for (const auto& record : window->listeners)
                if (record.get() == frame->record)
                    return record;
    }
    return window->listeners.back();
}

void SubclassWnd::UnsubclassWindow(HWND hWnd) {
    Unsubclass(hWnd, Implied(hWnd, true));
}

void SubclassWnd::UnsubclassWindow(HWND hWnd, cSubclassListener& listener) {
    if (const uint32_t id = IdOf(listener))
        Unsubclass(hWnd, Find(hWnd, id));
}

// Subclassers unhook in any order. Putting our saved procedure back while a later subclasser
// chains to us would cut it out of the chain, and its own unhooking would then bring back our
// procedure with no record, losing the window's own. So while another procedure is in place the
// window keeps no listener, but its old procedure is kept for forwarding everything that still
// reaches us, until the window goes or it is subclassed here again.
void SubclassWnd::Unsubclass(HWND hWnd, const std::shared_ptr<cSubclassInfo>& record) {
    const std::shared_ptr<Window> window = Find(hWnd);
    if (!window || !record)
        return;
    std::erase(window->listeners, record);
    if (!window->listeners.empty())
        return;
    if (IsWindow(hWnd) &&
        reinterpret_cast<WNDPROC>(GetWindowLongA(hWnd, GWL_WNDPROC)) != m_procedure)
        return;
    Drop(hWnd);
}

void SubclassWnd::Drop(HWND hWnd) {
    const auto it = m_windows.find(hWnd.Value());
    if (it == m_windows.end())
        return;
    const std::shared_ptr<Window> window = std::move(it->second);
    m_windows.erase(it);
    // A message still being delivered further up the stack holds the window: its remaining
    // listeners have ended and must not be called.
    window->listeners.clear();
    // 0 for a window that is already gone, which is no error.
    if (reinterpret_cast<WNDPROC>(GetWindowLongA(hWnd, GWL_WNDPROC)) == m_procedure)
        SetWindowLongA(hWnd, GWL_WNDPROC, ProcValue(window->oldWndProc));
}

void SubclassWnd::HookMessage(HWND hWnd, UINT Msg) {
    DropDeadWindows();
    Hook(Msg, Implied(hWnd, false));
}

void SubclassWnd::HookMessage(HWND hWnd, UINT Msg, cSubclassListener& listener) {
    DropDeadWindows();
    const uint32_t id = IdOf(listener);
    Hook(Msg, id ? Find(hWnd, id) : nullptr);
}

void SubclassWnd::Hook(UINT Msg, const std::shared_ptr<cSubclassInfo>& record) {
    if (RecordCount() == 0)
        return;
    if (!record)
        ole::RaiseError(ole::ERR_INVALID_CALL);
    record->AddMessage(Msg);
}

void SubclassWnd::UnhookMessage(HWND hWnd, UINT Msg) {
    if (const std::shared_ptr<cSubclassInfo> record = Implied(hWnd, true))
        record->RemoveMessage(Msg);
}

void SubclassWnd::UnhookMessage(HWND hWnd, UINT Msg, cSubclassListener& listener) {
    const uint32_t id = IdOf(listener);
    if (const std::shared_ptr<cSubclassInfo> record = id ? Find(hWnd, id) : nullptr)
        record->RemoveMessage(Msg);
}

std::shared_ptr<const cSubclassInfo> SubclassWnd::Record(HWND hWnd) const {
    return Implied(hWnd, false);
}

std::shared_ptr<const cSubclassInfo> SubclassWnd::Record(HWND hWnd,
                                                         const cSubclassListener& listener) const {
    const uint32_t id = IdOf(listener);
    return id ? Find(hWnd, id) : nullptr;
}

size_t SubclassWnd::RecordCount() const {
    return static_cast<size_t>(std::ranges::count_if(
        m_windows, [](const auto& entry) { return !entry.second->listeners.empty(); }));
}

size_t SubclassWnd::ListenerCount(HWND hWnd) const {
    const std::shared_ptr<Window> window = Find(hWnd);
    return window ? window->listeners.size() : 0;
}

void SubclassWnd::DropDeadWindows() {
    // Windows that died while another subclasser had cut us out of its chain, so that
    // WM_NCDESTROY never reached us. Handles are never reused, so nothing else can claim them.
    std::erase_if(m_windows, [](const auto& entry) { return !IsWindow(entry.second->hwnd); });
}

bool SubclassWnd::CallListener(const cSubclassInfo& record, HWND hWnd, UINT Msg, WPARAM wParam,
                               LPARAM lParam, LRESULT& result) {
    // The counted reference keeps the listener alive through the call even if the call releases
    // the last other reference; a listener already gone is simply not called.
    const ole::Ptr<ole::Object> listener = ObjectFromPtr(record.ListenerPtr);
    if (!listener)
        return true;
    bool route = true;
    bool answered = false;
    const CallFrame frame{&record, m_calling};
    const base::ScopedMark calling(m_calling, &frame);
    ole::ResumeNext(ole::AnyError, [&] {
        if (auto* typed = dynamic_cast<cSubclassListener*>(listener.Get())) {
            result = typed->WindowMsgListener(hWnd, Msg, wParam, lParam, route);
        } else {
            SubclassListenerForwarder forwarder(listener);
            result = forwarder.WindowMsgListener(hWnd, Msg, wParam, lParam, route);
        }
        answered = true;
    });
    // Listener failures stay inside the procedure, and the message goes on whatever the listener
    // had decided before it failed: a half-handled WM_PAINT must still validate.
    if (!answered) {
        result = 0;
        route = true;
    }
    return route;
}

LRESULT SubclassWnd::Dispatch(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    // Held for the whole call: a listener may let go of the window or subclass it again, and
    // WM_NCDESTROY removes it, yet the message still goes to this window's procedure.
    const std::shared_ptr<Window> window = Find(hWnd);
    if (!window) {
        // Reached only through a broken chain. Default handling keeps the window alive: paint is
        // validated and the window can still be destroyed.
        return DefWindowProcA(hWnd, Msg, wParam, lParam);
    }

    // Every listener that hooked the message hears it, the most recent first, as a chain of
    // subclassers would; one that a listener before it removed is not called, one added meanwhile
    // waits for the next message.
    LRESULT result = 0;
    bool route = true;
    const auto hooked = [&](const auto& record) { return record->IsMessageHooked(Msg); };
    const std::vector<std::shared_ptr<cSubclassInfo>> listeners =
        std::ranges::any_of(window->listeners, hooked)
            ? window->listeners
            : std::vector<std::shared_ptr<cSubclassInfo>>();
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        const cSubclassInfo& record = **it;
        if (!record.IsMessageHooked(Msg) ||
            std::ranges::find(window->listeners, *it) == window->listeners.end())
            continue;
        LRESULT answer = 0;
        if (!CallListener(record, hWnd, Msg, wParam, lParam, answer) && route) {
            route = false;
            result = answer;
        }
    }
    if (Msg == WM_NCDESTROY) {
        Drop(hWnd);
        route = true;
    }
    if (route)
        result = CallWindowProcA(window->oldWndProc, hWnd, Msg, wParam, lParam);
    return result;
}

void SubclassWindow(HWND hWnd, const ole::Ptr<ole::Object>& listener) {
    SubclassWnd::Module().SubclassWindow(hWnd, listener);
}

void SubclassWindow(HWND hWnd, cSubclassListener& listener) {
    SubclassWnd::Module().SubclassWindow(hWnd, listener);
}

void UnsubclassWindow(HWND hWnd) {
    SubclassWnd::Module().UnsubclassWindow(hWnd);
}

void UnsubclassWindow(HWND hWnd, cSubclassListener& listener) {
    SubclassWnd::Module().UnsubclassWindow(hWnd, listener);
}

void HookMessage(HWND hWnd, UINT Msg) {
    SubclassWnd::Module().HookMessage(hWnd, Msg);
}

void HookMessage(HWND hWnd, UINT Msg, cSubclassListener& listener) {
    SubclassWnd::Module().HookMessage(hWnd, Msg, listener);
}

void UnhookMessage(HWND hWnd, UINT Msg) {
    SubclassWnd::Module().UnhookMessage(hWnd, Msg);
}

void UnhookMessage(HWND hWnd, UINT Msg, cSubclassListener& listener) {
    SubclassWnd::Module().UnhookMessage(hWnd, Msg, listener);
}

LRESULT SubclassWndProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return SubclassWnd::Module().Dispatch(hWnd, Msg, wParam, lParam);
}

} // namespace shared
