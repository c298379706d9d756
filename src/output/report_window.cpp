// Window 29, the report window (see report_window.h), and its settings in group `Report`.
#include "output/report_window.h"

#include "database/files_in_use.h"
#include "frame/own_files.h"
#include "frame/control_helpers.h"
#include "frame/context_help.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/title_banner.h"
#include "frame/window_numbers.h"
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "output/output_numbers.h"
#include "output/report_formatting.h"
#include "output/report_neighbour_services.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/system_open.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>
#include <string>

namespace {

// Runs the report window from opening to the finished HTML file. OpenReportWindow builds the
// controls, loads the saved choices, fills the list of report subjects and disables the main
// window. The controls themselves then hold the choices until a run, when ReadReportRequest
// gathers them into one ReportRequest. WriteHtmlReport checks that request, hands it to
// WriteReportFile with ShowReportProgress as its callback, and afterwards shows the count, opens
// the file if wanted and stores the choices. The banner image and progress bar numbers are shared
// by these steps and are -1 outside the life of the window, so the controls must be built before
// anything reads or sets them.
constexpr int WindowWidth = 640;
constexpr int WindowHeight = 540;
constexpr int BannerWidth = 540;
constexpr int BannerHeight = 30;
constexpr int PictureSizeMinimum = 10;
constexpr int PictureSizeMaximum = 100;
constexpr int FieldRowPitch = 20;
constexpr int FieldsPerColumn = 10;
// Counted in bytes of the std::string, so a name with multibyte characters reaches the limit with
// fewer than 255 characters.
constexpr std::size_t MaxFileNameBytes = 255;

// Pairs of description and pattern separated by "|". The HTML pair must stay first, because
// FilterHtml is its position counted from 0.
const char* const kReportFileFilter = "HTML document (*.html)|*.html|All files(*.*)|*.*";
// Serves both as the pattern preselected in the file requester and as the value compared with
// SelectedFilePattern to decide whether ".html" is added.
constexpr int FilterHtml = 0;

// The picture options that Include pictures enables.
constexpr int kPictureOptions[] = {ControlReportPicPositionText, ControlReportPicBefore, ControlReportPicAfter,
                                   ControlReportPicSize, ControlReportPicSizeText};

// The image of the banner shown, freed with the window.
int bannerImage = -1;

// The progress bar of a run (a number the runtime gives), shown while the report is written.
int progressBar = -1;

// The address opener set by the tests, or null for the system's.
ReportOpener reportOpener = nullptr;

// Opens the report file `path` with the system, through its file address. When nothing can open
// it, tells the user once with the text `AddressNotOpened` of group `Msg`, naming the address.
void OpenReportWithSystem(const std::string& path, const std::string& address)
{
    if (platform::OpenFileAddressWithSystem(path, address) == platform::OpenStarted)
        return;
    runtime::MessageRequester(LookupText("Report", "WinTitle"), LookupText("Msg", "AddressNotOpened") + "\r\n\r\n" + address,
                              runtime::MessageButtonsOk | runtime::MessageIconWarning);
}

// The labels of the twenty field boxes, in the order of the boxes.
std::string FieldLabel(int field)
{
    // For texts whose first letter has to be raised for use as a label; the cases without it show
    // the text as the language table gives it.
    const auto upper = [](const char* group, const char* key) { return UppercaseFirstChar(LookupText(group, key)); };
    switch (field) {
    case ReportFieldCommonName: return LookupText("PM", "CommonName");
    case ReportFieldSynonyms: return LookupText("PM", "Synonyms");
    case ReportFieldFamily: return upper("PM", "family");
    case ReportFieldPlantType: return LookupText("PM", "PlantType");
    case ReportFieldCaution: return LookupText("PM", "Caution");
    case ReportFieldGrowthHabit: return upper("PM", "growth habit");
    case ReportFieldGrowthRate: return upper("PM", "growth rate");
    case ReportFieldSize: return LookupText("List", "Size");
    case ReportFieldColour: return upper("Colour", "colour");
    case ReportFieldSeason: return LookupText("PM", "SeasonOfInterest");
    case ReportFieldPosition: return LookupText("PM", "Position");
    case ReportFieldSoil: return LookupText("PM", "Soil");
    case ReportFieldHardinessTemp: return LookupText("PM", "Hardiness") + " " + LookupText("PM", "temperature");
    case ReportFieldHardinessZone: return LookupText("PM", "Hardiness") + " " + LookupText("PM", "zone");
    case ReportFieldOrigin: return upper("PM", "originarea");
    case ReportFieldDescription: return upper("PM", "description");
    case ReportFieldCultivation: return upper("PM", "cultivation");
    case ReportFieldPropagation: return upper("PM", "propagation");
    case ReportFieldUses: return LookupText("PM", "DesignUseNotes");
    // Takes the last of the twenty fields and also any number without a case, so a newly added
    // field shows this label until it gets a case of its own.
    default: return upper("PM", "other notes");
    }
}

// Shows `key` of group `Msg` under the title `titleKey` of `titleGroup` with the error icon.
void ShowReportError(const char* key, const char* titleGroup, const char* titleKey)
{
    runtime::MessageRequester(LookupText(titleGroup, titleKey), LookupText("Msg", key), runtime::MessageIconError);
}

// The text of the combo item of a report of every plant or of the selector's results.
std::string SourceItemText(int source)
{
    // Tells only two sources apart: anything but ReportSourceAll gets the text for the selected
    // plants. A plant list must not be passed here; ReadReportRequest uses the list's own name
    // instead.
    return LookupText("Report", source == ReportSourceAll ? "AllPlants" : "SelectedPlants");
}

// Fills the report subject combo: the plant lists by name, the selector's results when there are
// any, then all plants; each item's data is its source. Selects the active list when listed.
void FillReportSubjects()
{
    runtime::ClearControlItems(ControlReportList);
    const ScopedStatement statement(DbMain, "SELECT List_Name FROM Plant_List_Name ORDER BY List_Name");
    // A negative statement number skips the loop, so the combo then holds just the bracketed
    // entries added below.
    while (statement >= 0 && StepStatement(statement) == 1) {
        const int item = runtime::AddControlItem(ControlReportList, -1, StatementColumnText(statement, 0));
        // ReadReportRequest reads this number back to tell a plant list from the two special
        // entries, whatever the text of the item is.
        runtime::SetControlItemData(ControlReportList, item, ReportSourceList);
    }
    const std::string active = ReportActiveListName();
    // Runs before the bracketed entries are added, so only a real plant list can match the active
    // name. Without a match nothing is selected here, and WriteHtmlReport refuses to run while the
    // combo's state is below 0.
    if (!active.empty())
        for (int item = 0; item < runtime::CountControlItems(ControlReportList); ++item)
            if (runtime::GetControlItemText(ControlReportList, item) == active) {
                runtime::SetControlState(ControlReportList, item);
                break;
            }
    const int sources[] = {ReportSourceSelected, ReportSourceAll};
    for (int source : sources) {
        // The entry for the selector's results is offered only when there are rows to report; the
        // entry for all plants is added regardless.
        if (source == ReportSourceSelected && ReportSelectedRowIds().empty())
            continue;
        // The brackets mark the entry as something other than a list name. They belong to the
        // combo text only: the report title is made from SourceItemText without them.
        const int item = runtime::AddControlItem(ControlReportList, -1, "<" + SourceItemText(source) + ">");
        runtime::SetControlItemData(ControlReportList, item, source);
    }
}

// Sets the window's controls from group `Report` of the settings file; with no settings file no
// option is chosen and no box checked.
void ApplyReportSettings()
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return;
    // Any value other than 0 chooses HTML 5, and 0 chooses HTML 4.01, so one of the two options is
    // set once the settings file opens.
    runtime::SetControlState(ReadSetting(file, SettingReportHTML5) ? ControlReportHtml5 : ControlReportHtml4, 1);
    runtime::SetControlState(ReadSetting(file, SettingReportPicTop) ? ControlReportPicBefore : ControlReportPicAfter,
                             1);
    // Clamped as a 64-bit number before the cast, so an outsized stored value cannot wrap into the
    // range: 0 becomes 10, 250 becomes 100 and 60 stays 60.
    const int size = static_cast<int>(
        std::clamp<std::int64_t>(ReadSetting(file, SettingReportPicSize), PictureSizeMinimum, PictureSizeMaximum));
    runtime::SetControlState(ControlReportPicSize, size);
    runtime::SetControlText(ControlReportPicSize, std::to_string(size));
    SetCheckBoxState(ControlReportIncludePics, ReadSetting(file, SettingReportIncludePics) != 0);
    SetCheckBoxState(ControlReportPageBreak, ReadSetting(file, SettingReportPlantPageBreak) != 0);
    SetCheckBoxState(ControlReportOpenBrowser, ReadSetting(file, SettingReportOpenBrowser) != 0);
    for (int field = 0; field < ReportFieldCount; ++field)
        SetCheckBoxState(ControlReportFieldFirst + field, ReadSetting(file, SettingReportFields[field]) != 0);
    ClosePreferences(file);
    // Has to follow the setting of the Include pictures box above, because the picture options are
    // enabled or disabled from the state of that box.
    UpdateReportPictureOptions();
}

