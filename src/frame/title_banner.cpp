// The embossed heading banner of the dialogs.
#include "frame/title_banner.h"

#include "frame/program_state.h"
#include "frame/frame_numbers.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace {

// Draws a heading three times at slightly shifted positions, so that two darker shades of the
// background show beside the green text.
constexpr int HeadingColour = runtime::MakeColour(0, 102, 0);

// `colour` with each of red, green and blue less `amount`, never below 0.
int Darken(int colour, int amount)
{
    // Each channel is limited separately: 20 less 30 gives 0, while 200 becomes 170.
    return runtime::MakeColour(std::max(runtime::ColourRed(colour) - amount, 0),
                               std::max(runtime::ColourGreen(colour) - amount, 0),
                               std::max(runtime::ColourBlue(colour) - amount, 0));
}

}  // namespace

int CreateTitleBannerImage(const std::string& text, int width, int height)
{
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    const int image = runtime::CreateImage(runtime::FreeNumber, width, height, 24, face);
    if (image <= 0)
        return -1;
    // When drawing cannot start, the plain face-coloured image is still returned.
    if (runtime::StartDrawing(runtime::ImageOutput(image))) {
        runtime::DrawingMode(runtime::DrawingModeTransparent);
        runtime::DrawingFont(FontArial12Bold);
        // Later texts cover earlier ones, so the faintest shade comes first and the green heading
        // last.
        runtime::DrawText(2, 5, text, Darken(face, 10), 0);
        runtime::DrawText(1, 3, text, Darken(face, 30), 0);
        runtime::DrawText(0, 2, text, HeadingColour, 0);
        runtime::StopDrawing();
    }
    return image;
}
