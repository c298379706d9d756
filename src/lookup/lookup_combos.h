// The fillers of the lookup combos of the data view (record form), the select-plants view
// (selector) and the lookup maintenance panel: the rows of the lookup tables with `Upd` above -1
// and the code tables, with their special items. Called by the main window builder, after a
// switch of database files, and after a lookup table changed. All run on DbMain. The subsystems
// that build the two forms name their combos here.
#pragma once

#include <array>

// The lookup combos of one form, named by the subsystem that builds the form (-1: the form has
// no such combo): those of the five lookup tables, the four colour combos (leaf, flower, fruit,
// stem) and those of the code tables.
struct LookupComboSet {
    int family = -1;
    int plantType = -1;
    int growthHabit = -1;
    int leafShape = -1;
    int origin = -1;
    std::array<int, 4> colours{-1, -1, -1, -1};
    int growthRate = -1;
    int season = -1;
    int phPreference = -1;
    int phTolerance = -1;
};

// Names the combos of the data view's record form and of the selector, which the fillers below
// fill from then on.
void SetRecordFormLookupCombos(const LookupComboSet& combos);
void SetSelectorLookupCombos(const LookupComboSet& combos);

// Each refills the data view combo and the selector combo of one lookup table, in name order
// (letter case ignored), with the row ids as item data; the selector combo starts with the all
// item, the growth-habit and leaf-shape data view combos end with the unknown item. A combo that
// had a row selected shows that row again (matched by id), else nothing. A query that fails on the
// open main database is shown to the user (the database's error text and the query) and leaves
// only the special items; without an open main database nothing is shown.
void FillFamilyCombos();
void FillTypeCombos();
void FillGrowthHabitCombos();
void FillLeafShapeCombos();
void FillOriginCombos();

// Refills the four colour combos of each view in colour_code order and rebuilds ColourTable;
// restores the choices as above. A failed query is shown; the combos then hold only their all
// items and ColourTable one blank entry.
void FillColourCombos();

// Fill the growth-rate, season and soil-pH combos of both views from the code tables (no restore).
void FillGrowthRateCombos();
void FillSeasonCombos();
void FillSoilPhCombos();

// Fills the two enclosing-area combos of the lookup maintenance panel: the none item, then the
// origin areas with their ids. A failed query is shown.
void FillIncludedInCombos();

// The nine fillers of both views in the order that the main window builder (after InitCodeTables)
// and the switch of database files run them.
void FillAllLookupCombos();