// Makes the controls of the report window, top to bottom.
void BuildReportControls()
{
    // The number is kept because the image must last as long as the control showing it;
    // CloseReportWindow frees it.
    bannerImage = CreateTitleBannerImage(LookupText("Report", "Title"), BannerWidth, BannerHeight);
    runtime::CreateImageControl(ControlReportBanner, 50, 5, BannerWidth, BannerHeight, bannerImage);
    runtime::CreateFrame(ControlReportOutputFrame, 10, 40, 620, 195, "");
    // The plain labels take a number from the runtime, since no later code addresses them.
    // Controls that are read, hidden or disabled later have fixed numbers.
    runtime::CreateText(runtime::FreeNumber, 20, 58, 135, 20, LookupText("Report", "SelectList"));
    runtime::CreateComboBox(ControlReportList, 160, 55, 300, 22);
    runtime::CreateText(runtime::FreeNumber, 20, 88, 135, 20, LookupText("Report", "SelectFile"));
    runtime::CreateTextField(ControlReportFile, 160, 85, 360, 22, "");
    runtime::CreateButton(ControlReportBrowse, 530, 84, 90, 24, LookupText("Btn", "Browse"));
    runtime::CreateText(runtime::FreeNumber, 20, 118, 135, 20, LookupText("Report", "OptionHTML"));
    runtime::CreateOption(ControlReportHtml4, 160, 116, 100, 20, "HTML 4.01");
    runtime::CreateOption(ControlReportHtml5, 270, 116, 100, 20, "HTML 5");
    runtime::CreateCheckBox(ControlReportOpenBrowser, 20, 145, 300, 20, LookupText("Report", "OpenBrowser"));
    runtime::CreateCheckBox(ControlReportPageBreak, 330, 145, 290, 20, LookupText("Report", "PageBreak"));
    runtime::CreateCheckBox(ControlReportIncludePics, 20, 175, 200, 20, LookupText("Report", "IncludePics"));
    runtime::CreateText(ControlReportPicPositionText, 230, 177, 110, 20, LookupText("Report", "PicPosition"));
    runtime::CreateOption(ControlReportPicBefore, 340, 175, 135, 20, LookupText("Report", "PicBefore"));
    runtime::CreateOption(ControlReportPicAfter, 480, 175, 140, 20, LookupText("Report", "PicAfter"));
    runtime::CreateText(ControlReportPicSizeText, 230, 205, 110, 20, LookupText("Report", "PicSizePercent"));
    runtime::CreateSpin(ControlReportPicSize, 340, 202, 60, 22, PictureSizeMinimum, PictureSizeMaximum,
                        runtime::SpinNumeric);
    runtime::CreateButton(ControlReportRun, 20, 243, 150, 28, LookupText("Report", "RunReport"));
    // The bar also gets its number from the runtime, so it has to be kept in progressBar to be
    // reachable. The range 0 to 1 is a placeholder until ShowReportProgress sets the real total.
    progressBar = runtime::CreateProgressBar(runtime::FreeNumber, 185, 243, 430, 12, 0, 1, runtime::ProgressBarSmooth);
    runtime::CreateText(ControlReportResult, 185, 257, 430, 20, "");
    runtime::CreateFrame(ControlReportFieldFrame, 10, 278, 620, 222, LookupText("Report", "Custom"));
    for (int field = 0; field < ReportFieldCount; ++field) {
        // Fills the left column first, then the right one. Field 13 gives column 1 and row 3, so
        // its box stands at x = 325 and y = 358. Row 9 ends at y = 498, just inside the frame,
        // which ends at 500; more rows would need a taller frame and window.
        const int column = field / FieldsPerColumn;
        const int row = field % FieldsPerColumn;
        // The control number is the first box's number plus the field number. Loading, storing,
        // reading and Select all rely on this, so the box numbers must stay consecutive and in
        // field order.
        runtime::CreateCheckBox(ControlReportFieldFirst + field, 25 + 300 * column, 298 + FieldRowPitch * row, 290, 20,
                                FieldLabel(field));
    }
    runtime::CreateButton(ControlReportSelectAll, 10, 508, 100, 26, LookupText("Btn", "SelectAll"));
    runtime::CreateButton(ControlReportClearAll, 115, 508, 100, 26, LookupText("Btn", "ClearAll"));
    runtime::CreateButton(ControlReportHelp, 420, 508, 100, 26, UppercaseFirstChar(LookupText("Btn", "Help")));
    runtime::CreateButton(ControlReportClose, 530, 508, 100, 26, LookupText("Btn", "Close"));
}

