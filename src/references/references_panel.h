// The references panel and the references indicators. The panel lists the references of the
// plant shown (in the bottom panel of the main window, or as the references view with a tab of
// its own in small-screen mode); the indicators on the plant page and the data view tell whether
// the plant has references. The record display, the panel's commands and the reference editor
// call these.
#pragma once

#include <cstdint>
#include <string>

// Opens the references panel from the plant page or the data view (other views: nothing). In
// normal mode it takes the bottom panel (hiding the selector results) and the thumbnail band
// grows to make room; opened again it changes nothing. In small-screen mode it gets a tab of its
// own; opened again it only switches to that tab. The list is filled for the plant shown.
void ShowReferencesPanel();

// Closes the panel: saves the widths of its type and target columns (at least 60 and 180; not
// when the settings file does not open), removes its tab in small-screen mode (the default view
// is shown) or gives the bottom panel back to the selector results when they are shown, and
// lays the window out again. Nothing happens while the panel is closed.
void CloseReferencesPanel();

// Sizes the panel to its place (the view page in small-screen mode, else the bottom panel; at
// least 15 high); the comment column takes the width left after the other two columns when that
// is more than 100. Nothing happens while the panel is closed.
void LayoutReferencesPanel();

// Refills the panel's list with the references of the plant shown, by type code then by Counter:
// type name, target (blue for plant, file and web targets) and comment, each row carrying its
// Counter. A plant without references (or a query that fails) shows the one placeholder row
// "NO REFERENCES". The title names the plant.
void FillReferenceList();

// Sets both indicators for the plant shown (ShowReferenceCount with its number of references).
void UpdateReferenceIndicator();

// Sets both indicators for `count` references: the references image with the tooltip
// "<count> references", or for none (or a count that could not be read) the no-references image
// with "no references".
void ShowReferenceCount(long long count);

// A click on an indicator: opens the panel when the plant has references, else nothing.
void OpenReferencesFromIndicator();

// Every event of the panel's list: a left click or double click opens the target of the row
// (OpenReferenceTarget); a right click shows the references pop-up menu, its Edit, Delete, Open
// and Copy items enabled only while a row is selected.
void HandleReferencesListEvent();

// Deletes the selected reference after the user agrees, and refills the list; nothing with no
// row or the placeholder selected. A delete that fails is shown to the user and the list shows
// the table as it is.
void DeleteSelectedReference();

// Puts the target of the selected row, without its leading and trailing blanks, on the
// clipboard (the placeholder's text too); nothing with no row selected.
void CopyReferenceTarget();

// The selected row of the panel's list, or -1 when there is none or the panel is closed.
int SelectedReferenceRow();

// 1 when `row` of the panel's list is a reference (not the placeholder row), else 0.
int IsReferenceRow(int row);

// The Counter of `row` of the panel's list (0 for the placeholder).
std::int64_t ReferenceRowCounter(int row);
