// The control's settings, groups and buttons in the container's bag. The class table names each
// stored property's key and default once; the three orders below are the control's own, because
// a default may name another property (SelectedButtonForeColor defaults to ButtonForeColor), so
// that property has to be given its value first, and the table's declaration order does not do
// that.
//
// Loading, in order:
//   1  set-up
//   2  the control's keys, each through its setter
//   3  LockRefresh and LayoutSuspended on, so the rebuild neither lays out nor repaints
//   4  the groups and their buttons, through the model (GroupAdded, ButtonAdded and
//      ActiveGroupChanged reach the host)
//   5  at least one group shown, and active where the stored current one was hidden
//   6  layout on, LockRefresh off, one Refresh, then LockRefresh as stored
//   7  the group "General" when none was stored
//   8  the first stored key the bar could not take reported; its item loaded without it
// An error stops the reading and reaches the container, but steps 5 to 8 run however the reading
// ends (LockRefresh then stays off), so the control is left working.

#include "buttonbar/control/KSButtonBar.h"

#include "buttonbar/library/ShelfstripErrors.h"

#include "platform/forms/host/Ambient.h"
#include "platform/ole/bag/BagEntries.h"
#include "platform/ole/bag/BagWriter.h"
#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/error/UnhandledError.h"
#include "platform/ole/picture/PictureType.h"
#include "platform/ole/text/TextEdits.h"

#include <functional>
#include <span>
#include <vector>

