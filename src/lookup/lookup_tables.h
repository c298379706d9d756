// What the lookup maintenance panel and the lookup save know of each lookup table: its table
// button and images, its captions, its columns and the texts of its refusal message.
#pragma once

#include <string>

struct LookupTableInfo {
    int kind;                   // LookupFamilies … LookupTypes
    int button;                 // its table button
    int face;                   // the image the button shows
    int icon;                   // the 16 x 16 icon on the face
    const char* iconFile;       // the built-in picture of the icon
    const char* headingGroup;   // the word in the heading and the tooltip
    const char* headingKey;
    const char* listCaption;    // group `Maint`
    const char* nameCaption;    // group `Maint`
    const char* table;
    const char* idColumn;       // for colours the code
    const char* nameColumn;
    const char* noteColumn;
    const char* timeColumn;
    int checkTextColumn;        // 0-based index of checktext; -1 for colours, which have none
    int checkTextWidth;
    const char* listQuery;      // id and name of the visible rows by name (not used for colours)
    const char* rowQuery;       // note, time, Upd, id (origin areas also the two enclosing
                                // areas) of the row whose id is bound as parameter 0
};

// The table of `kind`, or null for a number that is no table.
const LookupTableInfo* FindLookupTable(int kind);
// The table called `table` (as the database names it), or null.
const LookupTableInfo* FindLookupTableNamed(const std::string& table);
// The table whose button is `button`, or null.
const LookupTableInfo* FindLookupTableOfButton(int button);
// The six tables in the order of their buttons on the panel (which is the order of their kinds).
const LookupTableInfo* const* LookupTablesInButtonOrder();
