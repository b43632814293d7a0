/*
 * Validates and stores the border properties shared by Line and Shape, and builds the pen they are
 * drawn with. Each setter raises 380 before storing, so a rejected value leaves the old one in
 * place, then asks the container to repaint through Changed or OnBorderWidthChanged.
 */
#include "platform/forms/controls/shapes/GraphicControl.h"

#include "platform/forms/control/ControlContainer.h"
#include "platform/forms/controls/common/ColorValue.h"
#include "platform/ole/error/Error.h"
#include "platform/win/Win.h"

namespace forms {

void GraphicControl::SetBorderColor(const ole::Variant& color) {
    m_borderColor = ColorFromArgument(color);
    Changed();
}

void GraphicControl::SetBorderWidth(int16_t width) {
    if (width < 1)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_borderWidth = width;
    OnBorderWidthChanged();
}

void GraphicControl::SetBorderStyle(int16_t style) {
    if (style < 0 || style > 6)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_borderStyle = style;
    Changed();
}

void GraphicControl::SetDrawMode(int16_t mode) {
    if (mode < 1 || mode > 16)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_drawMode = mode;
    Changed();
}

void GraphicControl::Changed() {
    // Nothing is drawn for an unloaded or hidden control, so there is nothing to invalidate.
    if (!IsAlive() || !Visible())
        return;
    if (ControlContainer* container = ContainerSite()) {
        const win::RECT bounds = PixelBounds();
        // The container paints windowless controls, so its window is invalidated over the
        // control's pixel box, with erase.
        win::InvalidateRect(container->ContainerWindow(), &bounds, win::TRUE);
    }
}

win::HPEN GraphicControl::CreateBorderPen(bool insideFigure) const {
    // The property's styles are the pen styles shifted by one: 0 is the null pen.
    static constexpr int kPenStyles[] = {win::PS_NULL,       win::PS_SOLID,   win::PS_DASH,
                                         win::PS_DOT,        win::PS_DASHDOT, win::PS_DASHDOTDOT,
                                         win::PS_INSIDEFRAME};
    // SetBorderStyle keeps m_borderStyle in 0..6, so it always indexes one of the seven entries;
    // style 6 gives PS_INSIDEFRAME directly.
    int style = kPenStyles[m_borderStyle];
    // A pen wider than a pixel draws solid whatever its style, so only where it lies changes.
    if (insideFigure && m_borderWidth > 1 && style != win::PS_NULL)
        style = win::PS_INSIDEFRAME;
    return win::CreatePen(style, m_borderWidth, TranslateColor(m_borderColor));
}

} // namespace forms
