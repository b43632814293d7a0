#pragma once

#include "platform/ole/object/Object.h"
#include "platform/win/WinTypes.h"
#include "shared/subclass/cSubclassInfo.h"
#include "shared/subclass/cSubclassListener.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace shared {

// Window subclassing with per-listener hooked-message lists. Every message of a subclassed
// window passes through this registry's procedure: each listener of the window that hooked the
// message sees it, the most recent first; it goes on to the previous procedure unless one of them
// swallows it (the first to clear bRouteToOriginal gives the result), and WM_NCDESTROY always
// reaches the previous procedure and ends the subclassing.
//
// Any number of objects may subclass one window, of one class or of several: subclassing adds
// the listener (the same listener again starts afresh, with no hooked messages) and never removes
// another's; letting go removes the one listener and leaves the others. The procedure goes when
// the last listener does.
//
// The forms without a listener act for one listener of the window too: HookMessage for the one
// that subclassed it last (it follows SubclassWindow), UnhookMessage and UnsubclassWindow for the
// one whose call for the window is running (a listener letting go inside its own message), else
// for the one that subclassed it last. An object that shares its windows with others names
// itself.
//
// Each control library carries one registry (Module()) with its own procedure, so two libraries
// that subclass the same window chain through each other and each finds only its own record.
// Further instances stand for further libraries in one process (tests); each takes a distinct
// procedure from a small fixed pool.
//
// Listeners are held by weak id: a listener released without unsubclassing is found gone, is
// never called, and its window keeps working through its previous procedure.
class SubclassWnd {
public:
    // This library's registry, created on first use and kept for the life of the library.
    static SubclassWnd& Module();

    // Raises error 7 when every procedure of the pool is taken.
    SubclassWnd();
    // Restores the previous procedure of every live window still subclassed here.
    ~SubclassWnd();
    SubclassWnd(const SubclassWnd&) = delete;
    SubclassWnd& operator=(const SubclassWnd&) = delete;

    // Adds the listener to hWnd's (after a listener's own earlier subclassing of it: afresh).
    // Nothing for a null or dead handle. The listener may be a C++ cSubclassListener or a host
    // object with WindowMsgListener at DISPID_WindowMsgListener; a null listener passes
    // everything on.
    void SubclassWindow(win::HWND hWnd, const ole::Ptr<ole::Object>& listener);
    // For an object subclassing on its own behalf (no reference is taken, so it works from set-up
    // code too). Raises 13 when the listener is not an automation object.
    void SubclassWindow(win::HWND hWnd, cSubclassListener& listener);
    // Silent for a window or listener without a record. While a later subclasser chains to this
    // registry's procedure, everything that still reaches it goes on to the saved procedure until
    // the window goes.
    void UnsubclassWindow(win::HWND hWnd);
    void UnsubclassWindow(win::HWND hWnd, cSubclassListener& listener);
    // Nothing while no window is subclassed here; error 5 for a window (or a listener) without a
    // record while another one is.
    void HookMessage(win::HWND hWnd, win::UINT Msg);
    void HookMessage(win::HWND hWnd, win::UINT Msg, cSubclassListener& listener);
    // Silent for a window without a record or a message that is not hooked.
    void UnhookMessage(win::HWND hWnd, win::UINT Msg);
    void UnhookMessage(win::HWND hWnd, win::UINT Msg, cSubclassListener& listener);

    // The procedure this registry installs.
    win::WNDPROC Procedure() const { return m_procedure; }
    // Inspection: the record of the listener that subclassed hWnd last, or of `listener`; null
    // when there is none.
    std::shared_ptr<const cSubclassInfo> Record(win::HWND hWnd) const;
    std::shared_ptr<const cSubclassInfo> Record(win::HWND hWnd,
                                                const cSubclassListener& listener) const;
    // Subclassed windows, and the listeners of one.
    size_t RecordCount() const;
    size_t ListenerCount(win::HWND hWnd) const;

    // The body of this registry's procedure.
    win::LRESULT Dispatch(win::HWND hWnd, win::UINT Msg, win::WPARAM wParam, win::LPARAM lParam);

private:
    // One subclassed window: the procedure ours replaced and a record per listener, in the order
    // they subclassed it. A window whose listeners are all gone while a later subclasser chains
    // to our procedure stays, with none, to pass on what still reaches us.
    struct Window {
        win::HWND hwnd;
        win::WNDPROC oldWndProc = nullptr;
        std::vector<std::shared_ptr<cSubclassInfo>> listeners;
    };
    explicit SubclassWnd(win::WNDPROC procedure);
    void Subclass(win::HWND hWnd, uint32_t listenerPtr);
    std::shared_ptr<Window> Find(win::HWND hWnd) const;
    // The record of `listenerPtr` on hWnd; null when there is none.
    std::shared_ptr<cSubclassInfo> Find(win::HWND hWnd, uint32_t listenerPtr) const;
    // The record the forms without a listener act for (see above).
    std::shared_ptr<cSubclassInfo> Implied(win::HWND hWnd, bool calling) const;
    void Unsubclass(win::HWND hWnd, const std::shared_ptr<cSubclassInfo>& record);
    void Hook(win::UINT Msg, const std::shared_ptr<cSubclassInfo>& record);
    void DropDeadWindows();
    // Removes the window with every record, and restores the previous procedure where ours is in
    // place.
    void Drop(win::HWND hWnd);
    bool CallListener(const cSubclassInfo& record, win::HWND hWnd, win::UINT Msg,
                      win::WPARAM wParam, win::LPARAM lParam, win::LRESULT& result);

    win::WNDPROC m_procedure = nullptr;
    size_t m_slot = 0;
    // Shared so that a procedure still running for a window keeps it after removal.
    std::map<uint32_t, std::shared_ptr<Window>> m_windows;
    // A listener call running. The frames live on the stack, so the registry holds no memory of
    // its own between messages: a library unloaded with its registry leaves nothing behind.
    struct CallFrame {
        const cSubclassInfo* record;
        const CallFrame* outer;
    };
    // The innermost call running, or null.
    const CallFrame* m_calling = nullptr;
};

// The module's operations on this library's registry, under their system names.
void SubclassWindow(win::HWND hWnd, const ole::Ptr<ole::Object>& listener);
void SubclassWindow(win::HWND hWnd, cSubclassListener& listener);
void UnsubclassWindow(win::HWND hWnd);
void UnsubclassWindow(win::HWND hWnd, cSubclassListener& listener);
void HookMessage(win::HWND hWnd, win::UINT Msg);
void HookMessage(win::HWND hWnd, win::UINT Msg, cSubclassListener& listener);
void UnhookMessage(win::HWND hWnd, win::UINT Msg);
void UnhookMessage(win::HWND hWnd, win::UINT Msg, cSubclassListener& listener);
// The procedure SubclassWindow installs for this library.
win::LRESULT SubclassWndProc(win::HWND hWnd, win::UINT Msg, win::WPARAM wParam, win::LPARAM lParam);

// Weak references: 32-bit ids given by the platform, never reused; ObjectFromPtr of a dead id or
// of 0 is empty, PtrOfObject of an empty reference is 0.
using ole::ObjectFromPtr;
using ole::PtrOfObject;

// Bits 16..31 of the low 32 bits of value, as a signed number (WM_COMMAND's notification code).
constexpr int32_t HiWord(win::WPARAM value) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16));
}

} // namespace shared
