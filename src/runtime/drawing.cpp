// 2D drawing over the toolkit's painter, on images, canvases and printer pages.
#include "runtime/drawing.h"

#include "runtime/graphics_objects.h"
#include "runtime/print_pages_internal.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <memory>
#include <vector>

namespace runtime {

namespace {

// Draws shapes, text and images through one QPainter at a time, held in a single shared state with
// the mode, colours, font, clip and gradient. StartDrawing picks the output and resets that state,
// so settings belong after it; the drawing calls then read them, and StopDrawing releases the
// painter and reports a changed canvas. Shapes go through a common helper that chooses pen, brush
// and composition from the mode. Without a running drawing, the calls that paint do nothing.
struct GradientStop {
    double position;
    int colour;
};

struct DrawingState {
    DrawingOutput output;
    QImage* image = nullptr;           // image or canvas surface; null for the printer
    // Set for images and canvases only; a print job's painter is borrowed and never owned here.
    std::unique_ptr<QPainter> ownPainter;
    // The painter in use, either ownPainter's or the print job's. Non-null means a drawing is
    // running, and that is what the functions test.
    QPainter* painter = nullptr;
    int mode = DrawingModeDefault;
    int front = 0xFFFFFF;
    int back = 0x000000;
    QFont font;
    bool clipped = false;
    QRect clip;
    QPointF gradientStart, gradientEnd;
    std::vector<GradientStop> stops;
    // Once true, front and back colour no longer supply the ends of the gradient. It stays true
    // until the next successful StartDrawing.
    bool stopsReset = false;
};

DrawingState state;
CanvasSurfaceFunction canvasSurface = nullptr;
CanvasChangedFunction canvasChanged = nullptr;

bool AlphaMode()
{
    return state.mode & (DrawingModeAlphaBlend | DrawingModeAllChannels);
}

// The colour of `colour` as the current mode reads it: the top byte is its alpha only in the
// alpha modes.
QColor ToColor(int colour)
{
    // Red sits in the low byte: 0x80FF0000 is blue 255, with alpha 128 in the alpha modes and 255
    // otherwise.
    const int alpha = AlphaMode() ? (static_cast<unsigned>(colour) >> 24) & 0xFF : 0xFF;
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, alpha);
}

int FromRgb(QRgb rgb, bool withAlpha)
{
    // Inverse of ToColor's byte order: red 0x12, green 0x34, blue 0x56 give 0x563412. With alpha
    // of 0x80 or more the result is a negative int.
    int colour = qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
    if (withAlpha)
        colour |= qAlpha(rgb) << 24;
    return colour;
}

// Sets the painter's composition for the current mode.
void ApplyComposition()
{
    QPainter& p = *state.painter;
    // Xor is tested first, so it wins when several mode bits are set. Source replaces the
    // destination including its alpha, while SourceOver blends.
    if (state.mode & DrawingModeXor)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    else if (state.mode & DrawingModeAllChannels)
        p.setCompositionMode(QPainter::CompositionMode_Source);
    else
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QBrush FillBrush(int colour)
{
    if (!(state.mode & DrawingModeGradient))
        return QBrush(ToColor(colour));
    QLinearGradient gradient(state.gradientStart, state.gradientEnd);
    // The default ends go in before the caller's stops, because a later stop at the same position
    // replaces the earlier one. A caller's stop at 0.0 thus overrides the front colour.
    if (!state.stopsReset) {
        gradient.setColorAt(0.0, ToColor(state.front));
        gradient.setColorAt(1.0, ToColor(state.back));
    }
    for (const GradientStop& stop : state.stops)
        gradient.setColorAt(std::clamp(stop.position, 0.0, 1.0), ToColor(stop.colour));
    return QBrush(gradient);
}

// Runs `draw` with the painter prepared for a filled shape or its outline.
template <typename Draw>
void Shape(int colour, Draw draw)
{
    if (!state.painter)
        return;
    QPainter& p = *state.painter;
    ApplyComposition();
    if (state.mode & DrawingModeOutlined) {
        // Width 0 makes a cosmetic pen, one pixel wide whatever the painter's scale.
        p.setPen(QPen(ToColor(colour), 0));
        p.setBrush(Qt::NoBrush);
        draw(true);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(FillBrush(colour));
        draw(false);
    }
}

void ApplyClip()
{
    // The clip stays in the state as well as in the painter, since Plot checks it by hand when it
    // writes pixels directly.
    if (!state.painter)
        return;
    if (state.clipped) {
        state.painter->setClipRect(state.clip);
    } else {
        state.painter->setClipping(false);
    }
}

}  // namespace

void SetCanvasSurfaceProvider(CanvasSurfaceFunction surface, CanvasChangedFunction changed)
{
    // Until a provider is set, StartDrawing returns 0 for canvases.
    canvasSurface = surface;
    canvasChanged = changed;
}

DrawingOutput ImageOutput(int image)
{
    return {DrawingOutputImage, image};
}

DrawingOutput CanvasOutput(int control)
{
    return {DrawingOutputCanvas, control};
}

DrawingOutput PrinterOutput()
{
    return {DrawingOutputPrinter, 0};
}

int StartDrawing(DrawingOutput output)
{
    // Drawings do not nest: a second start returns 0 and leaves the running one untouched.
    if (state.painter)
        return 0;
    QImage* image = nullptr;
    QPainter* printerPainter = nullptr;
    switch (output.kind) {
    case DrawingOutputImage:
        image = ImageObject(output.number);
        break;
    case DrawingOutputCanvas:
        image = canvasSurface ? canvasSurface(output.number) : nullptr;
        break;
    case DrawingOutputPrinter:
        printerPainter = PrintJobPainter();
        break;
    default:
        break;
    }
    if ((!image || image->isNull()) && !printerPainter)
        return 0;
    // Reset only after the output proved usable, so a failed start keeps the earlier settings. A
    // successful one drops any mode, colour, font, clip or gradient set beforehand.
    state = DrawingState{};
    state.output = output;
    state.image = image;
    if (image) {
        state.ownPainter = std::make_unique<QPainter>(image);
        state.painter = state.ownPainter.get();
    } else {
        state.painter = printerPainter;
        // The print job's painter outlives this drawing, so its settings are saved here and
        // StopDrawing restores them.
        state.painter->save();
    }
    state.font = DefaultControlQFont();
    state.painter->setRenderHint(QPainter::Antialiasing, false);
    state.painter->setRenderHint(QPainter::TextAntialiasing, true);
    state.painter->setFont(state.font);
    return 1;
}

void StopDrawing()
{
    if (!state.painter)
        return;
    const DrawingOutput output = state.output;
    // An own painter must end before its image is used elsewhere. The borrowed one only gets its
    // saved settings back and stays active for the print job.
    if (state.ownPainter)
        state.ownPainter->end();
    else
        state.painter->restore();
    state.ownPainter.reset();
    state.painter = nullptr;
    state.image = nullptr;
    // Called last, when the painter has ended and IsDrawing already returns 0. Mode, colours and
    // font stay in the state, so TextWidth still measures with the last font.
    if (output.kind == DrawingOutputCanvas && canvasChanged)
        canvasChanged(output.number);
}

int IsDrawing()
{
    return state.painter ? 1 : 0;
}

int OutputWidth()
{
    if (!state.painter || !state.painter->device())
        return 0;
    return state.painter->device()->width();
}

int OutputHeight()
{
    if (!state.painter || !state.painter->device())
        return 0;
    return state.painter->device()->height();
}

void DrawingMode(int mode)
{
    state.mode = mode;
}

void FrontColor(int colour)
{
    state.front = colour;
}

void BackColor(int colour)
{
    state.back = colour;
}

void DrawingFont(int font)
{
    const QFont* qfont = FontObject(font);
    // An unknown font number falls back to the default control font.
    state.font = qfont ? *qfont : DefaultControlQFont();
    if (state.painter)
        state.painter->setFont(state.font);
}

void ClipOutput(int x, int y, int width, int height)
{
    state.clipped = true;
    state.clip = QRect(x, y, width, height);
    ApplyClip();
}

void UnclipOutput()
{
    state.clipped = false;
    ApplyClip();
}

void Plot(int x, int y, int colour)
{
    if (!state.painter)
        return;
    const int px = x;
    const int py = y;
    // Without Xor or AlphaBlend the new pixel does not depend on the old one, so it is written
    // straight into the image. This bypasses the painter, hence the bounds and clip checks here.
    // Printer output has no image and takes the painter path below.
    if (state.image && !(state.mode & (DrawingModeXor | DrawingModeAlphaBlend))) {
        if (px < 0 || py < 0 || px >= state.image->width() || py >= state.image->height())
            return;
        if (state.clipped && !state.clip.contains(px, py))
            return;
        state.image->setPixelColor(px, py, ToColor(colour));
        return;
    }
    ApplyComposition();
    state.painter->fillRect(QRect(x, y, 1, 1), ToColor(colour));
}

int Point(int x, int y)
{
    // The printer has no image to read back, so it yields 0, as do points outside the image. On an
    // image without alpha, 0 is also what a black pixel returns.
    if (!state.image)
        return 0;
    const int px = x;
    const int py = y;
    if (px < 0 || py < 0 || px >= state.image->width() || py >= state.image->height())
        return 0;
    const QColor c = state.image->pixelColor(px, py);
    // Alpha is included whenever the image has an alpha channel, whatever the drawing mode.
    return FromRgb(c.rgba(), state.image->hasAlphaChannel());
}

void LineXY(int x1, int y1, int x2, int y2, int colour)
{
    if (!state.painter)
        return;
    ApplyComposition();
    state.painter->setPen(QPen(ToColor(colour), 0));
    if (x1 == x2 && y1 == y2)
        state.painter->drawPoint(x1, y1);
    else
        state.painter->drawLine(x1, y1, x2, y2);
}

void Line(int x, int y, int width, int height, int colour)
{
    if (width == 0 || height == 0)
        return;
    // Sizes count pixels including both ends, and negative ones run left or up: x 5 with width 10
    // ends at 14, with width -10 at -4. A size of 0 draws nothing, so a horizontal line needs
    // height 1.
    const int x2 = x + (width > 0 ? width - 1 : width + 1);
    const int y2 = y + (height > 0 ? height - 1 : height + 1);
    LineXY(x, y, x2, y2, colour);
}

void Box(int x, int y, int width, int height, int colour)
{
    if (width <= 0 || height <= 0)
        return;
    Shape(colour, [&](bool outline) {
        // A one-pixel pen makes drawRect cover one pixel more each way, so the outline is asked
        // for 1 less. Width 10 at x 0 then covers columns 0 to 9, the same as the filled box.
        if (outline)
            state.painter->drawRect(x, y, width - 1, height - 1);
        else
            state.painter->drawRect(x, y, width, height);
    });
}

void RoundBox(int x, int y, int width, int height, int radiusX, int radiusY, int colour)
{
    if (width <= 0 || height <= 0)
        return;
    Shape(colour, [&](bool outline) {
        const QRectF box = outline ? QRectF(x, y, width - 1, height - 1) : QRectF(x, y, width, height);
        state.painter->drawRoundedRect(box, radiusX, radiusY, Qt::AbsoluteSize);
    });
}

void Circle(int x, int y, int radius, int colour)
{
    Ellipse(x, y, radius, radius, colour);
}

void Ellipse(int x, int y, int radiusX, int radiusY, int colour)
{
    if (radiusX <= 0 || radiusY <= 0)
        return;
    Shape(colour, [&](bool) { state.painter->drawEllipse(QPoint(x, y), radiusX, radiusY); });
}

int DrawText(int x, int y, const std::string& text, int frontColour, int backColour)
{
    if (!state.painter)
        return x;
    QPainter& p = *state.painter;
    const QString qtext = QString::fromUtf8(text.c_str());
    const QFontMetrics metrics(state.font, p.device());
    const int width = metrics.horizontalAdvance(qtext);
    ApplyComposition();
    if (!(state.mode & DrawingModeTransparent))
        p.fillRect(QRect(x, y, width, metrics.height()), ToColor(backColour));
    p.setPen(ToColor(frontColour));
    // drawText expects the baseline, while y is the top of the text, so the ascent is added.
    p.drawText(QPoint(x, y + metrics.ascent()), qtext);
    // Returns where the next text can continue: x 10 and a width of 35 give 45.
    return x + width;
}

int DrawText(int x, int y, const std::string& text)
{
    return DrawText(x, y, text, state.front, state.back);
}

void DrawRotatedText(int x, int y, const std::string& text, double angle, int colour)
{
    if (!state.painter)
        return;
    QPainter& p = *state.painter;
    const QString qtext = QString::fromUtf8(text.c_str());
    const QFontMetrics metrics(state.font, p.device());
    p.save();
    ApplyComposition();
    // Moving the origin to x, y first makes the text turn around its top left corner. Qt turns
    // clockwise for positive angles, so the negated angle turns counter-clockwise: 90 makes the
    // text run upwards.
    p.translate(x, y);
    p.rotate(-angle);
    if (!(state.mode & DrawingModeTransparent))
        p.fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()), ToColor(state.back));
    p.setPen(ToColor(colour));
    p.drawText(QPoint(0, metrics.ascent()), qtext);
    p.restore();
}

