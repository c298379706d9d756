// The options window (window 15): the options of group `Config` on three pages (General,
// Pictures, Startup), taken into ConfigSettings and written to the settings file on Apply or OK,
// with the language change and its restart question, the portable copy of the settings file and
// the data background colour chosen on a swatch. Opened by the menu event `MenuConfigOptions`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The data background colour chosen in the window, taken on Apply or OK.
extern int PendingBackColour;

// Builds and fills window 15 from ConfigSettings and the settings file (the picture limits, the
// resize values, `SkipSplash` and `MenuPanel` are read from the file; all eight are 0 when it does
// not open). Window 0 stays enabled. An open options window is brought to the front instead.
void OpenConfigWindow();

// Apply (`close` 0) and OK (`close` 1): takes the options into ConfigSettings, lets the
// subsystems apply what acts at once, loads a newly chosen language and asks whether to restart,
// writes every option to the settings file, copies the settings file into the program folder in
// portable mode, closes the window with `close` 1 and restarts the program when the user asked.
// A number field that does not hold a whole number is refused with the text `MustBeNumeric`
// (nothing is applied, the field gets the focus); a settings file that cannot be written and a
// portable copy that fails are told to the user. Returns 1 when the options were applied, 0 when
// a number field refused them.
int ApplyConfigOptions(int close);

// Any event of the auto-close box: the box of the first picture is enabled only while the
// auto-close box is ticked.
void OnAutoCloseOptionChange();

// A left click of the swatch: the colour requester, starting at PendingBackColour; a chosen colour
// becomes PendingBackColour and the swatch is drawn again. A cancelled requester changes nothing.
void ChooseDataBackColour();

// Any event of the small-screen box: when it is now ticked, tells the user which options change
// with it and ticks small thumbnails and unticks the status bar and the menu panel.
void ShowSmallScreenAdvice();

// Draws the swatch image of the options window (70 x 20, "Abcd" on PendingBackColour in a grey
// frame). Returns 1, or 0 when the image cannot be made.
int DrawBackColourSwatch();

// The languages the options window offers: "English", then the name of each "*.lang" file of the
// program folder's language folder (the letter case of the extension ignored), without its
// extension, leaving out the English and template files.
std::vector<std::string> ListLanguageNames();

// Reads the text of a number field of the options window as a whole number of 0 or more: blanks
// and the locale's thousands separator `thousands` are dropped. Returns 1 with `value` set, or 0
// when the text is empty, holds anything else or is too large.
int ReadOptionNumber(const std::string& text, const std::string& thousands, std::int64_t& value);

// Adds the rows of window 15 to the control, menu and window dispatch.
void AddConfigWindowRows();
