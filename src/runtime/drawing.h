// 2D drawing on an image, a canvas control or a printer page. One drawing is active at a time:
// StartDrawing picks the output, the calls below draw on it, StopDrawing ends it (a canvas then
// shows what was drawn and keeps it until it is drawn again). Colours are COLORREF values
// 0x00BBGGRR; in the alpha modes the top byte is the alpha (0xAABBGGRR).
#pragma once

#include <string>

namespace runtime {

// Where a drawing goes.
struct DrawingOutput {
    int kind = 0;    // one of the DrawingOutput… kinds below
    int number = 0;  // image or canvas control number
};
constexpr int DrawingOutputNone = 0;
constexpr int DrawingOutputImage = 1;
constexpr int DrawingOutputCanvas = 2;
constexpr int DrawingOutputPrinter = 3;

DrawingOutput ImageOutput(int image);
DrawingOutput CanvasOutput(int control);
DrawingOutput PrinterOutput();  // the current page of the running print job

// Drawing modes, combined with "|".
constexpr int DrawingModeDefault = 0;      // opaque colours, text on its back colour
constexpr int DrawingModeTransparent = 1;  // text without a background
constexpr int DrawingModeXor = 2;          // exclusive-or with the pixels (twice restores them)
constexpr int DrawingModeOutlined = 4;     // boxes, rounded boxes, circles and ellipses as outlines
constexpr int DrawingModeAlphaBlend = 8;   // colours and images blended by their alpha
constexpr int DrawingModeAllChannels = 16; // writes red, green, blue and alpha as given
constexpr int DrawingModeGradient = 32;    // fills take the current gradient

// Starts drawing on `output`. Returns 1, or 0 when the output does not exist (or another drawing
// is active); the caller then skips its drawing.
int StartDrawing(DrawingOutput output);

// Ends the active drawing. A canvas shows the result.
void StopDrawing();

// 1 while a drawing is active.
int IsDrawing();

// Width and height in pixels of the active output (0 when none).
int OutputWidth();
int OutputHeight();

void DrawingMode(int mode);
void FrontColor(int colour);
void BackColor(int colour);
// Sets the font that DrawText and the text measures use (a numbered font).
void DrawingFont(int font);

// Restricts drawing to the box (x, y, width, height) in output coordinates; UnclipOutput lifts it.
void ClipOutput(int x, int y, int width, int height);
void UnclipOutput();

// One pixel; Point returns the pixel's colour (with its alpha in the top byte on a 32-bit image),
// or 0 outside the output.
void Plot(int x, int y, int colour);
int Point(int x, int y);

// A line from (x1, y1) to (x2, y2), both end points included.
void LineXY(int x1, int y1, int x2, int y2, int colour);
// A line of `width` x `height` from (x, y): Line(x, y, 10, 1) covers x to x + 9.
void Line(int x, int y, int width, int height, int colour);

// A box (x, y, width, height): filled, or its 1-pixel outline in DrawingModeOutlined, or filled
// with the gradient in DrawingModeGradient.
void Box(int x, int y, int width, int height, int colour);
// The same with corners rounded by `radiusX` and `radiusY`.
void RoundBox(int x, int y, int width, int height, int radiusX, int radiusY, int colour);
// A circle of `radius` and an ellipse of radii (radiusX, radiusY) around (x, y).
void Circle(int x, int y, int radius, int colour);
void Ellipse(int x, int y, int radiusX, int radiusY, int colour);

// Text with its top-left corner at (x, y) in the drawing font. Returns the x just after it.
int DrawText(int x, int y, const std::string& text, int frontColour, int backColour);
// Uses the front and back colours set with FrontColor and BackColor.
int DrawText(int x, int y, const std::string& text);
// Text turned by `angle` degrees counter-clockwise around (x, y): 90 reads upwards, 270 downwards.
void DrawRotatedText(int x, int y, const std::string& text, double angle, int colour);
// Width and height of `text` in the drawing font (the height does not depend on the text).
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// Image `image` at (x, y) at its own size, or scaled to width x height when both are above 0.
// Its alpha channel is respected; the result is opaque where the image is.
void DrawImage(int image, int x, int y, int width = 0, int height = 0);
// Image `image` at (x, y) blended by its alpha channel and by `alpha` 0 to 255 in addition.
void DrawAlphaImage(int image, int x, int y, int alpha = 255);

// A linear gradient from (x1, y1) to (x2, y2) for the gradient mode. Its stops start as front
// colour at 0.0 and back colour at 1.0; GradientColor adds a stop, ResetGradientColors empties them.
void LinearGradient(int x1, int y1, int x2, int y2);
void GradientColor(double position, int colour);
void ResetGradientColors();

}  // namespace runtime
