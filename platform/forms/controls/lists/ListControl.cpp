/*
 * A list whose items live in the window while it exists and in m_items otherwise; each accessor
 * branches on IsAlive. KeepItems copies the window's items, item data and selection into m_items
 * when the window is being destroyed, and OnWindowCreated replays them into the next window. Both
 * OnWindowDestroying and WM_DESTROY call KeepItems, and m_kept makes the second call do nothing.
 * The combo-box subclass supplies the message numbers through Messages.
 */
#include "platform/forms/controls/lists/ListControl.h"

#include "platform/base/TextCase.h"
#include "platform/ole/dispatch/ArgConvert.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/text/TextSlices.h"
#include "platform/win/Win.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace {

constexpr int32_t kErrInvalidArrayIndex = 381;

} // namespace

ListControl::ListControl(const Messages& messages)
    : TextControl(kWindowBackground, kWindowText), m_messages(messages) {}

win::LRESULT ListControl::Send(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) const {
    return win::SendMessageA(Window(), msg, wParam, lParam);
}

int32_t ListControl::GetListCount() const {
    if (!IsAlive())
        return m_items.Count();
    return static_cast<int32_t>(Send(m_messages.getCount));
}

// Valid indexes run from 0 to count - 1; any other value raises the given error.
void ListControl::CheckItem(int32_t index, int32_t error) const {
    if (index < 0 || index >= GetListCount())
        ole::RaiseError(error);
}

// A missing or Empty index appends. A given index may run from 0 to the count, and the count
// inserts at the end.
void ListControl::DoAddItem(const std::string& item, const ole::Variant& index) {
    // The window's items end at a NUL; one kept without a window ends there too.
    const std::string text(ole::CutAtNul(item));
    const ole::Variant& at = index.Deref();
    const bool given = !at.IsMissing() && !at.IsEmpty();
    const int32_t position = given ? ole::FromVariant<int32_t>(at) : GetListCount();
    if (position < 0 || position > GetListCount())
        ole::RaiseError(ole::ERR_INVALID_CALL);
    if (IsAlive()) {
        const auto param = reinterpret_cast<win::LPARAM>(text.c_str());
        // Only the append message is used without an index, so a sorted window can place the item
        // itself.
        if (given)
            Send(m_messages.insert, static_cast<win::WPARAM>(position), param);
        else
            Send(m_messages.add, 0, param);
        return;
    }
    // Without a window, the item lands where ListItems puts it, and a selection at or after that
    // spot moves down. With selection 2, inserting at 1 moves it to 3, and inserting at 3 leaves
    // it at 2.
    const int added = given ? m_items.Insert(position, text) : m_items.Add(text, m_sorted);
    if (m_listIndex >= added)
        ++m_listIndex;
}

void ListControl::DoRemoveItem(int32_t index) {
    CheckItem(index, ole::ERR_INVALID_CALL);
    if (IsAlive()) {
        Send(m_messages.remove, static_cast<win::WPARAM>(index));
        return;
    }
    m_items.Erase(index);
    // Removing the selected item clears the selection; removing an earlier one shifts it. With
    // selection 2, removing 0 gives 1.
    if (m_listIndex == index)
        m_listIndex = -1;
    else if (m_listIndex > index)
        --m_listIndex;
}

void ListControl::DoClear() {
    m_items.Clear();
    m_listIndex = -1;
    if (IsAlive())
        Send(m_messages.reset);
}

std::string ListControl::GetList(int32_t index) const {
    // Out of range, including -1, gives an empty string, which is what SelectedText returns with
    // no selection.
    if (index < 0 || index >= GetListCount())
        return {};
    if (!IsAlive())
        return m_items.At(index)->text;
    const auto length = Send(m_messages.getTextLen, static_cast<win::WPARAM>(index));
    // A negative length reply is treated as 0, which gives an empty string.
    std::vector<char> buffer(static_cast<size_t>(std::max<win::LRESULT>(length, 0)) + 1);
    Send(m_messages.getText, static_cast<win::WPARAM>(index),
         reinterpret_cast<win::LPARAM>(buffer.data()));
    return std::string(buffer.data());
}