// Shows `count` plant records reported in the result text, painted at once.
void ShowReportCount(int count)
{
    runtime::SetControlText(ControlReportResult, std::to_string(count) + " " + LookupText("Report", "RecsReported"));
    runtime::HideControl(ControlReportResult, 0);
    // WriteReportFile returns only when the run is over, so the count has to be painted from
    // inside the callback to be seen while the report is being written.
    runtime::RepaintNow();
}

// Shows the progress of a run: `written` of `total` plant blocks on the bar and as the count,
// painted at once.
void ShowReportProgress(int written, int total)
{
    if (progressBar >= 0 && runtime::IsControl(progressBar)) {
        // With a total of 0 the maximum becomes 1, which keeps the bar from having an empty range.
        // With 3 of 12 plants written, the maximum is 12 and the state 3.
        runtime::SetControlAttribute(progressBar, runtime::AttributeMaximum, total > 0 ? total : 1);
        runtime::SetControlState(progressBar, written);
        // Unhidden after its range and state are set, so the bar does not appear with the figures
        // of an earlier run.
        runtime::HideControl(progressBar, 0);
    }
    ShowReportCount(written);
}

// The path of the file field as the report uses it: "\" read as "/", a relative path taken from
// the program folder.
std::string ReportFieldPath()
{
    // ReadReportRequest puts this result into request.path, so the name check, the own file check,
    // the question about replacing, the writing and the opening all work on the same path.
    return platform::ResolveProgramPath(runtime::GetControlText(ControlReportFile));
}

}  // namespace

