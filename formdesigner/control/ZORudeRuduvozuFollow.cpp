// Grab handles that follow their controls whoever changes them: the properties window or host
// code setting Left, Width, Visible, Container or ZOrder. The designer keeps the place each
// selected control's handles show around and compares it with where the control is when it may
// have changed: when the layout moved on (a move, a size, a restack, a new container), and for
// a paint, where a windowless control hidden or shown repainted. It learns of those from its own
// paints and presses and, by subclassing, from the windows of the selected controls (moved,
// sized, restacked) and of the containers between them and the surface (moved, or repainted for
// a windowless child). Only what is selected is watched.

#include "formdesigner/control/ZORudeRuduvozu.h"

#include "formdesigner/control/LateReads.h"
#include "platform/base/ScopedMark.h"

#include "shared/subclass/SubclassWnd.h"

#include "platform/forms/control/Control.h"
#include "platform/forms/control/LayoutVersion.h"
#include "platform/win/Win.h"

#include <algorithm>
#include <utility>

namespace layoutdesk {

namespace {

bool SameRect(const win::RECT& a, const win::RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool IsNoArea(const win::RECT& area) {
    return SameRect(area, {});
}

forms::Control* FormControl(const ole::Ptr<ole::Object>& object) {
    return dynamic_cast<forms::Control*>(object.Get());
}

} // namespace

// Visible is a Boolean; anything else a read gives (a failed read) shows nothing.
bool ZORudeRuduvozu::ShowsHandles(const ole::Ptr<ole::Object>& control) {
    const std::optional<ole::Variant> visible = TryRead(control, "Visible");
    return visible && visible->ValueType() == ole::VT_BOOL && visible->AsBool();
}

win::RECT ZORudeRuduvozu::ShownArea(const ole::Ptr<ole::Object>& control) {
    win::RECT rect{};
    if (!ShowsHandles(control) || !GetControlRect(control, rect))
        return {};
    return HandleArea(rect);
}

// The place is taken by the AddDirtyRect that follows a selection.
void ZORudeRuduvozu::StartFollowing(const ole::Ptr<ole::Object>& control) {
    m_placesShown[ole::PtrOfObject(control.Get())] = {};
    m_followedWindowsStale = true;
}

// The handles go from where they were shown: the control may have moved since without a paint
// (inside the press that deselects it, as the focus leaves a properties window).
void ZORudeRuduvozu::StopFollowing(const ole::Ptr<ole::Object>& control) {
    if (const auto shown = m_placesShown.find(ole::PtrOfObject(control.Get()));
        shown != m_placesShown.end()) {
        AddDirtyArea(shown->second);
        m_placesShown.erase(shown);
    }
    m_followedWindowsStale = true;
}

void ZORudeRuduvozu::FollowSelection(bool moved, const std::optional<win::RECT>& area) {
    if (m_following || m_LockRefresh || m_Mode == ksModeRun || m_placesShown.empty())
        return;
    const base::ScopedMark pass(m_following, true);
    ole::Ptr<ZORudeRuduvozu> self(this);
    const uint64_t version = forms::LayoutVersion();
    moved = std::exchange(m_followedVersion, version) != version || moved;
    if (!moved && !area)
        return;
    bool changed = false;
    for (auto it = m_placesShown.begin(); it != m_placesShown.end();) {
        const ole::Ptr<ole::Object> control = ole::ObjectFromPtr(it->first);
        if (!control) {
            it = m_placesShown.erase(it);
            continue;
        }
        // A hidden control may show again anywhere.
        win::RECT meet{};
        if (!moved && !IsNoArea(it->second) && !win::IntersectRect(&meet, &it->second, &*area)) {
            ++it;
            continue;
        }
        const win::RECT now = ShownArea(control);
        if (!SameRect(now, it->second)) {
            AddDirtyArea(it->second);
            AddDirtyArea(now);
            it->second = now;
            changed = true;
        }
        ++it;
    }
    if (!changed)
        return;
    m_followedWindowsStale = true;
    FlushDirtyRect();
    // The flush shows the hosted windows it met again, which counts as moving them.
    m_followedVersion = forms::LayoutVersion();
}

// The windows of the selected controls and of the containers between the selection and the
// surface, subclassed while the selection lasts.
void ZORudeRuduvozu::FollowWindows() {
    if (!std::exchange(m_followedWindowsStale, false) || !m_IsSubclassed)
        return;
    std::vector<win::HWND> controls;
    std::vector<win::HWND> containers;
    ole::Ptr<ole::Object> container;
    for (const auto& [id, place] : m_placesShown) {
        const ole::Ptr<ole::Object> control = ole::ObjectFromPtr(id);
        const forms::Control* formControl = FormControl(control);
        if (!formControl || formControl->IsDead())
            continue;
        if (!formControl->IsWindowless() && formControl->Window())
            controls.push_back(formControl->Window());
        if (!container)
            container = formControl->Container();
    }
    for (int depth = 0; container && !IsThisDesigner(container) && depth < 64; ++depth) {
        const forms::Control* formControl = FormControl(container);
        if (!formControl || formControl->IsDead() || !formControl->Window())
            break;
        containers.push_back(formControl->Window());
        container = formControl->Container();
    }
    // Windows followed already stay as they are: this may run inside one of their messages.
    std::erase_if(m_followedWnds, [&](win::HWND hwnd) {
        if (std::ranges::find(controls, hwnd) != controls.end() ||
            std::ranges::find(containers, hwnd) != containers.end())
            return false;
        if (win::IsWindow(hwnd))
            shared::UnsubclassWindow(hwnd, *this);
        return true;
    });
    for (const auto& [windows, messages] :
         {std::pair{&controls,
                    std::vector<win::UINT>{win::WM_WINDOWPOSCHANGED, win::WM_SHOWWINDOW}},
          std::pair{&containers, std::vector<win::UINT>{win::WM_WINDOWPOSCHANGED, win::WM_PAINT}}})
        for (const win::HWND hwnd : *windows) {
            if (std::ranges::find(m_followedWnds, hwnd) != m_followedWnds.end())
                continue;
            shared::SubclassWindow(hwnd, *this);
            for (const win::UINT msg : messages)
                shared::HookMessage(hwnd, msg, *this);
            m_followedWnds.push_back(hwnd);
        }
}

void ZORudeRuduvozu::UnfollowWindows() {
    for (const win::HWND hwnd : std::exchange(m_followedWnds, {}))
        if (win::IsWindow(hwnd))
            shared::UnsubclassWindow(hwnd, *this);
}

void ZORudeRuduvozu::OnFollowedMessage(win::HWND hwnd, win::UINT msg) {
    if (m_following)
        return;
    if (msg == win::WM_PAINT) {
        win::RECT update{};
        if (!win::GetUpdateRect(hwnd, &update, win::FALSE))
            return;
        win::MapWindowPoints(hwnd, hWnd(), reinterpret_cast<win::POINT*>(&update), 2);
        FollowSelection(false, update);
        return;
    }
    // The window has its new place already (moved, sized, restacked, shown or hidden); its
    // control notes the change only after this.
    FollowSelection(true, std::nullopt);
}

} // namespace layoutdesk
