// Inside the runtime: where images and fonts plug into the controls. Controls, toolbar buttons,
// status-bar fields and list rows keep image and font numbers; the image and font registries
// register resolvers here that turn a number into what Qt paints, and tell the controls when a
// numbered image or font changed. Canvases expose their retained surface for drawing.
#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>

namespace runtime {

// Turns image number `image` into a pixmap for display; a null pixmap when it does not exist.
using ImagePixmapResolver = QPixmap (*)(int image);
void SetImagePixmapResolver(ImagePixmapResolver resolver);
QPixmap ResolveImagePixmap(int image);

// Shows image `image` again wherever a control, toolbar button, status-bar field or list row
// shows it (after the image was changed or freed).
void RefreshImageUsers(int image);

// Turns font number `font` into a font; false when it does not exist (the control then keeps
// the default control font).
using FontResolver = bool (*)(int font, QFont& out);
void SetFontResolver(FontResolver resolver);
bool ResolveFont(int font, QFont& out);

// Applies font `font` again to every control that uses it (after the font was changed or freed).
void RefreshFontUsers(int font);

// The retained 32-bit surface of canvas `control` (the size of the canvas), or nullptr. Drawing on
// it changes what the canvas shows once UpdateCanvas is called.
QImage* CanvasSurface(int control);
void UpdateCanvas(int control);

}  // namespace runtime