// Leaves early when the window exists or cannot be opened. The main window is disabled only near
// the end, so it stays usable in both cases.
void OpenReportWindow()
{
    if (runtime::IsWindow(WindowReport))
        return;
    if (!runtime::OpenWindow(WindowReport, 0, 0, WindowWidth, WindowHeight, LookupText("Report", "WinTitle"),
                             runtime::WindowSystemMenu | runtime::WindowScreenCentered, WindowMain))
        return;
    // New controls go to the current control list. The list in use is remembered and put back
    // after building, or controls made later for another window would land in this one.
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowReport);
    BuildReportControls();
    runtime::SetControlList(list);
    // The result text and the bar stay hidden until a run reports its first progress.
    runtime::HideControl(ControlReportResult, 1);
    runtime::HideControl(progressBar, 1);
    // Run waits for an output file: EnableReportRun releases it once a file is chosen or the field
    // is edited.
    runtime::DisableControl(ControlReportRun, 1);
    ApplyReportSettings();
    FillReportSubjects();
    runtime::DisableWindow(WindowMain, 1);
    runtime::AddKeyboardShortcut(WindowReport, runtime::KeyF1, MenuContextHelp);
    runtime::ActivateWindow(WindowReport);
}

// Undoes OpenReportWindow and resets the shared numbers, so that the window can be opened afresh.
// Choices changed since the last run are not stored here; only WriteHtmlReport stores them.
void CloseReportWindow()
{
    // Enabled before the report window goes, so that the main window can take the input focus
    // again.
    runtime::DisableWindow(WindowMain, 0);
    runtime::RemoveAllKeyboardShortcuts(WindowReport);
    runtime::CloseWindow(WindowReport);
    // Freed after the window is closed, when no control shows the image any more.
    if (bannerImage >= 0 && runtime::IsImage(bannerImage))
        runtime::FreeImage(bannerImage);
    // Both numbers came from the runtime and mean nothing once the window is gone; -1 keeps a
    // later call from using them.
    bannerImage = -1;
    progressBar = -1;
}

