// The month abbreviations with which stored date-times are shown (MonthAbbreviations of the SQL
// helpers), made from the month names of the current language. Built with the main window.
#pragma once

// Sets MonthAbbreviations to the first three characters of the texts `January` to `December`
// of group `Season`, joined by ",".
void BuildMonthAbbreviations();
