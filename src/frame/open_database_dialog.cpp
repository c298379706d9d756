// The open-database dialog and its steps.
#include "frame/open_database_dialog.h"

#include "builtin_pictures.h"
#include "frame/control_dispatch.h"
#include "frame/dialog_rows.h"
#include "frame/event_loop.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/switch_databases.h"
#include "frame/window_numbers.h"
#include "platform/file_paths.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <cstring>

// Runs a one-window wizard that collects up to four database paths and then switches to them.
// Opening builds the controls and ShowStep fills them; each OK or Continue asks CurrentStep where
// the dialog stands, keeps the path typed there and either shows the next step or applies
// everything. The paths of the earlier steps wait in these three strings, and DatabaseFiles is
// written only at the final confirmation, so Cancel has nothing to undo. The dispatch rows added
// at the end connect the buttons, the check box, the menu events and the window's close event to
// these functions.
std::string DialogPlantDataBase;
std::string DialogPictureLib1;
std::string DialogPictureLib2;

namespace {

constexpr int WindowWidth = 480;
constexpr int WindowHeight = 300;
constexpr int LogoSize = 64;
constexpr int GreyText = 8421504;  // RGB 128, 128, 128
constexpr int MainFormButtonWidth = 80;
constexpr int LibraryFormButtonWidth = 90;
constexpr int MainForm = 0;
constexpr int LibraryForm = 1;
constexpr int AlsoLibrariesWidth = 204;  // the caption's width in the dialog's font, with the box

// The steps, told by the window's title.
constexpr int StepMain = 0;
constexpr int StepLibrary1 = 1;
constexpr int StepLibrary2 = 2;
constexpr int StepLibrary3 = 3;
const char* const kStepTitles[] = {"OpenMainTitle", "OpenPic1Title", "OpenPic2Title", "OpenPic3Title"};
// The file line of each step. This array, kStepTitles and the path list in ShowStep are all
// indexed by the step number, so their order must stay that of the Step constants.
const int kStepFileLines[] = {ControlDbFileMain, ControlDbFileLib1, ControlDbFileLib2, ControlDbFileLib3};

// The logo picture, made once and kept for every use of the dialog.
int logoImage = -1;

// The text of `key` in group `DB`, and the caption of the Continue button.
std::string DbText(const char* key) { return LookupText("DB", key); }
std::string ContinueText() { return LookupText("Btn", "Continue") + "..."; }

// The program's logo at 64 x 64, or -1 when the program carries none that decodes.
int LogoImage()
{
    // The number is checked again with IsImage, so a logo that has been freed meanwhile is made
    // anew. After a failure logoImage is -1, and the next opening tries once more.
    if (logoImage >= 0 && runtime::IsImage(logoImage))
        return logoImage;
    const EmbeddedFile* file = FindEmbeddedFile("logo.png");
    const int image = file ? runtime::CatchImage(runtime::FreeNumber, file->bytes, file->size) : 0;
    logoImage = image > 0 && runtime::ResizeImage(image, LogoSize, LogoSize) ? image : -1;
    return logoImage;
}

// The step the dialog stands at, from its title; -1 when the title is none of the four.
int CurrentStep()
{
    const std::string title = runtime::GetWindowTitle(WindowOpenDatabase);
    // The title is compared with the texts of the current language, and the first match wins. The
    // four title texts must therefore differ from each other: if steps 1 and 2 shared a title,
    // step 2 would be taken for step 1 and the dialog would never get past it.
    for (int step = StepMain; step <= StepLibrary3; ++step)
        if (title == DbText(kStepTitles[step]))
            return step;
    return -1;
}

// The explanation of `step`; the library-1 step reads differently after the main step.
std::string StepExplanation(int step, int afterMainStep)
{
    const std::string browse = DbText("OpenTxt-1");
    switch (step) {
    case StepMain:
        return DbText("OpenMain") + "\r\n\r\n" + browse + "\r\n" + DbText("OpenTxt-2") + "\r\n" + DbText("OpenTxt-3");
    case StepLibrary1:
        return DbText("OpenPic1") + "\r\n\r\n" + browse + "..\r\n" + DbText(afterMainStep ? "OpenTxt-6" : "OpenTxt-4") +
               "\r\n" + DbText("OpenTxt-5");
    case StepLibrary2:
        return DbText("OpenPic2") + "\r\n\r\n" + browse + "..\r\n" + DbText("OpenTxt-7") + "\r\n" + DbText("OpenTxt-5");
    default:
        return DbText("OpenPic3") + "\r\n\r\n" + browse + "..\r\n" + DbText("OpenTxt-5");
    }
}

// Puts the dialog at `step`: its title, explanation and path; the last step's button reads OK.
void ShowStep(int step, int afterMainStep)
{
    const std::string* paths[] = {&DatabaseFiles.PlantDataBase, &DatabaseFiles.PictureLib1, &DatabaseFiles.PictureLib2,
                                  &DatabaseFiles.PictureLib3};
    runtime::SetWindowTitle(WindowOpenDatabase, DbText(kStepTitles[step]));
    runtime::SetControlText(ControlOpenDbInfo, StepExplanation(step, afterMainStep));
    runtime::SetControlText(ControlOpenDbPath, *paths[step]);
    // The button is changed only here; the earlier steps keep the caption they find. That is
    // Continue in the library form from its creation, and in the main form from the moment the box
    // was ticked.
    if (step == StepLibrary3)
        runtime::SetControlText(ControlOpenDbOk, LookupText("Btn", "OK"));
}

// The four paths in use become the previous paths, before the chosen ones take their place.
void RememberPathsInUse()
{
    DatabaseFiles.PreviousPlantDataBase = DatabaseFiles.PlantDataBase;
    for (int n = 1; n <= 3; ++n)
        PreviousLibraryFilePath(n) = LibraryFilePath(n);
}

// Switches to the chosen files; the dialog stays open while the files switch.
void ApplyChosenFiles()
{
    SwitchDatabases();
    // OpenMainDatabase reads this flag to decide where the library paths come from, so it is
    // cleared only after the switch. Left at 1, it would make a later opening replace the library
    // paths with those recorded in the main file.
    UseRecordedLibraryPaths = 0;
    CloseModalDialog(WindowOpenDatabase);
}

// A grey line in FontSmall7 as control `control` (a number, or FreeNumber for an unnumbered one); a
// path longer than the line is cut at its end.
void GreyLine(int control, int x, int y, int w, int h, const std::string& text)
{
    const int made = runtime::CreateText(control, x, y, w, h, text, runtime::TextOneLine);
    // With FreeNumber the control's number is known only from what CreateText returns; a fixed
    // number is used as it was given. The font and the colour need the real number.
    const int number = control == runtime::FreeNumber ? made : control;
    runtime::SetControlFont(number, FontSmall7);
    runtime::SetControlColour(number, runtime::ColourFront, GreyText);
}

// Cancel closes the dialog, leaving every path; the menu commands open its two forms.
void CloseOpenDatabaseDialog() { CloseModalDialog(WindowOpenDatabase); }
void OpenMainForm() { OpenDatabaseFilesDialog(MainForm); }
void OpenLibraryForm() { OpenDatabaseFilesDialog(LibraryForm); }

}  // namespace

