// The colour table and the lookup of a colour code in it.
#include "lookup/colour_table.h"

std::vector<ColourEntry> ColourTable(1);

const ColourEntry* FindColourEntry(std::int64_t code)
{
    for (const ColourEntry& entry : ColourTable)
        if (entry.colour_code == code)
            return &entry;
    return nullptr;
}
