// The picture find window: finds pictures of the library shown in the picture maintenance view
// by plant name, caption, or photo credit and note, shows the first hit in that view and steps
// through the hits. Opened by Find while the maintenance view is current and by its pop-up menu;
// the finder's keys (Return, Alt+N, Alt+P) reach it while it is the active window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the picture finder searches.
constexpr int PictureFindName = 1;
constexpr int PictureFindCaption = 2;
constexpr int PictureFindPhoto = 3;

// The hits of the last find with hits, in name order (one element -1 after a find without hits).
extern std::vector<std::int64_t> FoundPictureIds;

// The WHERE condition for the prepared text `t` (see PrepareFindText) searching `what`: plant
// names (with the hybrid and graft-chimaera forms "x " and "+ " in front, and without the "x "
// forms when the text itself starts with an x-word), captions, or photo credits and notes.
std::string PictureFindCondition(const std::string& t, int what);

// The query of a find in `library` for the prepared text `t` searching `what`, hits in name
// order with letter case ignored.
std::string PictureFindQuery(int library, const std::string& t, int what);

// Creates window 18 with the plant-name and starting-with options, or shows it again.
void OpenFindPictureWindow();

// Finds the pictures of the library shown and shows the first hit in the maintenance view,
// which becomes current. Refused with the FindLock message while a picture or plant record is
// edited; no hit: "Sorry, Picture record not found in this Library"; a failed query: the SQL
// error message. An empty text does nothing.
void FindPictures();

// Shows the next or the previous hit. A hit no longer in the library's list is skipped with the
// not-found message; the position stays.
void FindNextPicture();
void FindPreviousPicture();

// The text or an option changed: Find Prev and Find Next are disabled and the text focused.
void DisableFindPicturePrevNext();

// Writes the window's position and closes it.
void CloseFindPictureWindow();

// Hides window 18 (its Close button and Alt+C).
void HideFindPictureWindow();

// Closes window 18 without saving its position (the maintenance view closes).
void DiscardFindPictureWindow();

// 1 while window 18 is the active window, else 0.
int IsFindPictureWindowActive();
