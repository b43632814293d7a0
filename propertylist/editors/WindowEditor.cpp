/*
 * An editor backed by a native window handle that it destroys on destruction. Visibility,
 * placement and font go straight to that window through Win32 calls. Attach subclasses the window
 * for this object and hooks a caller-given list of messages. UnhookWindow undoes exactly those
 * hooks, and the destructor calls it before destroying the window. EndOnKey maps Enter to Commit
 * and Escape to Cancel.
 */
#include "propertylist/editors/WindowEditor.h"

#include "shared/subclass/SubclassWnd.h"

#include "platform/base/Rounding.h"
#include "platform/win/Win.h"

namespace attrgrid {

namespace {

constexpr int32_t kPixels = 3;
constexpr win::WPARAM kEnter = 13;
constexpr win::WPARAM kEscape = 27;

} // namespace

WindowEditor::~WindowEditor() {
    UnhookWindow();
    // The handle may already be destroyed, for example by its parent window, so only a live window
    // is destroyed.
    if (m_window && win::IsWindow(m_window))
        win::DestroyWindow(m_window);
    m_window = {};
}

int32_t WindowEditor::ScaleMode() {
    return kPixels;
}

bool WindowEditor::GetVisible() {
    return win::IsWindowVisible(m_window) != win::FALSE;
}

void WindowEditor::LetVisible(bool visible) {
    win::ShowWindow(m_window, visible ? win::SW_SHOW : win::SW_HIDE);
}

int32_t WindowEditor::hwnd() {
    return static_cast<int32_t>(m_window.Value());
}

void WindowEditor::LethFont(int32_t hFont) {
    // Zero is taken as "no font", and the current font stays. The last argument asks the window to
    // redraw with the new font.
    if (hFont != 0)
        win::SendMessageA(m_window, win::WM_SETFONT, static_cast<win::WPARAM>(hFont), 1);
}

void WindowEditor::Move(float nLeft, float nTop, float nWidth, float nHeight) {
    using base::RoundHalfEvenToInt32;
    // Half-even rounding, so 10.5 gives 10 and 11.5 gives 12. SWP_NOZORDER keeps the stacking
    // order and makes the null insert-after handle irrelevant.
    win::SetWindowPos(m_window, {}, RoundHalfEvenToInt32(nLeft), RoundHalfEvenToInt32(nTop),
                      RoundHalfEvenToInt32(nWidth), RoundHalfEvenToInt32(nHeight),
                      win::SWP_NOZORDER);
}

void WindowEditor::Attach(win::HWND window, std::span<const win::UINT> messages) {
    m_window = window;
    if (!m_window)
        return;
    shared::SubclassWindow(m_window, *this);
    // The list is copied so that UnhookWindow can remove the same messages later.
    m_hooked.assign(messages.begin(), messages.end());
    for (const win::UINT msg : m_hooked)
        shared::HookMessage(m_window, msg, *this);
}

void WindowEditor::UnhookWindow() {
    // With an empty list nothing was hooked or it was already undone, so repeat calls are no-ops.
    // A destroyed window is left alone.
    if (m_hooked.empty() || !m_window || !win::IsWindow(m_window))
        return;
    for (const win::UINT msg : m_hooked)
        shared::UnhookMessage(m_window, msg, *this);
    m_hooked.clear();
    // The subclass is removed after the message hooks, the reverse of Attach.
    shared::UnsubclassWindow(m_window, *this);
}

void WindowEditor::EndOnKey(win::WPARAM key) {
    // All other keys are ignored.
    if (key == kEnter)
        Commit();
    else if (key == kEscape)
        Cancel();
}

} // namespace attrgrid