namespace shelfstrip {

using ole::ResumeNext;

namespace {

using B = KSButtonBar;

constexpr int16_t kPixels = 3;
constexpr float kDefaultCellPixels = 48.0F;

// A new control and a stored one give their properties in different orders up to the colours,
// then the same.
constexpr ole::DISPID kInitFirst[] = {
    B::IdAppearance,
    B::IdButtonBackColor,
    B::IdButtonForeColor,
    B::IdBorderStyle,
    B::IdButtonFlow,
    B::IdButtonLayout,
    B::IdButtonAppearance,
    B::IdButtonSize,
    B::IdButtonHeight,
    B::IdButtonWidth,
    B::IdButtonHighlightZone,
    B::IdButtonPictureMaskColor,
    B::IdCaption,
    B::IdShowCloseButton,
    B::IdGroupAppearance,
    B::IdGroupFlow,
    B::IdFont,
    B::IdSelectedButtonAppearance,
    B::IdShowButtonInfo,
    B::IdShowCaptionBar,
};

constexpr ole::DISPID kReadFirst[] = {
    B::IdAppearance,
    B::IdButtonBackColor,
    B::IdButtonPictureMaskColor,
    B::IdBorderStyle,
    B::IdButtonLayout,
    B::IdButtonSize,
    B::IdCaption,
    B::IdShowCloseButton,
    B::IdButtonForeColor,
    B::IdGroupAppearance,
    B::IdFont,
    B::IdSelectedButtonAppearance,
    B::IdShowCaptionBar,
    B::IdShowButtonInfo,
    B::IdButtonAppearance,
    B::IdButtonHighlightZone,
    B::IdButtonHeight,
    B::IdButtonWidth,
    B::IdButtonFlow,
    B::IdGroupFlow,
};

constexpr ole::DISPID kThenBoth[] = {
    B::IdHighlightedButtonBackColor,
    B::IdHighlightedButtonForeColor,
    B::IdGroupBackColor,
    B::IdGroupForeColor,
    B::IdSelectedButtonBackColor,
    B::IdSelectedButtonForeColor,
    B::IdButtonTextPosition,
    B::IdMousePointer,
    B::IdMouseIcon,
    B::IdGroupGradientType,
    B::IdGroupGradientColor,
    B::IdButtonGradientType,
    B::IdButtonGradientColor,
    B::IdLockRefresh,
};

// The order of the stored form.
constexpr ole::DISPID kWriteOrder[] = {
    B::IdAppearance,
    B::IdBorderStyle,
    B::IdButtonAppearance,
    B::IdButtonBackColor,
    B::IdButtonPictureMaskColor,
    B::IdButtonFlow,
    B::IdButtonForeColor,
    B::IdButtonHeight,
    B::IdButtonHighlightZone,
    B::IdButtonLayout,
    B::IdButtonSize,
    B::IdButtonTextPosition,
    B::IdButtonWidth,
    B::IdCaption,
    B::IdFont,
    B::IdGroupAppearance,
    B::IdGroupBackColor,
    B::IdGroupFlow,
    B::IdGroupForeColor,
    B::IdHighlightedButtonBackColor,
    B::IdHighlightedButtonForeColor,
    B::IdSelectedButtonAppearance,
    B::IdSelectedButtonBackColor,
    B::IdSelectedButtonForeColor,
    B::IdShowButtonInfo,
    B::IdShowCaptionBar,
    B::IdShowCloseButton,
    B::IdMouseIcon,
    B::IdMousePointer,
    B::IdGroupGradientType,
    B::IdGroupGradientColor,
    B::IdButtonGradientType,
    B::IdButtonGradientColor,
    B::IdLockRefresh,
};

const ole::PersistedProperty& StoredProperty(ole::DISPID id) {
    return *KSButtonBar::Info().FindPersisted(id);
}

const ole::Variant& Missing() {
    static const ole::Variant missing = ole::Variant::Missing();
    return missing;
}

ole::Variant Nothing() {
    return ole::Variant(ole::Ptr<ole::Object>());
}

// The stored value converted to the default's type; what does not convert reads as the default.
ole::Variant ReadAs(ole::PropertyBag& bag, const std::string& key, const ole::Variant& def) {
    const ole::Variant value = bag.ReadProperty(key, def);
    try {
        return ole::ChangeType(value, def.Type());
    } catch (const ole::Error&) {
        return def;
    }
}

std::string ReadText(ole::PropertyBag& bag, const std::string& key, const std::string& def = {}) {
    return ReadAs(bag, key, ole::Variant(def)).AsString();
}

int32_t ReadLong(ole::PropertyBag& bag, const std::string& key, int32_t def = 0) {
    return ReadAs(bag, key, ole::Variant(def)).AsI4();
}

// Group and button counts are read back as Integers.
constexpr int32_t kMaxCount = 0x7FFF;

// A stored count: a larger one cannot come from a saved bar, and following it would build groups
// until memory runs out.
int32_t ReadCount(ole::PropertyBag& bag, const std::string& key) {
    const int32_t count = ReadLong(bag, key);
    if (count > kMaxCount)
        ole::RaiseError(errors::InvalidPropertyValue, errors::kTitle);
    return count;
}

// A bar holding more could be saved but never loaded again, so saving it is refused (6).
void CheckCountToStore(int32_t count) {
    if (count > kMaxCount)
        ole::RaiseError(ole::ERR_OVERFLOW);
}

bool ReadBool(ole::PropertyBag& bag, const std::string& key, bool def) {
    return ReadAs(bag, key, ole::Variant(def)).AsBool();
}

// None for anything but a picture that holds one: the bag gives a stored none back as an empty
// picture.
ole::Ptr<ole::Picture> PictureOf(const ole::Variant& value) {
    ole::Ptr<ole::Picture> picture =
        value.IsObject() ? ole::PtrCast<ole::Picture>(value.AsObject()) : nullptr;
    return picture && !picture->IsEmpty() ? picture : nullptr;
}

ole::Ptr<ole::Picture> ReadPicture(ole::PropertyBag& bag, const std::string& key) {
    return PictureOf(bag.ReadProperty(key, Nothing()));
}

bool CanBeButtonPicture(const ole::Ptr<ole::Picture>& picture) {
    return picture &&
           (picture->Type() == ole::PICTYPE_BITMAP || picture->Type() == ole::PICTYPE_ICON);
}

ole::Ptr<ole::Picture> Placeholder() {
    return ole::Picture::FromImage(ole::Image{1, 1, {0xFFFFFFFF}}, ole::PICTYPE_BITMAP);
}

// Add trims a key, Key let keeps it as given: a key with outer spaces, set through Key, is given
// after Add, or it would come back trimmed and might then collide with another.
std::string KeyForAdd(const std::string& key) {
    return ole::Trim(key) == key ? key : std::string();
}

// A value equal to its default is compared as it is, before the writer makes it storable: it is
// not written (an entry an earlier save left under the key goes, as the bag drops one for a
// default) and, whatever it holds, not reported.
void WriteSetting(ole::BagWriter& bag, const std::string& key, const ole::Variant& value,
                  const ole::Variant& def) {
    if (ole::BagEntries::MatchesDefault(value, def))
        bag.Write(key, ole::Variant::Empty(), ole::Variant::Empty());
    else
        bag.Write(key, value, def);
}

// No picture is stored as an empty picture, which reads back as none: Nothing would need the
// second version of the stored form, which a reader of the first refuses.
ole::Variant PictureValue(const ole::Ptr<ole::Picture>& picture) {
    return ole::Variant(ole::Ptr<ole::Object>(picture ? picture : ole::Picture::CreateEmpty()));
}

} // namespace

// ---- Defaults ----

int32_t KSButtonBar::ContainerForeColor() {
    return static_cast<int32_t>(GetAmbient()->ForeColor());
}

ole::Ptr<ole::Font> KSButtonBar::ContainerFont() {
    return GetAmbient()->Font();
}

float KSButtonBar::DefaultButtonHeight() const {
    return ScaleY(kDefaultCellPixels, ole::Variant(kPixels), ole::Variant(ScaleMode()));
}

float KSButtonBar::DefaultButtonWidth() const {
    return ScaleX(kDefaultCellPixels, ole::Variant(kPixels), ole::Variant(ScaleMode()));
}

// ---- The container's three calls ----

void KSButtonBar::RefuseAfterTeardown() const {
    if (m_released)
        ole::RaiseError(ole::ERR_OBJECT_NOT_SET);
}

void KSButtonBar::OnInitProperties() {
    ole::Ptr<KSButtonBar> self(this);
    RefuseAfterTeardown();
    InitControlObjects();
    ApplyDefaults();
    EnsureGroup();
    CalcGroupBarHeight();
}

void KSButtonBar::OnReadProperties(ole::PropertyBag& bag) {
    ole::Ptr<KSButtonBar> self(this);
    RefuseAfterTeardown();
    InitControlObjects();
    ReadState state;
    try {
        ReadStored(bag);
        const bool storedLockRefresh = m_LockRefresh;
        LetLockRefresh(true);
        LetLayoutSuspended(true);
        ReadGroups(bag, state);
        state.lockRefresh = storedLockRefresh;
    } catch (...) {
        EndRead(state);
        throw;
    }
    EndRead(state);
}

// Each step runs whatever the one before it met, so the bar is left working.
void KSButtonBar::EndRead(const ReadState& state) {
    const auto step = [](const std::function<void()>& run) {
        ResumeNext(ole::NoErrorExpected, run);
    };
    m_bReading = false;
    step([&] { ShowAGroup(state.skippedCurrent); });
    step([&] { LetLayoutSuspended(false); });
    step([&] { LetLockRefresh(false); });
    step([&] { Refresh(); });
    if (state.lockRefresh)
        step([&] { LetLockRefresh(*state.lockRefresh); });
    step([&] { EnsureGroup(); });
    step([&] { CalcGroupBarHeight(); });
    ReportRefusedKey(state);
}

// Last, as the container's box may show it and the host may unload the bar from there.
void KSButtonBar::ReportRefusedKey(const ReadState& state) {
    if (state.refusedKey)
        ole::ReportUnhandledError(*state.refusedKey);
}

void KSButtonBar::OnWriteProperties(ole::PropertyBag& target) {
    ole::Ptr<KSButtonBar> self(this);
    RefuseAfterTeardown();
    if (!m_setUp)
        return;
    ole::BagWriter bag(target);
    const ole::ClassInfo& info = Info();
    for (const ole::DISPID id : kWriteOrder) {
        const ole::PersistedProperty& stored = StoredProperty(id);
        const ole::Variant value = info.FindMember(id, ole::DISPATCH_PROPERTYGET)->call(*this, {});
        WriteSetting(bag, stored.key, value, stored.defaultOf(*this));
    }
    const ole::Ptr<CGroups> groups = m_Groups;
    CheckCountToStore(groups->Count());
    for (int32_t i = 1; i <= groups->Count(); ++i)
        CheckCountToStore(groups->At(i)->GetButtons()->Count());
    bag.Write("GroupCount", ole::Variant(groups->Count()), Missing());
    for (int32_t i = 1; i <= groups->Count(); ++i)
        WriteGroup(bag, *groups->At(i), "GRP" + std::to_string(i));
}

// ---- Steps ----

void KSButtonBar::ApplyDefaults() {
    for (const auto& order :
         {std::span<const ole::DISPID>(kInitFirst), std::span<const ole::DISPID>(kThenBoth)}) {
        for (const ole::DISPID id : order)
            PutStored(id, StoredProperty(id).defaultOf(*this));
    }
}

void KSButtonBar::EnsureGroup() {
    if (!m_Groups || m_Groups->Count() != 0)
        return;
    const ole::Ptr<CGroup> general = m_Groups->Add("General", "General");
    // The host may have unloaded the bar from GroupAdded.
    if (!m_released)
        SetActiveGroup(general);
}

void KSButtonBar::PutStored(ole::DISPID id, ole::Variant value) {
    const ole::MemberInfo* put = Info().FindMember(id, ole::DISPATCH_PROPERTYPUT);
    if (!put)
        put = Info().FindMember(id, ole::DISPATCH_PROPERTYPUTREF);
    try {
        put->call(*this, std::span<ole::Variant>(&value, 1));
    } catch (const ole::Error& error) {
        const int32_t number = error.Number();
        // A flow or layout outside its enumeration, as older bars stored them, loads as the
        // default instead of ending the load.
        if (number != ole::ERR_TYPE_MISMATCH && number != ole::ERR_INVALID_NULL &&
            number != ole::ERR_OVERFLOW && !IsLayoutEnumeration(id))
            throw;
        ole::Variant def = StoredProperty(id).defaultOf(*this);
        put->call(*this, std::span<ole::Variant>(&def, 1));
    }
}

void KSButtonBar::ReadStored(ole::PropertyBag& bag) {
    for (const auto& order :
         {std::span<const ole::DISPID>(kReadFirst), std::span<const ole::DISPID>(kThenBoth)}) {
        for (const ole::DISPID id : order) {
            const ole::PersistedProperty& stored = StoredProperty(id);
            PutStored(id, bag.ReadProperty(stored.key, stored.defaultOf(*this)));
        }
    }
}

template <class Items>
std::string KSButtonBar::KeyToRead(const Items& items, const std::string& key, ReadState& state) {
    try {
        items.CheckKey(key);
        return key;
    } catch (const ole::Error& refusal) {
        if (!state.refusedKey)
            state.refusedKey.emplace(refusal);
        return {};
    }
}

void KSButtonBar::ReadGroups(ole::PropertyBag& bag, ReadState& state) {
    // Until EndRead, however the reading ends.
    m_bReading = true;
    const int32_t count = ReadCount(bag, "GroupCount");
    // The host may unload the bar from an event of the rebuild; the rest is not read then.
    for (int32_t i = 1; i <= count && !m_released; ++i)
        ReadGroup(bag, "GRP" + std::to_string(i), state);
}

void KSButtonBar::ShowAGroup(bool skippedCurrent) {
    if (m_released || !m_Groups)
        return;
    // At least one group shows once the bar is read, even from a bag that stored every group
    // hidden.
    if (const ole::Ptr<CGroup> first = m_Groups->Count() > 0 ? m_Groups->At(1) : nullptr;
        first && !first->GetVisible() && !OtherGroupVisible(*first))
        first->LetVisible(true);
    // A current group stored hidden is not made active in user mode; the first group that
    // shows stands in for it.
    if (skippedCurrent && !m_ActiveGroup) {
        for (int32_t i = 1; i <= m_Groups->Count(); ++i) {
            if (const ole::Ptr<CGroup> group = m_Groups->At(i); TakesPart(*group)) {
                SetActiveGroup(group);
                break;
            }
        }
    }
}

void KSButtonBar::ReadGroup(ole::PropertyBag& bag, const std::string& prefix, ReadState& state) {
    const std::string caption = ReadText(bag, prefix + "Caption", "General");
    const std::string key = KeyToRead(*m_Groups, ReadText(bag, prefix + "Key"), state);
    const std::string tooltip = ReadText(bag, prefix + "Tooltip");
    const bool isCurrent = ReadBool(bag, prefix + "IsCurrent", false);
    const ole::Ptr<CGroup> group = m_Groups->Add(caption, tooltip, KeyForAdd(key));
    if (m_released)
        return;
    group->LetKey(key);
    group->LetButtonBackgroundLayout(ReadLong(bag, prefix + "ButtonBackgroundLayout"));
    group->LetTag(bag.ReadProperty(prefix + "Tag", ole::Variant(std::string())));
    group->SetButtonBackgroundPicture(ReadPicture(bag, prefix + "ButtonBackgroundPicture"));
    group->LetVisible(ReadBool(bag, prefix + "Visible", true));
    if (isCurrent) {
        if (UserMode() && !group->GetVisible())
            state.skippedCurrent = true;
        else
            SetActiveGroup(group);
    }
    const ole::Ptr<CButtons> buttons = group->GetButtons();
    const int32_t count = ReadCount(bag, prefix + "ButtonCount");
    for (int32_t j = 1; j <= count && !m_released; ++j)
        ReadButton(bag, *buttons, prefix + "BTN" + std::to_string(j), state);
}

void KSButtonBar::ReadButton(ole::PropertyBag& bag, CButtons& buttons, const std::string& prefix,
                             ReadState& state) {
    const std::string caption = ReadText(bag, prefix + "Caption");
    const std::string tooltip = ReadText(bag, prefix + "ToolTip");
    const std::string key = KeyToRead(buttons, ReadText(bag, prefix + "Key"), state);
    const std::string prompt = ReadText(bag, prefix + "Prompt");
    const ole::Variant stored = bag.ReadProperty(prefix + "Picture", Missing());
    const ole::Ptr<ole::Picture> picture = PictureOf(stored);
    // A picture set after Add may be none or a metafile, which Add refuses: such a button comes
    // back through a stand-in picture, so the bar loads as it was saved. A button without the
    // entry was never saved (a count beyond the stored buttons): Add refuses it and the load
    // stops, so no count builds more buttons than the bag holds.
    const bool addable = CanBeButtonPicture(picture);
    const ole::Ptr<CButton> button =
        buttons.Add(caption, (addable || stored.IsEmpty()) ? picture : Placeholder(), tooltip,
                    prompt, KeyForAdd(key));
    button->LetKey(key);
    if (!addable)
        button->SetPicture(picture);
    button->LetTag(bag.ReadProperty(prefix + "Tag", ole::Variant(std::string())));
    button->LetVisible(ReadBool(bag, prefix + "Visible", true));
}

void KSButtonBar::WriteGroup(ole::BagWriter& bag, const CGroup& group, const std::string& prefix) {
    bag.Write(prefix + "Caption", ole::Variant(group.GetCaption()), Missing());
    bag.Write(prefix + "Tooltip", ole::Variant(group.GetTooltipText()), Missing());
    bag.Write(prefix + "Key", ole::Variant(group.GetKey()), Missing());
    bag.Write(prefix + "ButtonBackgroundLayout", ole::Variant(group.GetButtonBackgroundLayout()),
              Missing());
    bag.Write(prefix + "ButtonBackgroundPicture", PictureValue(group.GetButtonBackgroundPicture()),
              Missing());
    bag.Write(prefix + "Tag", group.GetTag(), Missing());
    WriteSetting(bag, prefix + "Visible", ole::Variant(group.GetVisible()), ole::Variant(true));
    bag.Write(prefix + "IsCurrent", ole::Variant(&group == m_ActiveGroup.Get()), Missing());
    const ole::Ptr<CButtons> buttons = group.GetButtons();
    bag.Write(prefix + "ButtonCount", ole::Variant(buttons->Count()), Missing());
    for (int32_t j = 1; j <= buttons->Count(); ++j)
        WriteButton(bag, *buttons->At(j), prefix + "BTN" + std::to_string(j));
}

void KSButtonBar::WriteButton(ole::BagWriter& bag, const CButton& button,
                              const std::string& prefix) {
    bag.Write(prefix + "Caption", ole::Variant(button.GetCaption()), Missing());
    bag.Write(prefix + "Tooltip", ole::Variant(button.GetTooltipText()), Missing());
    bag.Write(prefix + "Key", ole::Variant(button.GetKey()), Missing());
    bag.Write(prefix + "Picture", PictureValue(button.GetPicture()), Missing());
    bag.Write(prefix + "Prompt", ole::Variant(button.GetPrompt()), Missing());
    bag.Write(prefix + "Tag", button.GetTag(), Missing());
    WriteSetting(bag, prefix + "Visible", ole::Variant(button.GetVisible()), ole::Variant(true));
}

} // namespace shelfstrip
