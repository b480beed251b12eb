#include <ryx/controls/graphic/register_classes.h>

#include <ryx/controls/graphic/buttons/dock_button.h>
#include <ryx/controls/graphic/buttons/dock_speed_button.h>
#include <ryx/controls/graphic/buttons/mm_button.h>
#include <ryx/controls/graphic/buttons/picture_button.h>
#include <ryx/controls/graphic/buttons/shape_button.h>
#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/controls/graphic/buttons/spin_button.h>
#include <ryx/controls/graphic/displays/clock.h>
#include <ryx/controls/graphic/displays/led_label.h>
#include <ryx/controls/graphic/images/animation.h>
#include <ryx/controls/graphic/images/list_image.h>
#include <ryx/controls/graphic/images/n_image.h>
#include <ryx/controls/graphic/images/scroll_text.h>
#include <ryx/controls/graphic/labels/dock_label.h>
#include <ryx/controls/graphic/labels/fill.h>
#include <ryx/controls/graphic/labels/glyph_label.h>
#include <ryx/controls/graphic/labels/information_label.h>
#include <ryx/controls/graphic/labels/label_fill.h>
#include <ryx/controls/graphic/meters/progress.h>
#include <ryx/controls/graphic/meters/progress_fill.h>
#include <ryx/controls/graphic/meters/shadow_fill.h>
#include <ryx/controls/graphic/shapes/draw_edge.h>
#include <ryx/controls/graphic/shapes/repeated_shape.h>
#include <ryx/controls/graphic/shapes/shape_control.h>
#include <ryx/controls/graphic/shapes/technical_line.h>
#include <ryx/controls/graphic/sound/wave_player.h>
#include <ryx/controls/graphic/text_effects/graphic_label.h>
#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterGraphicControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXSimpleLabel, TRYXDockLabel, TRYXLabel, TRYXGlyphLabel, TRYXInformationLabel>();
    RegisterClasses<TRYXLabelFill, TRYXFill>();
    RegisterClasses<TRYXShapeControl, TRYXShapeLabel, TRYXTeethShape, TRYXTeethShapeLabel, TRYXRepeatedShape>();
    RegisterClasses<TRYXShapeButton, TRYXShapeLabelButton, TRYX3DShapeButton, TRYX3DShapeLabelButton>();
    RegisterClasses<TRYX3DEffectButton, TRYX3DCaptionButton>();
    RegisterClasses<TRYXMMButton>();
    RegisterClasses<TRYXProgress, TRYXProgressFill, TRYXShadowFill>();
    RegisterClasses<TRYXDrawEdge, TRYXTechnicalLine>();
    RegisterClasses<TRYXLEDLabel, TRYXClock>();
    RegisterClasses<TRYXLImage, TRYXNImage, TRYXAniCtrl, TRYXScrollText>();
    RegisterClasses<TRYXWaveComp>();
    RegisterClasses<TRYXGraphicLabel>();
    RegisterClasses<TRYXSpeedButton, TRYXOfficeButton, TRYXExplorerButton>();
    RegisterClasses<TRYXButton, TRYXDockButton, TRYXSpinButton>();
    RegisterClasses<TRYXDockSpeedButton, TRYXDockOfficeButton>();
}

}  // namespace ryx
