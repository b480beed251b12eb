/*
 * Turns a WM_PAINT that carries a device context into a call of `Paint`, with the canvas drawing
 * on that context meanwhile.
 */
#include <ryx/platform/ui/graphic_control.h>

namespace ryx {

void TGraphicControl::Describe(TClassBuilder<TGraphicControl>&) {}

void TGraphicControl::Dispatch(TMessage& message) {
    if (message.Msg != WM_PAINT) return Inherited::Dispatch(message);
    if (!message.WParam) return;
    const TControlCanvas::TPaintScope scope(canvas_, FromParam<HDC>(message.WParam));
    Paint();
}

}  // namespace ryx
