// What canvases offer to drawing: their retained surface and the repaint after a drawing.
#include "runtime/control_access.h"
#include "runtime/control_widgets.h"
#include "runtime/graphics_objects.h"
#include "runtime/internal.h"

namespace runtime {

namespace {

QImage* SurfaceOfCanvas(int control)
{
    auto* canvas = WidgetAs<RuntimeCanvas>(control);
    return canvas ? &canvas->surface() : nullptr;
}

void CanvasDrawn(int control)
{
    if (auto* canvas = WidgetAs<RuntimeCanvas>(control))
        canvas->update();
}

}  // namespace

void InstallCanvasSurfaces()
{
    SetCanvasSurfaceProvider(SurfaceOfCanvas, CanvasDrawn);
}

}  // namespace runtime
