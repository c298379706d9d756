// The colour table: the three screen colours and the name of every visible row of the `Colour`
// lookup table, rebuilt by the colour combo filler and read by the colour swatches and the
// select-colour window; and the blend of two screen colours that their drawings use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One visible `Colour` row. Screen colours are 0xBBGGRR values; 1 is the outer or upper colour of
// a sample, 3 the inner or lower one.
struct ColourEntry {
    std::int64_t colour_code = 0;
    std::int64_t screen_code1 = 0;
    std::int64_t screen_code2 = 0;
    std::int64_t screen_code3 = 0;
    std::string ColourName;
};

// In ascending colour_code order; one blank entry when the table has no visible row.
extern std::vector<ColourEntry> ColourTable;

// The colour `step` of `steps` of the way from `from` to `to`, channel by channel (0xBBGGRR).
int BlendScreenColours(int from, int to, int step, int steps);

// The first entry whose code is `code`, or null when there is none.
const ColourEntry* FindColourEntry(std::int64_t code);