int ReportProgressBar()
{
    return progressBar >= 0 && runtime::IsControl(progressBar) ? progressBar : -1;
}

// Looks at the file part alone; the folders in front of it are not judged. "plants 2.html" passes,
// while "plants?.html", ".." and an empty name are refused.
int IsValidReportFileName(const std::string& path)
{
    const std::string name = platform::FilePart(path);
    // When no character other than dots and blanks is found, the name consists of nothing else, as
    // with ". .".
    if (name.empty() || name.size() > MaxFileNameBytes || name.find_first_not_of(". ") == std::string::npos)
        return 0;
    for (char ch : name) {
        // Without the cast, bytes from 0x80 up are negative where char is signed and would count
        // as control characters, so every name with such a byte would be refused.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || std::string("<>:\"|?*").find(ch) != std::string::npos)
            return 0;
    }
    return 1;
}

void ChooseReportFile()
{
    std::string path =
        runtime::SaveFileRequester(LookupText("Report", "FileSaveTitle"), "", kReportFileFilter, FilterHtml,
                                   runtime::SaveFileNoReplaceQuestion);  // the run asks about an existing file
    if (path.empty())
        return;
    // Added only under the HTML pattern and when no extension was given: "roses" becomes
    // "roses.html", while "roses.txt" stays. It comes before the name check so that the five added
    // bytes count: a name of 252 bytes grows to 257 and is refused.
    if (runtime::SelectedFilePattern() == FilterHtml && platform::ExtensionPart(path).empty())
        path += ".html";
    if (!IsValidReportFileName(path)) {
        ShowReportError("InvalidFileName", "Msg", "Error");
        return;
    }
    // The test needs the resolved path, since a relative entry could also lead to one of the
    // program's files. The field below still gets the path as it was chosen.
    if (IsProgramOwnFile(platform::ResolveProgramPath(path))) {
        ShowReportError("OwnFile", "Msg", "Error");
        return;
    }
    runtime::SetControlText(ControlReportFile, path);
    EnableReportRun();
}

// Walks the control numbers directly, from the first box to the last, so no other control may have
// a number between them. The change reaches the settings file with the next stored run.
void SetAllReportFieldChecks(int state)
{
    for (int box = ControlReportFieldFirst; box <= ControlReportFieldLast; ++box)
        SetCheckBoxState(box, state);
}

void UpdateReportPictureOptions()
{
    // The options are only disabled, not reset: the position and size keep their values and are
    // still read and stored while pictures are off.
    const int disable = !IsControlChecked(ControlReportIncludePics);
    for (int control : kPictureOptions)
        runtime::DisableControl(control, disable);
}

// Also drops the count of the last run, which belonged to the file named before. Run stays enabled
// even if the field is emptied again, which is why WriteHtmlReport tests for an empty field
// itself.
void EnableReportRun()
{
    runtime::DisableControl(ControlReportRun, 0);
    runtime::HideControl(ControlReportResult, 1);
    runtime::SetControlText(ControlReportResult, "");
}

// Copies the controls without judging them; the checks are left to WriteHtmlReport. With no list
// selected, the source, list name and title keep the defaults of ReportRequest.
ReportRequest ReadReportRequest()
{
    ReportRequest request;
    const int item = runtime::GetControlState(ControlReportList);
    if (item >= 0) {
        request.source = static_cast<int>(runtime::GetControlItemData(ControlReportList, item));
        request.listName = runtime::GetControlItemText(ControlReportList, item);
        // A plant list is titled with its own name, the other sources with their text without the
        // angle brackets that the combo shows.
        request.title = request.source == ReportSourceList ? request.listName : SourceItemText(request.source);
    }
    request.path = ReportFieldPath();
    request.html5 = IsControlChecked(ControlReportHtml5);
    request.includePictures = IsControlChecked(ControlReportIncludePics);
    request.picturesBefore = IsControlChecked(ControlReportPicBefore);
    request.picturesAfter = IsControlChecked(ControlReportPicAfter);
    // Keeps the request within 10 to 100 whatever the spin control returns: 5 becomes 10 and 300
    // becomes 100.
    request.picturePercent =
        std::clamp(runtime::GetControlState(ControlReportPicSize), PictureSizeMinimum, PictureSizeMaximum);
    request.pageBreak = IsControlChecked(ControlReportPageBreak);
    for (int field = 0; field < ReportFieldCount; ++field)
        request.fields[field] = IsControlChecked(ControlReportFieldFirst + field);
    return request;
}

