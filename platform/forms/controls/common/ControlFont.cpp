/*
 * Keeps a control's own font object and the GDI font made from it. The constructor subscribes a
 * sink to the font's change event. Assign and AdoptAmbient copy attributes in with that event
 * muted by m_assigning, then report once through OnFontChanged. OnFontChanged drops the cached
 * handle, runs the callback, then deletes the old handle. Handle builds the GDI font lazily from
 * the current attributes.
 */
#include "platform/forms/controls/common/ControlFont.h"

#include "platform/base/Rounding.h"
#include "platform/base/ScopedMark.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/event/EventSink.h"
#include "platform/win/gdi/Objects.h"
#include "platform/win/text/Fonts.h"

#include <algorithm>

namespace forms {

ControlFont::ControlFont(std::function<void()> onChanged)
    : m_font(ole::Font::Create()), m_sink(ole::EventSink::Create()),
      m_onChanged(std::move(onChanged)) {
    // Change events fired while this object copies attributes in are ignored, so a copy is
    // reported once, after it ends, instead of per attribute.
    m_sink->On(ole::Font::DISPID_FONTCHANGED, [this](std::span<ole::Variant>) {
        if (!m_assigning)
            OnFontChanged();
    });
    m_cookie = m_font->Events().Advise(m_sink);
}

ControlFont::~ControlFont() {
    m_font->Events().Unadvise(m_cookie);
    ReleaseHandle();
}

// A null font raises ERR_OBJECT_NOT_SET. m_settled is set even when nothing changes, so any later
// ambient font is ignored once a font has been assigned.
void ControlFont::Assign(const ole::Ptr<ole::Font>& font) {
    if (!font)
        ole::RaiseError(ole::ERR_OBJECT_NOT_SET);
    m_settled = true;
    if (font.Get() == m_font.Get() || m_font->SameAttributes(*font))
        return;
    {
        const base::ScopedMark assigning(m_assigning, true);
        m_font->CopyAttributesFrom(*font);
    }
    OnFontChanged();
}

// The ambient font applies only before the first Assign or adoption; a null ambient still settles
// the font.
void ControlFont::AdoptAmbient(const ole::Font* ambient) {
    if (m_settled)
        return;
    m_settled = true;
    if (ambient && !m_font->SameAttributes(*ambient)) {
        {
            const base::ScopedMark assigning(m_assigning, true);
            m_font->CopyAttributesFrom(*ambient);
        }
        OnFontChanged();
    }
}

int32_t ControlFont::LogicalHeight() const {
    // Points at the fixed 96 dpi; Currency keeps four decimals, so 8.25 pt is 11 px exactly.
    const double points = m_font->Size().ToDouble();
    // Half-even rounding: 9.375 pt gives 12.5, which rounds to 12, so the height is -12. The
    // negative sign asks GDI to match by character height.
    return -base::RoundHalfEvenToInt32(points * 96.0 / 72.0);
}

// The handle is cached until OnFontChanged or ReleaseHandle. The face name is cut to fit the
// fixed-size face name field.
win::HFONT ControlFont::Handle() {
    if (m_handle)
        return m_handle;
    win::LOGFONTA logFont;
    logFont.lfHeight = LogicalHeight();
    logFont.lfWeight = m_font->Weight();
    logFont.lfItalic = m_font->Italic() ? 1 : 0;
    logFont.lfUnderline = m_font->Underline() ? 1 : 0;
    logFont.lfStrikeOut = m_font->Strikethrough() ? 1 : 0;
    logFont.lfCharSet = static_cast<win::BYTE>(m_font->Charset());
    const std::string& name = m_font->Name();
    name.copy(logFont.lfFaceName, std::min(name.size(), sizeof logFont.lfFaceName - 1));
    m_handle = win::CreateFontIndirectA(&logFont);
    return m_handle;
}

void ControlFont::OnFontChanged() {
    // The old handle is deleted only after the callback returns, so it stays valid while the
    // callback runs.
    const win::HFONT old = m_handle;
    m_handle = {};
    if (m_onChanged)
        m_onChanged();
    if (old)
        win::DeleteObject(old);
}

void ControlFont::ReleaseHandle() {
    if (m_handle)
        win::DeleteObject(m_handle);
    m_handle = {};
}

} // namespace forms
