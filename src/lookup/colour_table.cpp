// The colour table, the lookup of a colour code in it, and the blend of two screen colours.
#include "lookup/colour_table.h"

std::vector<ColourEntry> ColourTable(1);

const ColourEntry* FindColourEntry(std::int64_t code)
{
    for (const ColourEntry& entry : ColourTable)
        if (entry.colour_code == code)
            return &entry;
    return nullptr;
}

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