int32_t ListControl::GetListIndex() const {
    if (!IsAlive())
        return m_listIndex;
    return static_cast<int32_t>(Send(m_messages.getCurSel));
}

void ListControl::SetListIndex(int32_t index) {
    // -1 clears the selection. Choosing the current index raises no Click; any real change does,
    // with or without a window.
    if (index < -1 || index >= GetListCount())
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    if (index == GetListIndex())
        return;
    m_listIndex = index;
    if (IsAlive())
        Send(m_messages.setCurSel, static_cast<win::WPARAM>(index));
    RaiseEvent(eventid::Click);
}

int32_t ListControl::GetItemData(int32_t index) const {
    CheckItem(index, kErrInvalidArrayIndex);
    if (!IsAlive())
        return static_cast<int32_t>(m_items.At(index)->data);
    return static_cast<int32_t>(Send(m_messages.getItemData, static_cast<win::WPARAM>(index)));
}

void ListControl::SetItemData(int32_t index, int32_t data) {
    CheckItem(index, kErrInvalidArrayIndex);
    if (!IsAlive())
        m_items.At(index)->data = data;
    else
        Send(m_messages.setItemData, static_cast<win::WPARAM>(index), data);
}

void ListControl::SetSorted(bool sorted) {
    // Sorted can only change before the control is sited.
    if (IsSited())
        ole::RaiseError(ole::ERR_READ_ONLY);
    m_sorted = sorted;
}

std::string ListControl::SelectedText() const {
    return GetList(GetListIndex());
}

bool ListControl::SelectText(const std::string& text) {
    // The first item that matches without regard to case wins; later duplicates are never chosen.
    for (int32_t i = 0, count = GetListCount(); i < count; ++i) {
        if (base::EqualsNoCase(GetList(i), text)) {
            SetListIndex(i);
            return true;
        }
    }
    return false;
}

std::optional<win::LRESULT> ListControl::OnReflected(win::UINT msg, win::WPARAM wParam,
                                                     win::LPARAM lParam) {
    if (msg == win::WM_COMMAND) {
        if (win::HIWORD(wParam) == m_messages.selChange)
            RaiseEvent(eventid::Click);
        // Every WM_COMMAND notification is consumed here; only the selection change raises Click.
        return 0;
    }
    return TextControl::OnReflected(msg, wParam, lParam);
}

void ListControl::OnWindowCreated() {
    TextControl::OnWindowCreated();
    // Lets the next destruction copy the items again.
    m_kept = false;
    for (int i = 0; i < m_items.Count(); ++i) {
        const win::controls::ListItem* item = m_items.At(i);
        // Inserting at -1 appends, so the kept order is replayed without re-sorting. The item data
        // is set by the same index the item landed at.
        Send(m_messages.insert, static_cast<win::WPARAM>(-1),
             reinterpret_cast<win::LPARAM>(item->text.c_str()));
        Send(m_messages.setItemData, static_cast<win::WPARAM>(i), item->data);
    }
    // A kept index of -1 starts the new window with no selection.
    Send(m_messages.setCurSel, static_cast<win::WPARAM>(m_listIndex));
}

void ListControl::KeepItems() {
    if (m_kept)
        return;
    win::controls::ListItems items;
    for (int32_t i = 0, count = GetListCount(); i < count; ++i)
        items.At(items.Insert(-1, GetList(i)))->data = GetItemData(i);
    m_listIndex = GetListIndex();
    m_items = std::move(items);
    m_kept = true;
}

void ListControl::OnWindowDestroying() {
    // A combo box's dropped list is a window of its own, owned by the combo box, and goes before
    // the combo box hears WM_DESTROY: read the items while it still holds them.
    KeepItems();
    TextControl::OnWindowDestroying();
}

win::LRESULT ListControl::WindowProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    // The items outlive the window: an unloaded form keeps its lists.
    if (msg == win::WM_DESTROY)
        KeepItems();
    return TextControl::WindowProc(msg, wParam, lParam);
}

} // namespace forms
