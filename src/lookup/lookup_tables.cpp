// The descriptions of the six lookup tables (see lookup_tables.h).
#include "lookup/lookup_tables.h"

#include "lookup/lookup_numbers.h"
#include "lookup/lookup_state.h"

namespace {

// Both queries keep the id in a fixed place: first in the list query, fourth in the row query
// after note, time and Upd. Upd>-1 keeps retired rows, which carry -1, out of the list, while the
// row query has no such filter and still finds them by id. When stands in brackets because it is
// an SQL keyword.
const LookupTableInfo kFamilies = {
    LookupFamilies, ControlMaintFamiliesButton, ImageMaintFamilies, ImageIconFamilies, "lookup_families.png",
    "PM", "family", "SelectFamily", "FamilyName", "Plant_Family", "FamilyID", "Family", "Family_Note", "[When]", 6, 50,
    "SELECT FamilyID,Family FROM Plant_Family WHERE Upd>-1 ORDER BY Family COLLATE NOCASE;",
    "SELECT Family_Note,[When],Upd,FamilyID FROM Plant_Family WHERE FamilyID=?"};

// The table is joined to itself twice to turn InID and In2ID into names. Left joins keep the row
// when an area has no enclosing area; that name then comes back as NULL.
const LookupTableInfo kOrigins = {
    LookupOrigins, ControlMaintOriginButton, ImageMaintOrigin, ImageIconOrigin, "lookup_origin.png", "PM", "origin",
    "SelectOrigin", "OriginArea", "OriginArea", "OriginID", "Origin", "Origin_note", "[When]", 7, 100,
    "SELECT OriginID,Origin FROM OriginArea WHERE Upd>-1 ORDER BY Origin COLLATE NOCASE;",
    "SELECT OriginArea.Origin_note,OriginArea.[When],OriginArea.Upd,OriginArea.OriginID,In1.Origin,In2.Origin"
    " FROM OriginArea LEFT JOIN OriginArea AS In1 ON OriginArea.InID = In1.OriginID"
    " LEFT JOIN OriginArea AS In2 ON OriginArea.In2ID = In2.OriginID WHERE OriginArea.OriginID=?"};

// The three screen colours follow the four columns the row queries share, so they are read from
// index 4 on.
const LookupTableInfo kColours = {
    LookupColours, ControlMaintColourButton, ImageMaintColour, ImageIconColour, "lookup_colour.png", "Colour",
    "colour", "SelectColour", "ColourName", "Colour", "colour_code", "colour", "colour_note", "[When]", -1, 0, "",
    "SELECT colour_note,[When],Upd,colour_code,screen_code1,screen_code2,screen_code3 FROM Colour WHERE colour_code=?"};

const LookupTableInfo kHabits = {
    LookupHabits, ControlMaintHabitButton, ImageMaintHabit, ImageIconHabit, "lookup_habit.png", "Maint", "habit",
    "SelectGrowthHabit", "GrowthHabit", "Shape", "habitid", "growth_habit", "Habit_Note", "[When]", 5, 40,
    "SELECT HabitID,growth_habit FROM Shape WHERE Upd>-1 ORDER BY growth_habit COLLATE NOCASE;",
    "SELECT Habit_Note,[When],Upd,habitid FROM Shape WHERE habitid=?"};

// This time column is called RecWhen, so code building SQL must take it from timeColumn and not
// assume [When].
const LookupTableInfo kLeafShapes = {
    LookupLeafShapes, ControlMaintLeafButton, ImageMaintLeaf, ImageIconLeaf, "lookup_leaf.png", "Maint", "leaf",
    "SelectLeaf", "LeafShape", "Leaf", "leafid", "LeafShape", "Leaf_note", "RecWhen", 5, 120,
    "SELECT leafid,LeafShape FROM Leaf WHERE Upd>-1 ORDER BY LeafShape COLLATE NOCASE;",
    "SELECT Leaf_note,RecWhen,Upd,leafid FROM Leaf WHERE leafid=?"};

const LookupTableInfo kTypes = {
    LookupTypes, ControlMaintTypesButton, ImageMaintTypes, ImageIconTypes, "lookup_types.png", "Maint", "type",
    "SelectPlantType", "PlantType", "Plant_Type", "TypeID", "type", "Note", "[When]", 5, 20,
    "SELECT TypeID,type FROM Plant_Type WHERE Upd>-1 ORDER BY type COLLATE NOCASE;",
    "SELECT Note,[When],Upd,TypeID FROM Plant_Type WHERE TypeID=?"};

// By kind, which is also the order of the table buttons on the panel.
const LookupTableInfo* const kByKind[LookupTableCount] = {&kFamilies, &kOrigins,    &kColours,
                                                          &kHabits,   &kLeafShapes, &kTypes};

}  // namespace

const LookupTableInfo* FindLookupTable(int kind)
{
    // Kind 0, the state while no panel exists, ends here, as does 7; without the test either would
    // index outside the array.
    if (kind < 1 || kind > LookupTableCount)
        return nullptr;
    // Kind 1 is element 0, so kByKind must stay in the order of the kind constants.
    return kByKind[kind - 1];
}

// The comparison is exact, letter case included: "Plant_Family" is found, "plant_family" gives
// null.
const LookupTableInfo* FindLookupTableNamed(const std::string& table)
{
    for (const LookupTableInfo* info : kByKind)
        if (table == info->table)
            return info;
    return nullptr;
}

const LookupTableInfo* FindLookupTableOfButton(int button)
{
    for (const LookupTableInfo* table : kByKind)
        if (table->button == button)
            return table;
    return nullptr;
}

// The result points at LookupTableCount pointers with no null at the end, so a caller must stop by
// that count. The array is static and must not be freed.
const LookupTableInfo* const* LookupTablesInButtonOrder()
{
    return kByKind;
}