// Mirrors ApplyReportSettings key by key: six single options and twenty field boxes. A key added
// to one of them has to be added to the other, or the choice is lost between openings.
int StoreReportSettings()
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return 0;
    WriteSetting(file, SettingReportHTML5, runtime::GetControlState(ControlReportHtml5) == 1);
    WriteSetting(file, SettingReportPicTop, runtime::GetControlState(ControlReportPicBefore) == 1);
    // Stored as the control gives it; the range is enforced when it is read back.
    WriteSetting(file, SettingReportPicSize, runtime::GetControlState(ControlReportPicSize));
    WriteSetting(file, SettingReportIncludePics, IsControlChecked(ControlReportIncludePics));
    WriteSetting(file, SettingReportPlantPageBreak, IsControlChecked(ControlReportPageBreak));
    WriteSetting(file, SettingReportOpenBrowser, IsControlChecked(ControlReportOpenBrowser));
    for (int field = 0; field < ReportFieldCount; ++field)
        WriteSetting(file, SettingReportFields[field], IsControlChecked(ControlReportFieldFirst + field));
    // The result of closing the file is what the caller gets.
    return ClosePreferences(file);
}

void SetReportOpener(ReportOpener opener)
{
    reportOpener = opener;
}

// Goes from the cheapest refusals to the question about replacing, and only then writes. A refusal
// or an answer other than Yes leaves without storing the choices.
void WriteHtmlReport()
{
    if (runtime::GetControlState(ControlReportList) < 0) {
        ShowReportError("NoListGiven", "Report", "SelectList");
        return;
    }
    ReportRequest request = ReadReportRequest();
    request.progress = ShowReportProgress;
    // Tests the text of the field and not request.path, which has already been resolved against
    // the program folder and so need not be empty for an empty field.
    if (runtime::GetControlText(ControlReportFile).empty()) {
        ShowReportError("NoOutputFile", "Ref", "SelectFileName");
        return;
    }
    // Checked again although ChooseReportFile does so, because a path typed into the field never
    // went through that function.
    if (!IsValidReportFileName(request.path)) {
        ShowReportError("InvalidFileName", "Msg", "Error");
        return;
    }
    if (IsProgramOwnFile(request.path)) {
        ShowReportError("OwnFile", "Msg", "Error");
        return;
    }
    runtime::HideControl(ControlReportResult, 1);
    runtime::SetControlText(ControlReportResult, "");
    // Asked here for chosen and typed names alike; the file requester is told not to ask, so the
    // user gets the question once.
    if (platform::FileExists(request.path) &&
        runtime::MessageRequester("", request.path + "\r\n\r\n" + LookupText("Msg", "FileExists"),
                                  runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) !=
            runtime::MessageResultYes)
        return;
    runtime::BeginWaitCursor();
    const ReportOutcome outcome = WriteReportFile(request);
    runtime::EndWaitCursor();
    // The callback made the bar and the running count visible. Both are hidden again for every
    // outcome, and the final count is shown anew only for a report that was written.
    runtime::HideControl(progressBar, 1);
    runtime::HideControl(ControlReportResult, 1);
    runtime::SetControlText(ControlReportResult, "");
    // Leaves with no message from here and without storing the choices. Other outcomes go on to
    // StoreReportSettings, even if no report was written.
    if (outcome.result == ReportReplaceFailed)
        return;
    if (outcome.result == ReportWritten) {
        ShowReportCount(outcome.count);
        if (outcome.picturesFailed > 0)
            runtime::MessageRequester(LookupText("Report", "WinTitle"),
                                      std::to_string(outcome.picturesFailed) + " " +
                                          LookupText("Msg", "ReportPicsLeftOut"),
                                      runtime::MessageIconWarning);
        // A null opener means the system's. The opener gets both the path and the address made
        // from it.
        if (IsControlChecked(ControlReportOpenBrowser))
            (reportOpener ? reportOpener : OpenReportWithSystem)(request.path, ReportFileAddress(request.path));
    }
    StoreReportSettings();
}
