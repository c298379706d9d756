// The colour table, the lookup of a colour code in it, the blend of two screen colours and the
// swatches drawn from the table.
#include "lookup/lookup_services.h"

#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"

namespace {

constexpr int SwatchFrameColour = 0xCCCCCC;

}  // namespace

// It starts with the one blank entry that FillColourCombos also leaves when it reads no row, so
// code 0 then matches a black entry.
std::vector<ColourEntry> ColourTable(1);

// The result points into ColourTable, so it must not be kept across FillColourCombos, which
// reassigns the vector.
const ColourEntry* FindColourEntry(std::int64_t code)
{
    for (const ColourEntry& entry : ColourTable)
        if (entry.colour_code == code)
            return &entry;
    return nullptr;
}

// `steps` must not be 0. The division drops the fraction: a channel from 100 to 200 at step 1 of 3
// gives 133.
int BlendScreenColours(int from, int to, int step, int steps)
{
    int blended = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = (from >> shift) & 0xFF;
        const int b = (to >> shift) & 0xFF;
        blended |= ((a + (b - a) * step / steps) & 0xFF) << shift;
    }
    return blended;
}

// A code without an entry gives a black swatch. The frame comes last because the outer box covers
// the same edge pixels.
void DrawColourSwatch(int control, int image, std::int64_t code)
{
    const ColourEntry* entry = FindColourEntry(code);
    const int outer = entry ? static_cast<int>(entry->screen_code1) : 0;
    const int middle = entry ? static_cast<int>(entry->screen_code2) : 0;
    const int inner = entry ? static_cast<int>(entry->screen_code3) : 0;
    if (runtime::StartDrawing(runtime::ImageOutput(image))) {
        runtime::Box(0, 0, 20, 20, outer);
        runtime::Box(3, 3, 14, 14, middle);
        runtime::Box(7, 7, 6, 6, inner);
        runtime::LineXY(0, 0, 19, 0, SwatchFrameColour);
        runtime::LineXY(0, 19, 19, 19, SwatchFrameColour);
        runtime::LineXY(0, 0, 0, 19, SwatchFrameColour);
        runtime::LineXY(19, 0, 19, 19, SwatchFrameColour);
        runtime::StopDrawing();
    }
    runtime::SetControlState(control, image);
    runtime::HideControl(control, 0);
}