int TextWidth(const std::string& text)
{
    // Measures for the output's device while drawing, so the same text can give another width on a
    // printer than on an image.
    const QFontMetrics metrics(state.font, state.painter ? state.painter->device() : nullptr);
    return metrics.horizontalAdvance(QString::fromUtf8(text.c_str()));
}

int TextHeight(const std::string&)
{
    // The height of one line in the current font; the text itself is ignored, line breaks
    // included.
    const QFontMetrics metrics(state.font, state.painter ? state.painter->device() : nullptr);
    return metrics.height();
}

void DrawImage(int image, int x, int y, int width, int height)
{
    const QImage* source = ImageObject(image);
    if (!state.painter || !source)
        return;
    ApplyComposition();
    // Undoes the Source composition of AllChannels, under which transparent parts of the image
    // would overwrite what lies beneath. Xor is kept.
    if (!(state.mode & DrawingModeXor))
        state.painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Scaling needs both sizes positive; otherwise the image is drawn at its own size.
    if (width > 0 && height > 0)
        state.painter->drawImage(QRect(x, y, width, height), *source);
    else
        state.painter->drawImage(QPoint(x, y), *source);
}

void DrawAlphaImage(int image, int x, int y, int alpha)
{
    const QImage* source = ImageObject(image);
    if (!state.painter || !source)
        return;
    QPainter& p = *state.painter;
    // Opacity and composition are set for this one image, whatever the mode, and must not leak
    // into later calls. An alpha of 128 gives an opacity of about 0.5.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    p.drawImage(QPoint(x, y), *source);
    p.restore();
}

void LinearGradient(int x1, int y1, int x2, int y2)
{
    state.gradientStart = QPointF(x1, y1);
    state.gradientEnd = QPointF(x2, y2);
}

void GradientColor(double position, int colour)
{
    // Positions are kept as given and clamped to 0.0 to 1.0 only when FillBrush builds the
    // gradient.
    state.stops.push_back({position, colour});
}

void ResetGradientColors()
{
    state.stops.clear();
    state.stopsReset = true;
}

}  // namespace runtime
