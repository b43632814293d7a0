// The button bar's life and plumbing: creation, registration and property pages, resize, ambient
// changes, Terminate, its boxes and their events, the button area's capture and hook, event
// raising, cell size and the repaints the model's changes ask for.

#include "buttonbar/control/KSButtonBar.h"

#include "buttonbar/library/ShelfstripIds.h"
#include "buttonbar/library/ShelfstripTypes.h"

#include "shared/subclass/SubclassWnd.h"

#include "platform/base/Rounding.h"
#include "platform/forms/control/ControlIds.h"
#include "platform/forms/host/Ambient.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/event/ConnectionPoint.h"
#include "platform/ole/event/EventSink.h"
#include "platform/ole/registry/ClassRegistry.h"
#include "platform/win/Win.h"
#include "platform/win/kernel/Modules.h"

#include <functional>

namespace shelfstrip {

using ole::ResumeNext;

namespace {

// Scale-mode values: kTwips is the mode each constituent box is given in CreateBoxes, and kPixels
// is the target mode that PixelsX and PixelsY convert to.
constexpr int16_t kTwips = 1;
constexpr int16_t kPixels = 3;

} // namespace

KSButtonBar::KSButtonBar() = default;

KSButtonBar::~KSButtonBar() {
    // A control dropped without Terminate still lets go of what the platform counts.
    ReleaseAll();
}

// The constructor is protected, so the control is built only through ole::MakeObject, which the
// header names as a friend.
ole::Ptr<KSButtonBar> KSButtonBar::Create() {
    return ole::MakeObject<KSButtonBar>();
}

void KSButtonBar::Register() {
    ShelfstripTypes::RegisterOnce();
    ole::ClassFlags flags;
    flags.control = true;
    // The registered factory builds each control through Create and hands it back as a plain
    // ole::Object; the flags mark the class as a control.
    ole::RegisterClass(
        kProgId, Info().ClassId(), [] { return ole::Ptr<ole::Object>(Create()); }, &Info(), flags);
}

std::vector<std::string> KSButtonBar::PropertyPages() const {
    return {ids::kAppearancePage, ids::kPositionPage, ids::kGroupsPage, ids::kButtonsPage,
            "StandardColor",      "StandardFont",     "StandardPicture"};
}

// ---- Life cycle ----

void KSButtonBar::OnResize() {
    // Resize can come before InitControlObjects has built the boxes and model, or after ReleaseAll
    // has dropped them; in both cases layout, repaint and the Resize event are all skipped.
    if (!m_setUp || m_released)
        return;
    // The local reference keeps the control alive through layout and through the host's Resize
    // handler, even if that handler lets go of the last outside reference.
    ole::Ptr<KSButtonBar> self(this);
    // The boxes are placed first so that LayoutButtons works within the button area's new size;
    // the repaint follows the layout, and only then does the host hear Resize.
    LayoutControl();
    LayoutButtons();
    RefreshButtonArea();
    Raise(EvResize);
}

void KSButtonBar::OnAmbientChanged(const std::string& name) {
    // Only the UserMode ambient matters here; every other name is ignored.
    if (name != "UserMode")
        return;
    // This overwrites the value that UserMode() caches, so TakesPart follows the new mode from
    // here on.
    m_userMode = GetAmbient()->UserMode();
    // Hidden buttons now take part, or cease to, wherever they were left.
    m_hitIndex.Drop();
    // The widest caption was measured over the items that took part under the old mode, so it is
    // measured again when next needed.
    m_widestCaption.Forget();
}

void KSButtonBar::OnTerminate() {
    // Terminate and the destructor share ReleaseAll, and its m_released guard turns the second
    // call into a no-op.
    ReleaseAll();
}

void KSButtonBar::InitControlObjects() {
    // The body runs at most once: a repeat call, or a call after ReleaseAll, returns at once.
    if (m_setUp || m_released)
        return;
    m_setUp = true;
    // The library is loaded only to learn whether it exists; the handle is freed straight away and
    // HasMsImg32 keeps the answer.
    if (const win::HMODULE msimg32 = win::LoadLibraryA("msimg32.dll")) {
        m_bHasMsImg32 = true;
        win::FreeLibrary(msimg32);
    }
    // The group collection first: the two bar lists are bound to it.
    m_Groups = CGroups::Create(ole::Ptr<ole::Object>(this));
    m_UpperGroups = std::make_unique<CGroupButtons>(m_Groups);
    m_LowerGroups = std::make_unique<CGroupButtons>(m_Groups);
    m_ResourceMgr = std::make_unique<shared::CResourceMgr>();
    m_Font = ole::Font::Create();
    m_hMemDC.emplace(win::HDC{});
    CreateBoxes();
    // The three handles are read from the boxes that CreateBoxes has just made; HoldsCapture, the
    // Paint handlers and the hook compare windows against them.
    m_hWndButtons = m_PicButtons->Window();
    m_hWndUpperGroups = m_PicUpperGroups->Window();
    m_hWndLowerGroups = m_PicLowerGroups->Window();
    // Box events are wired at design time too; everything after the UserMode test is for run mode
    // only.
    ConnectBoxEvents();
    // At design time there is no tooltip and no subclassing, so the button area's Paint event, not
    // the WM_PAINT hook, draws it.
    if (!UserMode())
        return;
    m_ToolTip = std::make_unique<shared::CTooltip>();
    m_ToolTip->init(m_hWndButtons);
    // Each tool is keyed by its box's window handle turned into an integer id, and each starts
    // with an empty rectangle and empty text.
    const auto id = [](win::HWND hwnd) { return static_cast<win::UINT_PTR>(hwnd.Value()); };
    m_ToolTip->AddTool(id(m_hWndButtons), false, 0, 0, 0, 0, "");
    m_ToolTip->AddTool(id(m_hWndLowerGroups), true, 0, 0, 0, 0, "");
    m_ToolTip->AddTool(id(m_hWndUpperGroups), true, 0, 0, 0, 0, "");
    AttachButtonAreaHook(m_hWndButtons);
    // The flag is set only after the hook is attached; the button area's Paint handler reads it so
    // the area is never drawn twice.
    m_bSubclassed = true;
}

void KSButtonBar::CreateBoxes() {
    win::RECT client{};
    // Every box starts as wide as the control's client area and zero high; LayoutControl gives the
    // real sizes later.
    win::GetClientRect(hWnd(), &client);
    auto add = [&](ole::Ptr<forms::PictureBox>& box, const char* name, bool visible) {
        box = forms::PictureBox::Create();
        AddConstituent(box, name, {0, 0, client.right, 0}, visible);
        box->SetBorderStyle(0);
        box->SetScaleMode(kTwips);
    };
    // The caption bar starts hidden, matching the default m_ShowCaptionBar of false.
    add(m_picCaptionBar, "m_picCaptionBar", false);
    // The bar starts without the focus, so its caption bar shows the inactive caption colour
    // behind the caption's inactive caption text.
    OnExitFocus();
    add(m_PicUpperGroups, "m_PicUpperGroups", true);
    add(m_PicButtons, "m_PicButtons", true);
    add(m_PicLowerGroups, "m_PicLowerGroups", true);
    // The setters reach the boxes only on a change, so the boxes start with what the bar holds:
    // a loaded colour equal to it (black, 0) would otherwise never reach them.
    m_PicButtons->SetBackColor(ole::Variant(m_ButtonBackColor));
    m_PicUpperGroups->SetBackColor(ole::Variant(m_GroupBackColor));
    m_PicLowerGroups->SetBackColor(ole::Variant(m_GroupBackColor));
}

namespace {

using Args = std::span<ole::Variant>;

KSButtonBar::BoxMouse MouseOf(Args args) {
    KSButtonBar::BoxMouse mouse;
    // With fewer than four arguments the zeroed defaults stand: button 0, shift 0, at 0,0.
    if (args.size() >= 4) {
        mouse.button = ole::CInt(args[0]);
        mouse.shift = ole::CInt(args[1]);
        mouse.x = ole::CSng(args[2]);
        mouse.y = ole::CSng(args[3]);
    }
    return mouse;
}

int32_t KeyOf(Args args) {
    // A key event without arguments reads as key code 0.
    return args.empty() ? 0 : ole::CInt(args[0]);
}

// The Click event carries no position, so the cursor is read at that moment and made
// client-relative; for example, screen point (500,300) over a box whose client origin is at screen
// (400,250) gives (100,50).
win::POINT CursorIn(win::HWND hwnd) {
    win::POINT pt{};
    win::GetCursorPos(&pt);
    win::ScreenToClient(hwnd, &pt);
    return pt;
}

} // namespace

void KSButtonBar::ConnectBoxEvents() {
    using Handler = std::function<void(KSButtonBar&, Args)>;
    // Handlers hold only a weak reference, so the sinks kept in m_connections never keep the
    // control alive; Lock gives null once it is gone.
    ole::WeakRef<KSButtonBar> weak(this);
    // A handler holds the control for the length of the call and keeps its failures inside.
    auto connect = [&](const ole::Ptr<forms::PictureBox>& box,
                       std::initializer_list<std::pair<ole::DISPID, Handler>> handlers) {
        ole::Ptr<ole::EventSink> sink = ole::EventSink::Create();
        for (const auto& entry : handlers) {
            sink->On(entry.first, [weak, handler = entry.second](Args args) {
                const ole::Ptr<KSButtonBar> self = weak.Lock();
                // Once ReleaseAll has set m_released, handlers are skipped, because the members
                // they would use have been reset.
                if (self && !self->m_released)
                    ResumeNext(ole::NoErrorExpected, [&] { handler(*self, args); });
            });
        }
        // The box is kept with its connection cookie so that ReleaseAll can disconnect each one.
        m_connections.emplace_back(box, ole::ConnectEvents(box, sink));
    };
    namespace ev = forms::eventid;
    connect(m_PicButtons,
            {{ev::Resize,
              [](KSButtonBar& self, Args) {
                  // A new button-area size changes where the buttons go, so the buttons are laid
                  // out again before the whole control repaints.
                  self.LayoutButtons();
                  self.Refresh();
              }},
             {ev::Paint,
              [](KSButtonBar& self, Args) {
                  // In run mode the subclassed WM_PAINT has painted already.
                  if (self.m_bSubclassed)
                      return;
                  // The design-time paint draws through a window DC over the whole client
                  // rectangle, since there is no update region here.
                  const win::WindowDc dc(self.m_hWndButtons);
                  if (!dc.Get())
                      return;
                  win::RECT client{};
                  win::GetClientRect(self.m_hWndButtons, &client);
                  self.PaintButtonArea(dc.Get(), client);
              }},
             {ev::Click,
              [](KSButtonBar& self, Args) {
                  const win::POINT pt = CursorIn(self.m_hWndButtons);
                  self.HandleButtonAreaClick(pt.x, pt.y);
              }},
             {ev::MouseDown,
              [](KSButtonBar& self, Args args) { self.RaiseButtonAreaMouse(MouseOf(args), true); }},
             {ev::MouseUp,
              [](KSButtonBar& self, Args args) {
                  // The host hears MouseUp before the capture is let go.
                  self.RaiseButtonAreaMouse(MouseOf(args), false);
                  self.EndCapture();
              }},
             {ev::MouseMove,
              [](KSButtonBar& self, Args args) { self.TrackButtonAreaMouse(MouseOf(args)); }},
             {ev::KeyDown,
              [](KSButtonBar& self, Args args) { self.HandleButtonAreaKey(KeyOf(args)); }}});
    // The upper and lower boxes get the same handlers; the captured flag chooses the list and the
    // box each time a handler runs.
    for (const bool upper : {true, false}) {
        // The list and box are reached through the handler's self, so the stored lambdas hold no
        // pointer into the control.
        const auto list = [upper](KSButtonBar& self) -> const CGroupButtons& {
            return upper ? *self.m_UpperGroups : *self.m_LowerGroups;
        };
        const auto box = [upper](KSButtonBar& self) -> forms::PictureBox& {
            return upper ? *self.m_PicUpperGroups : *self.m_PicLowerGroups;
        };
        connect(upper ? m_PicUpperGroups : m_PicLowerGroups,
                {{ev::Resize,
                  [=](KSButtonBar& self, Args) {
                      self.LayoutGroupBars(list(self), box(self));
                      self.RefreshGroupBars();
                  }},
                 {ev::Paint,
                  [=](KSButtonBar& self, Args) { self.PaintGroupBars(box(self), list(self)); }},
                 {ev::Click, [=](KSButtonBar& self,
                                 Args) { self.ActivateGroupAtCursor(list(self), box(self)); }},
                 {ev::KeyDown,
                  [](KSButtonBar& self, Args args) { self.HandleGroupBarKey(KeyOf(args)); }},
                 {ev::LostFocus, [](KSButtonBar& self, Args) { self.RefreshGroupBars(); }},
                 {ev::MouseDown,
                  [=](KSButtonBar& self, Args args) {
                      self.RaiseGroupBarMouse(MouseOf(args), true, upper);
                  }},
                 {ev::MouseUp,
                  [=](KSButtonBar& self, Args args) {
                      self.RaiseGroupBarMouse(MouseOf(args), false, upper);
                      self.EndCapture();
                  }},
                 {ev::MouseMove, [=](KSButtonBar& self, Args args) {
                      self.TrackGroupBarMouse(MouseOf(args), upper);
                  }}});
    }
    connect(m_picCaptionBar,
            {{ev::Resize,
              [](KSButtonBar& self, Args) {
                  // The close button's rectangle depends on the caption bar's size, so it is
                  // worked out again before the repaint.
                  self.CalcCloseButtonRect();
                  RepaintBox(self.m_picCaptionBar.Get());
              }},
             {ev::Paint,
              [](KSButtonBar& self, Args) {
                  // Paint draws nothing while the caption bar is switched off.
                  if (self.m_ShowCaptionBar)
                      self.PaintCaptionBar(false);
              }},
             {ev::MouseDown,
              [](KSButtonBar& self, Args args) { self.CaptionBarMouseDown(MouseOf(args)); }},
             {ev::MouseMove,
              [](KSButtonBar& self, Args args) { self.CaptionBarMouseMove(MouseOf(args)); }},
             {ev::MouseUp,
              [](KSButtonBar& self, Args args) { self.CaptionBarMouseUp(MouseOf(args)); }}});
}

void KSButtonBar::EndCapture() {
    // The capture is released only while HoldsCapture confirms that a box still has it.
    if (!HoldsCapture())
        return;
    win::ReleaseCapture();
    m_bCaptured = false;
}

bool KSButtonBar::HoldsCapture() {
    // Another window may have taken the capture since a box took it (a dialog opened by a
    // handler): the bar then captures again on the next move, and never releases that window's.
    if (m_bCaptured) {
        const win::HWND holder = win::GetCapture();
        // The flag is cleared when no window holds the capture, or when a window other than the
        // three boxes does.
        m_bCaptured = holder && (holder == m_hWndButtons || holder == m_hWndUpperGroups ||
                                 holder == m_hWndLowerGroups);
    }
    return m_bCaptured;
}

void KSButtonBar::AttachButtonAreaHook(win::HWND hWnd) {
    // The window is subclassed before the messages are hooked; DetachButtonAreaHook undoes these
    // steps in reverse order.
    shared::SubclassWindow(hWnd, *this);
    shared::HookMessage(hWnd, win::WM_DESTROY, *this);
    shared::HookMessage(hWnd, win::WM_PAINT, *this);
}

void KSButtonBar::DetachButtonAreaHook(win::HWND hWnd) {
    shared::UnhookMessage(hWnd, win::WM_DESTROY, *this);
    shared::UnhookMessage(hWnd, win::WM_PAINT, *this);
    shared::UnsubclassWindow(hWnd, *this);
}

win::LRESULT KSButtonBar::WindowMsgListener(win::HWND hwnd, win::UINT Msg, win::WPARAM, win::LPARAM,
                                            bool& bRouteToOriginal) {
    // Every message still goes on to the window's own procedure, WM_PAINT included, after the bar
    // has done its part.
    bRouteToOriginal = true;
    // On the button area's destruction the hook removes itself, so the subclass never outlives the
    // window.
    if (Msg == win::WM_DESTROY && hwnd == m_hWndButtons) {
        DetachButtonAreaHook(hwnd);
        m_bSubclassed = false;
    } else if (Msg == win::WM_PAINT) {
        const win::PaintDc dc(hwnd);
        // PaintButtonArea is given the paint DC's area as its update rectangle, and a failure
        // inside it stays inside ResumeNext.
        if (dc.Get() && hwnd == m_hWndButtons)
            ResumeNext(ole::NoErrorExpected, [&] { PaintButtonArea(dc.Get(), dc.Area()); });
    }
    return 0;
}

void KSButtonBar::ReleaseAll() {
    if (m_released)
        return;
    // m_released is set first, so box events that arrive during the release are dropped and any
    // later call returns at once.
    m_released = true;
    // The connections are cut before the model and the tooltip go, so no box event reaches a
    // half-released control.
    for (auto& connection : m_connections)
        ole::DisconnectEvents(connection.first, connection.second);
    m_connections.clear();
    m_MouseIcon = nullptr;
    m_ToolTip.reset();
    // The two bar lists were built over m_Groups, and they are reset before it.
    m_UpperGroups.reset();
    m_LowerGroups.reset();
    m_Font = nullptr;
    m_SelectedButton = nullptr;
    m_HighlightedButton = nullptr;
    m_FocusGroup = nullptr;
    m_ActiveGroup = nullptr;
    m_Groups = nullptr;
    m_ResourceMgr.reset();
    m_hMemDC.reset();
    // The hook is detached only while the button window still exists; after WM_DESTROY the
    // listener has already detached it.
    if (win::IsWindow(m_hWndButtons)) {
        DetachButtonAreaHook(m_hWndButtons);
        m_bSubclassed = false;
    }
}

// ---- Helpers ----

void KSButtonBar::Raise(EventId id, std::span<ole::Variant> args) {
    ole::Ptr<KSButtonBar> self(this);
    RaiseEvent(id, args);
}

void KSButtonBar::Raise(EventId id, const ole::Ptr<ole::Object>& item) {
    // The single-item form wraps the item as the event's only argument.
    ole::Variant args[] = {ole::Variant(item)};
    Raise(id, args);
}

bool KSButtonBar::UserMode() {
    // Asked once the control is sited; the answer holds for the control's life.
    if (!m_userMode)
        m_userMode = GetAmbient()->UserMode();
    return *m_userMode;
}

bool KSButtonBar::TakesPart(const CBarItem& item) const {
    // Until the mode is known every item takes part, as at design time. For example, a hidden
    // button takes part when m_userMode is false, but not when it is true.
    return !m_userMode.value_or(true) || item.GetVisible();
}

int32_t KSButtonBar::PixelsX(double units) const {
    // The length is scaled from the control's scale mode to pixels, then rounded half to even: 2.5
    // pixels gives 2, and 3.5 gives 4.
    return static_cast<int32_t>(base::RoundHalfEven(
        ScaleX(static_cast<float>(units), ole::Variant(ScaleMode()), ole::Variant(kPixels))));
}

int32_t KSButtonBar::PixelsY(double units) const {
    return static_cast<int32_t>(base::RoundHalfEven(
        ScaleY(static_cast<float>(units), ole::Variant(ScaleMode()), ole::Variant(kPixels))));
}

std::pair<int32_t, int32_t> KSButtonBar::UserCellSize() const {
    // A few twips round to no pixel at all; a cell is never thinner than one pixel.
    return {std::clamp(PixelsX(m_ButtonWidth), 1, kMaxCellPixels),
            std::clamp(PixelsY(m_ButtonHeight), 1, kMaxCellPixels)};
}

std::pair<int32_t, int32_t> KSButtonBar::CellSize() const {
    return m_ButtonSize == ksUserSpecified ? UserCellSize()
                                           : std::pair{m_layout.cellWidth, m_layout.cellHeight};
}

bool KSButtonBar::Owns(const CGroup& aGroup) const {
    // A group that was removed but still points at this bar fails the Holds test.
    return m_Groups && aGroup.ButtonBar().Get() == this && m_Groups->Holds(aGroup);
}

bool KSButtonBar::Owns(const CButton& aButton) const {
    const ole::Ptr<CGroup> group = aButton.GetParentGroup();
    // A button also needs its own group to be owned, so a button whose group has left the bar is
    // not owned.
    return group && aButton.ButtonBar().Get() == this && group->GetButtons()->Holds(aButton) &&
           Owns(*group);
}

bool KSButtonBar::IsActive(const CButton& aButton) const {
    // With no active group, no button is active, including one that has no group.
    return m_ActiveGroup && aButton.GetParentGroup() == m_ActiveGroup;
}

void KSButtonBar::InvalidateButton(const CButton& aButton) {
    // Only the button's bounds are invalidated, without erasing; before set-up the handle is null
    // and nothing happens.
    if (m_hWndButtons)
        win::InvalidateRect(m_hWndButtons, &aButton.Bounds(), false);
}

void KSButtonBar::RepaintBox(forms::PictureBox* box) {
    // Boxes that do not exist yet, or have no window, are skipped.
    if (box && box->Window())
        box->Refresh();
}

void KSButtonBar::RefreshButtonArea() {
    if (!m_LockRefresh)
        RepaintBox(m_PicButtons.Get());
}

void KSButtonBar::RefreshGroupBars() {
    if (m_LockRefresh)
        return;
    RepaintBox(m_PicUpperGroups.Get());
    RepaintBox(m_PicLowerGroups.Get());
}

void KSButtonBar::Refresh() {
    // The caption bar repaints even while LockRefresh is set; the other two steps honour it.
    RepaintBox(m_picCaptionBar.Get());
    RefreshGroupBars();
    RefreshButtonArea();
}

void KSButtonBar::HighlightButton(const ole::Ptr<CButton>& aButton) {
    // The button is recorded before the host hears of it, so a handler reading HighlightedButton
    // sees the new one.
    m_HighlightedButton = aButton;
    ole::Variant args[] = {ole::Variant(ole::Ptr<ole::Object>(aButton)), ole::Variant(true)};
    Raise(EvButtonHighlightChanged, args);
}

void KSButtonBar::LetLayoutSuspended(bool value) {
    m_bLayoutSuspended = value;
    // Setting the flag only records it; clearing it lays everything out again, once set-up has run
    // and before release.
    if (value || !m_setUp || m_released)
        return;
    LayoutControl();
    // The boxes may keep their sizes while their bars changed, so no Resize places the bars.
    LayoutGroupBars(*m_UpperGroups, *m_PicUpperGroups);
    LayoutGroupBars(*m_LowerGroups, *m_PicLowerGroups);
    // The buttons are placed after the group bars, so they are laid out in the button area's final
    // size.
    LayoutButtons();
    RefreshButtonArea();
}

} // namespace shelfstrip
