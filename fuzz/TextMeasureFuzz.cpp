// Text measuring and drawing over any text: raw bytes, valid UTF-8 or not, then a run of
// consecutive code points from any 32-bit start (surrogates and values past U+10FFFF among them).
// Every buffer is sized by the code points the bytes decode to, so a function writing more entries
// than that is caught by the sanitizers; the answers must agree with each other, and an edit field
// given the text and typed into with any character value keeps a caret within its characters.
#include "FuzzInput.h"

#include "platform/base/Utf8.h"
#include "platform/win/Win.h"
#include "platform/win/controls/ControlConstants.h"
#include "platform/win/gdi/OwnedObject.h"
#include "platform/win/test/TestApi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Every format flag DrawTextA takes from a caller, DT_CALCRECT among them.
constexpr win::UINT kFormats =
    win::DT_CENTER | win::DT_RIGHT | win::DT_VCENTER | win::DT_BOTTOM | win::DT_WORDBREAK |
    win::DT_SINGLELINE | win::DT_EXPANDTABS | win::DT_NOCLIP | win::DT_CALCRECT | win::DT_NOPREFIX |
    win::DT_EDITCONTROL | win::DT_END_ELLIPSIS | win::DT_WORD_ELLIPSIS | win::DT_HIDEPREFIX;

// Long enough to cross several blocks; the seeds' runs together cover every code point.
constexpr uint32_t kLongestRun = 4096;
// Drawing costs a glyph per character, so only this many are drawn.
constexpr size_t kDrawnCodePoints = 300;

void Measure(win::HDC hdc, const std::string& text, fuzz::FuzzInput& in) {
    const int length = static_cast<int>(text.size());
    const size_t count = base::CodePointCount(text);

    win::SIZE whole{};
    Check(win::GetTextExtentPoint32A(hdc, text.data(), length, &whole) != 0);
    std::vector<int> dx(count);
    int fit = -1;
    win::SIZE size{};
    const int maxExtent = in.Value<int16_t>();
    Check(win::GetTextExtentExPointA(hdc, text.data(), length, maxExtent, &fit, dx.data(), &size) !=
          0);
    Check(size.cx == whole.cx && size.cy == whole.cy);
    Check(fit >= 0 && static_cast<size_t>(fit) <= count);
    Check(std::is_sorted(dx.begin(), dx.end()) && (dx.empty() ? 0 : dx.back()) == whole.cx);

    // The caller's advances, one per code point.
    std::vector<win::INT> advances(count);
    for (size_t i = 0; i < count; ++i) {
        advances[i] = i == 0 ? dx[0] : dx[i] - dx[i - 1];
    }
    const win::RECT clip{0, 0, 60, 30};
    win::ExtTextOutA(hdc, in.Value<int8_t>(), in.Value<int8_t>(),
                     win::ETO_CLIPPED | win::ETO_OPAQUE, &clip, text.data(),
                     static_cast<win::UINT>(length), advances.data());
    win::TextOutA(hdc, in.Value<int8_t>(), in.Value<int8_t>(), text.data(), length);

    const win::UINT format = in.Value<win::UINT>() & kFormats;
    win::RECT rect{0, 0, in.Value<uint8_t>(), in.Value<uint8_t>()};
    const int height = win::DrawTextA(hdc, text.data(), in.Byte() & 1 ? -1 : length, &rect, format);
    Check(height >= 0);
}

void Edit(const std::string& text, uint32_t code, win::HWND parent, win::HFONT font) {
    const win::HWND edit =
        win::CreateWindowExA(0, "Edit", text.c_str(), win::WS_CHILD | win::WS_VISIBLE, 0, 0, 80, 20,
                             parent, {}, {}, nullptr);
    Check(edit != win::HWND{});
    win::SendMessageA(edit, win::WM_SETFONT, win::HandleToParam(font), 0);
    const auto typed = [&](win::WPARAM param) {
        win::SendMessageA(edit, win::WM_CHAR, param, 0);
        std::string now(static_cast<size_t>(win::GetWindowTextLengthA(edit)) + 1, '\0');
        now.resize(static_cast<size_t>(
            win::GetWindowTextA(edit, now.data(), static_cast<int>(now.size()))));
        win::DWORD start = 0;
        win::DWORD end = 0;
        win::SendMessageA(edit, win::EM_GETSEL, reinterpret_cast<win::WPARAM>(&start),
                          reinterpret_cast<win::LPARAM>(&end));
        Check(start == end && end <= base::CodePointCount(now));
    };
    win::SendMessageA(edit, win::EM_SETSEL, 0, -1);
    win::SendMessageA(edit, win::EM_REPLACESEL, 0, reinterpret_cast<win::LPARAM>(text.c_str()));
    typed(code);
    // As a 16-bit Integer holding it passes it on.
    typed(static_cast<win::WPARAM>(static_cast<int64_t>(static_cast<int16_t>(code))));
    typed(static_cast<win::WPARAM>(static_cast<int64_t>(static_cast<int32_t>(code))));
    win::UpdateWindow(edit);
    win::DestroyWindow(edit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in({data, size});
    const auto first = in.Value<uint32_t>();
    const auto height = static_cast<int8_t>(in.Byte());
    const int escapement = 900 * (in.Byte() % 4);
    std::string measures(16, '\0');
    for (char& c : measures) {
        c = static_cast<char>(in.Byte());
    }
    std::string text = in.Text();
    // The run comes last, so only whole inputs carry a long one.
    const uint32_t run = std::min<uint32_t>(in.Value<uint16_t>(), kLongestRun);
    for (uint32_t i = 0; i < run; ++i) {
        base::AppendUtf8(text, static_cast<char32_t>(first + i));
    }

    win::test::resetPlatform();
    {
        const win::HWND parent = win::CreateWindowExA(
            0, "Static", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 120, 60, {}, {}, {}, nullptr);
        const win::OwnedObject<win::HFONT> font(
            win::CreateFontA(height, 0, escapement, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Sans"));
        const win::HDC hdc = win::GetDC(parent);
        const win::HGDIOBJ old = win::SelectObject(hdc, font.Get());
        fuzz::FuzzInput parameters(
            {reinterpret_cast<const uint8_t*>(measures.data()), measures.size()});
        Measure(hdc, text, parameters);
        win::SelectObject(hdc, old);
        win::ReleaseDC(parent, hdc);
        Edit(text, first, parent, font.Get());
        win::DestroyWindow(parent);
    }
    win::test::resetPlatform();
    return 0;
}