int IsValidDatabaseFileName(const std::string& path)
{
    // Only the part after the last slash is tested, so the colon of a drive does no harm:
    // "C:\data\plants.db" is tested as "plants.db" and accepted. A path that ends in a slash has
    // an empty name and is refused.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return 0;
    // The bytes are taken as unsigned, so those of UTF-8 letters (0x80 and above) do not turn
    // negative and count as control characters. The test for control characters must come first:
    // strchr would also find a zero byte, as the end of its list.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || std::strchr(":*?\"<>|", c))
            return 0;
    return 1;
}

int OpenDatabaseFilesDialog(int libraryForm)
{
    const int step = libraryForm ? StepLibrary1 : StepMain;
    // Asked before anything is built or changed, so a refusal leaves the main window enabled and
    // the kept paths as they were.
    if (!SubsystemsAllowFilesClose())
        return 0;
    if (!runtime::OpenWindow(WindowOpenDatabase, 0, 0, WindowWidth, WindowHeight, DbText(kStepTitles[step]),
                             runtime::WindowSystemMenu | runtime::WindowWindowCentered, WindowMain))
        return 0;
    // Cleared only once the window is open. The last step takes an empty main path to mean that
    // the main file stays as it is.
    if (libraryForm)
        DialogPlantDataBase.clear();
    runtime::DisableWindow(WindowMain, 1);
    runtime::UseWindowControls(WindowOpenDatabase);
    runtime::CreateImageControl(ControlOpenDbImage, 10, 10, LogoSize, LogoSize, LogoImage());
    runtime::CreateText(ControlOpenDbInfo, 110, 20, 350, 80, "");
    GreyLine(runtime::FreeNumber, 20, 110, 200, 15, LookupText("Misc", "DatabaseFiles") + ":");
    GreyLine(ControlDbFileMain, 25, 126, 450, 13, DatabaseFiles.PlantDataBase);
    GreyLine(ControlDbFileLib1, 25, 140, 450, 13, DatabaseFiles.PictureLib1);
    GreyLine(ControlDbFileLib2, 25, 154, 460, 13, DatabaseFiles.PictureLib2);
    GreyLine(ControlDbFileLib3, 25, 168, 450, 13, DatabaseFiles.PictureLib3);
    runtime::CreateTextField(ControlOpenDbPath, 10, 210, 390, 20, "");
    runtime::CreateButton(ControlOpenDbBrowse, 405, 210, 60, 20, LookupText("Btn", "Browse") + "...");
    // Only the main form has this box, as the library form goes through the library steps anyway.
    if (!libraryForm)
        runtime::CreateCheckBox(ControlOpenDbAlsoLibraries, 20, 240, AlsoLibrariesWidth, 20, DbText("AlsoChangePics"));
    runtime::CreateButton(ControlOpenDbCancel, 300, 260, 80, 20, LookupText("Btn", "Cancel"));
    runtime::CreateButton(ControlOpenDbOk, 385, 260, libraryForm ? LibraryFormButtonWidth : MainFormButtonWidth, 20,
                          libraryForm ? ContinueText() : LookupText("Btn", "OK"));
    // Must follow the creation of the controls, since it fills the explanation and the path field,
    // which were both created empty.
    ShowStep(step, 0);
    runtime::ActivateWindow(WindowOpenDatabase);
    runtime::SetControlFocus(ControlOpenDbPath);
    return 0;
}

