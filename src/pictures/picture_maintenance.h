// The picture maintenance view (view 3, an optional tab of the main tab bar): one picture of one
// library at a time with its texts, size, date and release, the library options, stepping
// through the library, the jump to the picture's plant, and the add and edit modes in which the
// fields become editable (the saving itself is in picture_save.h).
#pragma once

#include <cstdint>
#include <string>

// Steps of ShowLibraryPicture.
constexpr int PictureStepNext = 1;
constexpr int PictureStepPrevious = -1;
constexpr int PictureStepLast = 100;
constexpr int PictureStepFirst = -100;
constexpr int PictureStepCurrent = 0;

// Kinds of SetPictureEditUiState (as the plant record's twin).
constexpr int PictureUiBoth = 0;
constexpr int PictureUiAdding = 1;
constexpr int PictureUiEditing = 2;

// Shows image 21 in the view's picture control at its own size, or no picture when the image
// does not exist (nothing while the view is closed).
void ShowEditedPictureInView();

// 1 while the view's tab exists, else 0.
int IsPictureMaintenanceOpen();

// Opens the view on the first available library and its first picture, or selects its tab when
// it exists. While a plant record is added or edited on the plant page or the data view it
// refuses with "Please complete your record change before adding or editing picture"; with no
// library available the options are disabled and "There is no Picture Library ..." is shown.
void OpenPictureMaintenance();

// Lays the view out for a page of `width` x `height` (nothing while the view is closed).
void LayoutPictureMaintenance(int width, int height);

// The page size the view is laid out for: at least 706 x 362.
int PictureMaintenancePageWidth();
int PictureMaintenancePageHeight();

// Shows a picture of the library chosen: step 1 next, -1 previous, 100 last, -100 first, 0 the
// current one; nothing while a picture is added or edited. An empty library empties the view
// ("0  /  0"). A linked file that does not load shows "Unable To load picture from file!"; stored
// bytes that cannot be read or decoded show their message and a blank picture of the row's size
// (each side kept between 1 and 4096 pixels).
void ShowLibraryPicture(int step);

// Lists `library` into the view's ids and keeps the index of the picture shown inside the new
// list. Returns the count, -1 when the query failed.
std::int64_t RelistMaintenanceLibrary(int library);

// Takes the library from the options. While a picture is added or edited only the library the
// save writes to changes; otherwise the library is listed and its first picture shown.
void SelectPictureLibrary();

// Selects the option of the library whose picture is edited and makes it the library chosen.
void SyncPictureLibraryOption();

// Closes the view and shows the DefaultTab view. While a picture is added or edited it refuses
// with "Unable to locate plant record while the current one is being changed." and stays.
void ClosePictureMaintenance();

// Shows the plant of the picture shown. Under the edit lock it refuses with the FindLock text; a
// name without a plant record offers to add one.
void ShowPlantOfLibraryPicture();

// Events of the picture: a left click while adding or editing chooses a new picture file, a right
// click shows the view's pop-up menu for the mode.
void HandleLibraryPictureClick();

// Menu events 63 (the active picture window) and 116 (the thumbnail last clicked): opens the view
// at that picture and starts editing it. While another picture is edited, that edit ends unsaved
// and the chosen picture is shown; while a picture is added, only its target library becomes the
// chosen picture's. Refused with the PicWarnPMEdit text while a plant record is added or edited.
void EditPictureInMaintenance(int event);

// The Edit command on the view: starts editing the picture shown, or cancels the edit; nothing
// while adding or when no library is available.
void TogglePictureEdit();

// The Add command on the view: ends the add while adding, starts one otherwise (nothing while
// editing).
void TogglePictureAdd();

// The save/delete command on the view: saves while adding or editing, else deletes the picture.
void SavePictureOrDelete();

// Fields 463 to 466 editable (1) or read-only (0); Cut and Paste follow; Paste record only
// outside the modes and once a record was copied. State 1 remembers the picture whose editing
// begins; state 0 forgets a new picture not saved.
void SetPictureEditMode(int state);

// The commands' states while a picture is added (kind 1) or edited (2), or for both (0): `state`
// 1 when the mode begins, 0 when it ends. As the plant record's twin, but Maintain pictures stays
// enabled.
void SetPictureEditUiState(int kind, int state);

// Enters the add mode: the buttons show Cancel and Save, the commands follow, the fields are
// emptied and made editable with the name of the plant the picture is added for, and Ctrl+Shift+V
// pastes a picture.
void EnterPictureAddMode();

// Leaves the add mode without saving: the buttons, fields, status field and shortcut are put
// back, the view shows its picture again, a temporary picture file is removed and the view the
// add began in is selected again.
void EndAddPictureMode();

// Leaves the modes after a save: the buttons, status field and shortcut are put back and the view
// the work began in is selected again.
void LeavePictureModesAfterSave();

// The text of the plant-name field (Add to list on this view).
std::string PictureMaintenancePlantName();

// Selects the tab of view `view` and applies it.
void SelectViewTab(std::int64_t view);

// The view's position text of index `index` (0 based) of `count`: "3  /  5".
std::string PicturePositionText(std::int64_t index, std::int64_t count);
