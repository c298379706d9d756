// The self-contained steps of the start-up.
#include "frame/startup_steps.h"

#include "frame/exit_program.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/frame_numbers.h"
#include "frame/window_numbers.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/locale_numbers.h"
#include "platform/special_folders.h"
#include "platform/system_colours.h"
#include "runtime/application.h"
#include "runtime/fonts.h"
#include "runtime/requesters.h"

namespace {

// Holds start-up steps that the caller runs one by one; they pass results on through SessionState
// and ConfigSettings rather than to each other. The language and help file steps depend on
// ConfigSettings.Language, so the settings must have been read before them. The instance lock step
// decides whether the program goes on at all, and its message takes its words from the text table
// as it stands at that moment. The fonts are loaded by walking a fixed table of number, face, size
// and style.
struct FontEntry {
    int number;
    const char* face;
    double points;
    int flags;
};

// The font table, in the order it is loaded.
const FontEntry kFontTable[] = {
    {FontArial7, "Arial", 7, 0},
    {FontArial8Bold, "Arial", 8, runtime::FontBold},
    {FontArial10Bold, "Arial", 10, runtime::FontBold},
    {FontArial12Bold, "Arial", 12, runtime::FontBold},
    {FontArial16Bold, "Arial", 16, runtime::FontBold},
    {FontSmall7, "Small Fonts", 7, 0},
    {FontSmall7Bold, "Small Fonts", 7, runtime::FontBold},
    {FontMarlett12, "Marlett", 12, 0},
    {FontTahoma7Bold, "Tahoma", 7, runtime::FontBold},
    {FontTahoma8, "Tahoma", 8, 0},
    {FontTahoma9, "Tahoma", 9, 0},
    {FontTahoma10, "Tahoma", 10, 0},
    {FontTahoma10Bold, "Tahoma", 10, runtime::FontBold},
    {FontVerdana8, "Verdana", 8, 0},
    {FontVerdana8Bold, "Verdana", 8, runtime::FontBold},
    {FontVerdana9, "Verdana", 9, 0},
    {FontVerdana9Edit, "Verdana", 9, 0},
    {FontVerdana9Bold, "Verdana", 9, runtime::FontBold},
    {FontVerdana10, "Verdana", 10, 0},
};

// 1 when the file at `path` holds at least one byte.
int HoldsBytes(const std::string& path)
{
    // An empty file counts as no file, so callers fall back to their default instead of using it.
    return platform::FileSize(path) > 0;
}

// Runs the exit once for a request to end from outside; a second request while it runs is
// dropped.
void ExitOnEndRequest()
{
    // The flag lives as long as the process and is never cleared, so the exit can be started from
    // here only once.
    static int ending = 0;
    if (ending)
        return;
    // Set before the exit runs, because a second request may arrive while the exit is still at
    // work.
    ending = 1;
    ExitWithoutQuestions(0);
}

}  // namespace

int ExitOnEndRequests()
{
    return runtime::OnEndRequest(ExitOnEndRequest);
}

int TakeSingleInstanceLock()
{
    const int handle = platform::AcquireInstanceLock(InstanceLockName);
    // A positive handle means this copy now holds the lock; it is kept in SessionState for the
    // rest of the session.
    if (handle > 0) {
        SessionState.InstanceSemaphore = handle;
        return 1;
    }
    // Failing to get any lock is not proof of another copy, so the program starts without one and
    // InstanceSemaphore keeps its earlier value. What remains after this test is treated as a lock
    // held elsewhere.
    if (handle == platform::InstanceLockUnavailable)
        return 1;
    runtime::MessageRequester("Florivane 2 notification",
                              "Florivane 2 - " + LookupText("Msg", "AlreadyRunning-1") + "\r\n\r\n" +
                                  LookupText("Msg", "AlreadyRunning-2"),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
    return 0;
}

void EnsureSingleInstance()
{
    if (!TakeSingleInstanceLock())
        EndProgram();
}

void ReadLocaleSeparators()
{
    const platform::LocaleSeparators separators = platform::ReadLocaleSeparators();
    SessionState.DecimalSeparator = separators.decimal;
    SessionState.ThousandSeparator = separators.thousands;
}

void LoadFonts()
{
    for (const FontEntry& font : kFontTable)
        runtime::LoadFont(font.number, font.face, font.points, font.flags);
}

void ReadSystemColours()
{
    SessionState.ColourBtnFace = platform::SystemColour(platform::ColourBtnFace);
    SessionState.ColourBtnShadow = platform::SystemColour(platform::ColourBtnShadow);
    SessionState.Colour3DDkShadow = platform::SystemColour(platform::Colour3DDkShadow);
}

int LoadChosenLanguage()
{
    // The built-in texts are English, so no file is looked up. The comparison is exact: "english"
    // would go on to the file search.
    if (ConfigSettings.Language == "English")
        return 0;
    const std::string file = LanguageFilePath(ConfigSettings.Language);
    // With no usable file the text table is left as it is, and the 0 tells the caller that nothing
    // was loaded.
    if (!HoldsBytes(file))
        return 0;
    LoadLanguage(file);
    return 1;
}

std::string ChooseHelpFile()
{
    const std::string folder = platform::ProgramFolder();
    if (ConfigSettings.Language != "English") {
        // For the language "Deutsch" this gives "Florivane2-Deutsch.chm", joined directly to the
        // folder, which must therefore end with its separator.
        const std::string own = folder + "Florivane2-" + ConfigSettings.Language + ".chm";
        if (HoldsBytes(own))
            return own;
    }
    // The default name is returned without looking for the file, so a caller cannot conclude that
    // it exists.
    return folder + "Florivane2.chm";
}
