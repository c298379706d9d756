// The printed list pages: the selector results, the current plant list by name, and the current
// plant list with the planting details of every entry, row by row as their lists show them.
// Called by the print job and the preview.
#pragma once

// Renders the rows of the selector results list: the name in bold, the synonyms in italic
// within "(syn:  " and ")", and the common names.
void PrintSelectorResults();

// Renders the names of the plant list panel under the current list's name.
void PrintListPage();

// Renders the rows of the list-detail grid: the name in bold and its nine labelled details.
void PrintListDetailsPage();