void OpenDatabaseDialogNext()
{
    const std::string typed = runtime::GetControlText(ControlOpenDbPath);
    // Blanks are trimmed for the test alone; the text is kept as typed, and the opening of the
    // files trims it again. The test holds for every step, so a library step cannot be passed with
    // an empty path.
    if (!IsValidDatabaseFileName(platform::TrimBlanks(typed))) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "InvalidFileName"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    switch (CurrentStep()) {
    case StepMain:
        DialogPlantDataBase = typed;
        if (runtime::GetControlState(ControlOpenDbAlsoLibraries) == 1) {
            // The box has done its work once the main step is left, so it is hidden for the
            // library steps that follow in the same window.
            runtime::HideControl(ControlOpenDbAlsoLibraries, 1);
            ShowStep(StepLibrary1, 1);
            return;
        }
        RememberPathsInUse();
        DatabaseFiles.PlantDataBase = StoredDatabasePath(DialogPlantDataBase);
        // Only the main file was chosen, so the libraries are to come from the paths recorded in
        // that file's control row, not from those in use until now.
        UseRecordedLibraryPaths = 1;
        break;
    case StepLibrary1:
        DialogPictureLib1 = typed;
        ShowStep(StepLibrary2, 0);
        return;
    case StepLibrary2:
        DialogPictureLib2 = typed;
        ShowStep(StepLibrary3, 0);
        return;
    case StepLibrary3:
        // Must come before the assignments below; afterwards the paths in use would already be the
        // chosen ones and the previous paths would be lost.
        RememberPathsInUse();
        DatabaseFiles.PictureLib3 = StoredDatabasePath(typed);
        DatabaseFiles.PictureLib2 = StoredDatabasePath(DialogPictureLib2);
        DatabaseFiles.PictureLib1 = StoredDatabasePath(DialogPictureLib1);
        // Filled when the user came here from the main step, empty when the library form was
        // opened directly; in that case the main file in use is opened again with the new
        // libraries.
        if (!DialogPlantDataBase.empty())
            DatabaseFiles.PlantDataBase = StoredDatabasePath(DialogPlantDataBase);
        break;
    default:
        return;
    }
    // Reached from two places only: the main step with the box unticked, and the third library
    // step. The other cases return above.
    ApplyChosenFiles();
}

void BrowseDatabaseFile()
{
    const std::string start = platform::ResolveProgramPath(platform::TrimBlanks(runtime::GetControlText(ControlOpenDbPath)));
    const std::string chosen = runtime::OpenFileRequester(DbText("SelectDatabase"), start, DatabaseFileFilter, 0);
    const int step = CurrentStep();
    // Besides a cancelled requester this catches a step of -1, which would index kStepFileLines
    // before its start.
    if (chosen.empty() || step < 0)
        return;
    runtime::SetControlText(ControlOpenDbPath, chosen);
    // The grey line shows the choice at once, but DatabaseFiles is still unchanged; the path
    // counts only when the step is confirmed from the path field.
    runtime::SetControlText(kStepFileLines[step], chosen);
}

void UpdateOpenDbButtonText()
{
    const bool ticked = runtime::GetControlState(ControlOpenDbAlsoLibraries) == 1;
    runtime::SetControlText(ControlOpenDbOk, ticked ? ContinueText() : LookupText("Btn", "OK"));
}

void AddOpenDatabaseDialogRows()
{
    static const ControlDispatchRow controlRows[] = {
        {WindowOpenDatabase, ControlOpenDbOk, DispatchAnyType, OpenDatabaseDialogNext, 0},
        {WindowOpenDatabase, ControlOpenDbBrowse, DispatchAnyType, BrowseDatabaseFile, 0},
        {WindowOpenDatabase, ControlOpenDbAlsoLibraries, DispatchAnyType, UpdateOpenDbButtonText, 0},
        {WindowOpenDatabase, ControlOpenDbCancel, DispatchAnyType, CloseOpenDatabaseDialog, 0},
    };
    // Neither row has a condition, so adding them again replaces the earlier rows instead of
    // doubling them.
    static const MenuDispatchRow menuRows[] = {
        {MenuOpenDB, OpenMainForm, 0},
        {MenuOpenLibs, OpenLibraryForm, 0},
    };
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowOpenDatabase, CloseModalDialog},
    };
    AddControlDispatchRows(controlRows);
    AddMenuDispatchRows(menuRows);
    AddWindowDispatchRows(windowRows);
}
