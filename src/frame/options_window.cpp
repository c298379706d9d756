// The options window: its pages, the taking of its options and their writing.
#include "frame/options_window.h"

#include "database/files_in_use.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/dialog_rows.h"
#include "frame/event_loop.h"
#include "frame/exit_program.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_file.h"
#include "frame/settings_keys.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "platform/files.h"
#include "platform/special_folders.h"
#include "platform/text_utf8.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>
#include <cctype>
#include <limits>

// Moves the program's options between the window's controls, ConfigSettings and the settings file.
// Opening fills three panel pages from ConfigSettings and from eight values read directly from the
// file; after that the controls hold the edits, except the colour, which waits in
// PendingBackColour. Applying checks the number fields before it changes anything, then takes the
// controls into ConfigSettings, calls the subsystems at three stages, writes the file and, in
// portable mode, copies it. Filling and applying walk the same two tables, so a row there serves
// both directions. The dispatch rows added at the end connect the window's events to these
// functions.
int PendingBackColour = 0;

namespace {

constexpr int WindowWidth = 560;
constexpr int WindowHeight = 430;
// The page numbers are the positions at which OpenConfigWindow adds the pages. They select the
// page being filled and, as the panel's state, the page to show, so a change in the order of the
// pages must be made in both places.
constexpr int PageGeneral = 0;
constexpr int PagePictures = 1;
constexpr int PageStartup = 2;
constexpr int SwatchWidth = 70;
constexpr int SwatchHeight = 20;
constexpr int SwatchFrameColour = 0x808080;
constexpr int GreyText = 0x808080;
constexpr int TemplateSpotSize = 30;
constexpr int ResizeQualityMaximum = 10;
constexpr int ReferencesPanelHeight = 164;
constexpr int SmallThumbCell = 80;
constexpr int LargeThumbCell = 150;
constexpr int ThumbStripMargin = 16;
constexpr int LanguageExtensionLength = 5;  // ".lang"

// The options panel, a number given by the runtime while the window is open.
int optionsPanel = -1;

// A number field of the Pictures page with its key, its label key and its row.
struct NumberField {
    int control;
    const IntSetting* setting;
    const char* labelKey;
    int y;
};

// The position of a row is also the index of its value in FileValues::numbers and in the array
// that ReadNumberFields fills and WriteOptions stores. The arrays take their size from this table,
// so a new row is read, shown, checked and written without further code; it needs a free y on the
// page, where the quality spin follows at 290.
const NumberField kNumberFields[] = {
    {ControlConfigMaxWidth, &SettingPicMaxWidth, "PicMaxWidth", 140},
    {ControlConfigMaxHeight, &SettingPicMaxHeight, "PicMaxHeight", 170},
    {ControlConfigMaxFileSize, &SettingPicMaxFileSize, "PicMaxFileSize", 200},
    {ControlConfigResizeWidth, &SettingPicResizeW, "PicResizeWidth", 230},
    {ControlConfigResizeHeight, &SettingPicResizeH, "PicResizeHeight", 260},
};

// A check box of a page that shows one ConfigSettings field.
struct OptionBox {
    int control;
    int page;
    const char* textKey;
    int y;
    std::int64_t ConfigSettingsRecord::*field;
};

// OptionBoxes creates the boxes from these rows and ApplyConfigOptions stores them back through
// the member pointer. WriteOptions does not walk this table but names each setting itself, so a
// new row also needs a line there to reach the file. The gaps in y, such as 50 and 80 on the
// Pictures page, are filled by controls that the page functions create themselves.
const OptionBox kOptionBoxes[] = {
    {ControlConfigAllowDup, PageGeneral, "AllowDup", 80, &ConfigSettingsRecord::AllowListDups},
    {ControlConfigConvShow, PageGeneral, "ConvShow", 110, &ConfigSettingsRecord::ConvShow},
    {ControlConfigConvTips, PageGeneral, "ConvTips", 140, &ConfigSettingsRecord::ConvTips},
    {ControlConfigImperial, PageGeneral, "Imperial", 170, &ConfigSettingsRecord::Imperial},
    {ControlConfigFahrenheit, PageGeneral, "Fahrenheit", 200, &ConfigSettingsRecord::Fahrenheit},
    {ControlConfigSmallScreen, PageGeneral, "SmallScreen", 230, &ConfigSettingsRecord::SmallScreen},
    {ControlConfigPortable, PageGeneral, "Portable", 260, &ConfigSettingsRecord::Portable},
    {ControlConfigSmallThumbs, PagePictures, "SmallThumbs", 20, &ConfigSettingsRecord::SmallThumbnails},
    {ControlConfigFitPics, PagePictures, "FitPics", 110, &ConfigSettingsRecord::SizePictures},
    {ControlConfigToolbar, PageStartup, "Toolbar", 50, &ConfigSettingsRecord::Toolbar},
    {ControlConfigStatusbar, PageStartup, "Statusbar", 80, &ConfigSettingsRecord::Statusbar},
};

// The values the window shows from the settings file rather than from ConfigSettings.
struct FileValues {
    // The zero initialisers matter: they are what the window shows when the settings file does not
    // open, because ReadFileValues then returns the record untouched.
    std::int64_t skipSplash = 0;
    std::int64_t menuPanel = 0;
    std::int64_t numbers[std::size(kNumberFields)] = {};
    std::int64_t resizeQuality = 0;
};

// The eight values read from the settings file with their defaults; all 0 when it does not open.
FileValues ReadFileValues()
{
    FileValues values;
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return values;
    values.skipSplash = ReadSetting(file, SettingSkipSplash);
    values.menuPanel = ReadSetting(file, SettingMenuPanel);
    for (std::size_t i = 0; i < std::size(kNumberFields); ++i)
        values.numbers[i] = ReadSetting(file, *kNumberFields[i].setting);
    values.resizeQuality = ReadSetting(file, SettingPicResizeJPEG);
    ClosePreferences(file);
    return values;
}

// The text of `key` in group `Config`.
std::string ConfigText(const char* key) { return LookupText("Config", key); }

// A label of the page being filled, 20 pixels high.
void Label(int x, int y, int width, const char* key)
{
    runtime::CreateText(runtime::FreeNumber, x, y, width, 20, ConfigText(key));
}

// A combo of the page being filled at (20, y) with the texts of group `PM` of `keys`, showing item
// `state`, and its label at (190, y + 2).
template <std::size_t N>
void ViewCombo(int control, int y, const char* const (&keys)[N], std::int64_t state, const char* labelKey, int labelWidth)
{
    runtime::CreateComboBox(control, 20, y, 160, 20);
    for (const char* key : keys)
        runtime::AddControlItem(control, -1, LookupText("PM", key));
    // The stored option is the position of the item, so the order of `keys` fixes the meaning of
    // the number in the settings file. The items must be added before the state is set.
    runtime::SetControlState(control, static_cast<int>(state));
    Label(190, y + 2, labelWidth, labelKey);
}

// The check boxes of `page` that show ConfigSettings fields.
void OptionBoxes(int page)
{
    const int width = page == PageGeneral ? 480 : 450;
    for (const OptionBox& box : kOptionBoxes)
        if (box.page == page) {
            runtime::CreateCheckBox(box.control, 20, box.y, width, 20, ConfigText(box.textKey));
            // `box.field` is a pointer to a member, so one loop can read a different
            // ConfigSettings field for each row.
            SetCheckBoxState(box.control, static_cast<int>(ConfigSettings.*box.field));
        }
}

// The General page: language, default view, the option boxes, the swatch and the template spot.
void FillGeneralPage()
{
    runtime::CreateComboBox(ControlConfigLanguage, 20, 20, 160, 20);
    for (const std::string& name : ListLanguageNames())
        runtime::AddControlItem(ControlConfigLanguage, -1, name);
    // Selection goes by name and not by position, because the list depends on the language files
    // present; it has to follow the loop that adds the names.
    SelectComboItemByText(ControlConfigLanguage, ConfigSettings.Language);
    Label(190, 22, 300, "Language");
    static const char* const defaultViews[] = {"plant page", "data view"};
    ViewCombo(ControlConfigDefaultTab, 50, defaultViews, ConfigSettings.DefaultTab, "DefaultTab", 350);
    OptionBoxes(PageGeneral);
    // Starting again from the stored colour at each opening drops a colour that was chosen earlier
    // but never applied.
    PendingBackColour = static_cast<int>(ConfigSettings.DataBackColour);
    // The swatch image has to be drawn before the image control below is created with its number.
    DrawBackColourSwatch();
    runtime::CreateImageControl(ControlConfigBackColour, 20, 290, SwatchWidth, SwatchHeight, ImageConfigBackColour);
    Label(100, 292, 400, "BackColour");
    // The spot sits in the top right corner of the page, so its x comes from the real page width.
    // The panel must therefore exist before this page is filled.
    const int pageWidth = runtime::GetControlAttribute(optionsPanel, runtime::AttributePageWidth);
    runtime::CreateImageControl(ControlConfigTemplateSpot, pageWidth - TemplateSpotSize, 0, TemplateSpotSize,
                                TemplateSpotSize, -1);
}

// The Pictures page: the option boxes, the auto-close pair, the five number fields and the quality.
void FillPicturesPage(const FileValues& values)
{
    OptionBoxes(PagePictures);
    runtime::CreateCheckBox(ControlConfigClosePics, 20, 50, 450, 20, ConfigText("ClosePics"));
    runtime::CreateCheckBox(ControlConfigShow1stPic, 20, 80, 450, 20, ConfigText("Show1stPic"));
    // With auto-close off, the first-picture box stays unticked and disabled, whatever PicShow1st
    // holds. OnAutoCloseOptionChange keeps the same rule while the window is open.
    if (ConfigSettings.PicAutoClose) {
        SetCheckBoxState(ControlConfigClosePics, 1);
        SetCheckBoxState(ControlConfigShow1stPic, static_cast<int>(ConfigSettings.PicShow1st));
    } else {
        runtime::DisableControl(ControlConfigShow1stPic, 1);
    }
    for (std::size_t i = 0; i < std::size(kNumberFields); ++i) {
        const NumberField& field = kNumberFields[i];
        runtime::CreateTextField(field.control, 20, field.y, 50, 20, std::to_string(values.numbers[i]));
        Label(75, field.y + 2, 400, field.labelKey);
    }
    runtime::CreateSpin(ControlConfigResizeQuality, 20, 290, 35, 20, 0, ResizeQualityMaximum, runtime::SpinNumeric);
    // WriteOptions later reads the state of this spin and not its text, so the state is the value
    // that gets saved.
    runtime::SetControlState(ControlConfigResizeQuality, static_cast<int>(values.resizeQuality));
    runtime::SetControlText(ControlConfigResizeQuality, std::to_string(values.resizeQuality));
    Label(60, 292, 400, "PicResizeQuality");
}

// The Startup page: the menu panel, toolbar, status bar and splash boxes and the start view.
void FillStartupPage(const FileValues& values)
{
    runtime::CreateCheckBox(ControlConfigMenuPanel, 20, 20, 450, 20, ConfigText("MenuPanel"));
    SetCheckBoxState(ControlConfigMenuPanel, static_cast<int>(values.menuPanel));
    OptionBoxes(PageStartup);
    runtime::CreateCheckBox(ControlConfigSkipSplash, 20, 110, 450, 20, ConfigText("SkipSplash"));
    SetCheckBoxState(ControlConfigSkipSplash, static_cast<int>(values.skipSplash));
    // The position in this list is the stored StartTab: 0 is the plant page, 1 the data view, 2
    // the plant selection. The first two match the list for DefaultTab on the General page.
    static const char* const startViews[] = {"plant page", "data view", "select plants"};
    ViewCombo(ControlConfigStartTab, 140, startViews, ConfigSettings.StartTab, "StartTab", 350);
}

// The line under the pages naming the settings file in use.
std::string SettingsFileLine()
{
    return ConfigText("SettingsFile") + ": " + DatabaseFiles.PrefsFile;
}

// The title of the window and of its messages.
std::string OptionsTitle() { return ConfigText("ConfigOptions"); }

// The restart question in the texts loaded now.
std::string RestartQuestion()
{
    // The texts are looked up at each call, so ChangeLanguage gets the former wording before it
    // loads a language and the new wording after it.
    return LookupText("Msg", "ChangeLanguage-1") + "\r\n" + LookupText("Msg", "ChangeLanguage-2");
}

// Loads the language now chosen (the built-in texts for English; a missing or empty file loads
// nothing) and asks whether to restart, in the new language and, when it reads otherwise, also in
// the former one. Returns 1 when the user wants the restart.
int ChangeLanguage(const std::string& language)
{
    // This must be taken before LoadLanguage runs, since the lookup gives the new texts
    // afterwards.
    const std::string oldQuestion = RestartQuestion();
    // The name is set even when the file below is missing or empty and no texts are loaded, so
    // WriteOptions stores the choice in any case.
    ConfigSettings.Language = language;
    if (language == "English") {
        LoadLanguage("");
    } else {
        const std::string file = LanguageFilePath(language);
        if (platform::FileSize(file) > 0)
            LoadLanguage(file);
    }
    const std::string newQuestion = RestartQuestion();
    // Equal questions mean that the wording did not change, for instance because no file was
    // loaded, and the question is then shown once. Otherwise the new wording comes first and the
    // former one follows after blank lines, so a user who picked a wrong language can still read
    // it.
    const std::string text = newQuestion == oldQuestion ? newQuestion : newQuestion + "\r\n\r\n\r\n" + oldQuestion;
    return runtime::MessageRequester(ConfigText("Language"), text,
                                     runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) ==
           runtime::MessageResultYes;
}

// Writes every option of the window to group `Config`. Returns 1 when the file was written, 0
// when it could not be opened or written.
int WriteOptions(int skipSplash, int menuPanel, const std::int64_t (&numbers)[std::size(kNumberFields)])
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return 0;
    const ConfigSettingsRecord& c = ConfigSettings;
    WriteSetting(file, SettingSkipSplash, skipSplash);
    WriteSetting(file, SettingMenuPanel, menuPanel);
    WriteSetting(file, SettingToolbar, c.Toolbar);
    WriteSetting(file, SettingStatusbar, c.Statusbar);
    WriteSetting(file, SettingStartTab, c.StartTab);
    WriteSetting(file, SettingDefaultTab, c.DefaultTab);
    WriteSetting(file, SettingConvShow, c.ConvShow);
    WriteSetting(file, SettingConvTips, c.ConvTips);
    WriteSetting(file, SettingImperial, c.Imperial);
    WriteSetting(file, SettingFahrenheit, c.Fahrenheit);
    WriteSetting(file, SettingSmallScreen, c.SmallScreen);
    WriteSetting(file, SettingPortable, c.Portable);
    WriteSetting(file, SettingAllowListDups, c.AllowListDups);
    WriteSetting(file, SettingSmallThumbnails, c.SmallThumbnails);
    WriteSetting(file, SettingPicAutoClose, c.PicAutoClose);
    WriteSetting(file, SettingPicShow1st, c.PicShow1st);
    WriteSetting(file, SettingSizePictures, c.SizePictures);
    WriteSetting(file, SettingDataBackColour, c.DataBackColour);
    WriteSetting(file, SettingLanguage, c.Language);
    // `numbers` has the order of kNumberFields, so the shared index pairs each value with its
    // setting.
    for (std::size_t i = 0; i < std::size(kNumberFields); ++i)
        WriteSetting(file, *kNumberFields[i].setting, numbers[i]);
    // The quality is read from the control itself and is not passed in, so this function must run
    // while the options window is still open.
    WriteSetting(file, SettingPicResizeJPEG, runtime::GetControlState(ControlConfigResizeQuality));
    // The result of closing is passed on, so a failure reported at that point also reaches the
    // caller as 0.
    return ClosePreferences(file);
}

// In portable mode, copies the settings file in use into the program folder and uses the copy
// from now on, telling the user; a failed copy is told and changes nothing.
void CopySettingsForPortableMode()
{
    const std::string target = ProgramFolderPrefsFile();
    // Nothing is copied when the file in use is already the one in the program folder. The
    // comparison of the paths settles the plain case, and IsSameFile catches two different
    // spellings of one file, which would otherwise be copied onto itself.
    if (!ConfigSettings.Portable || DatabaseFiles.PrefsFile == target || platform::IsSameFile(DatabaseFiles.PrefsFile, target))
        return;
    if (!platform::CopyFile(DatabaseFiles.PrefsFile, target)) {
        runtime::MessageRequester(ConfigText("Portable"), LookupText("Msg", "PortableCopyFailed"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    runtime::MessageRequester(ConfigText("Portable"),
                              LookupText("Msg", "CopyPrefs") + "\r\n\r\n" + LookupText("Msg", "CheckFiles"),
                              runtime::MessageButtonsOk);
    // The old path has to be forgotten before PrefsFile is overwritten, as it is not kept anywhere
    // else here. From the next line on, SettingsFileLine also names the copy.
    ForgetFileInUse(DatabaseFiles.PrefsFile);
    DatabaseFiles.PrefsFile = target;
    RegisterFileInUse(target);
    runtime::SetControlText(ControlConfigSettingsFile, SettingsFileLine());
}

// The default height of the thumbnail strip for the options now held.
std::int64_t ThumbStripHeightForOptions()
{
    // A small screen gets no thumbnail strip by default, whatever the thumbnail size and the
    // references panel.
    if (ConfigSettings.SmallScreen)
        return 0;
    // Small thumbnails give 80 + 16 = 96, or 260 with the 164 of the references panel; large ones
    // give 166, or 330 with the panel. The function reads ConfigSettings, so the check boxes must
    // have been taken into it first.
    const std::int64_t cell = ConfigSettings.SmallThumbnails ? SmallThumbCell : LargeThumbCell;
    return cell + ThumbStripMargin + (SessionState.ReferencesPanelShown ? ReferencesPanelHeight : 0);
}

// Reads the five number fields into `numbers`. Returns 1, or 0 after refusing the first field
// that holds no whole number (the user is told and the field gets the focus).
int ReadNumberFields(std::int64_t (&numbers)[std::size(kNumberFields)])
{
    // The loop stops at the first refused field, which leaves `numbers` partly filled; the caller
    // must not use it after a 0.
    for (std::size_t i = 0; i < std::size(kNumberFields); ++i) {
        const NumberField& field = kNumberFields[i];
        if (ReadOptionNumber(runtime::GetControlText(field.control), SessionState.ThousandSeparator, numbers[i]))
            continue;
        // The field may lie on a page that is not showing, so the Pictures page is brought up
        // before the message and the focus.
        if (runtime::IsControl(optionsPanel))
            runtime::SetControlState(optionsPanel, PagePictures);
        runtime::MessageRequester(OptionsTitle(), ConfigText(field.labelKey) + ":\r\n" + LookupText("Msg", "MustBeNumeric"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        runtime::SetControlFocus(field.control);
        return 0;
    }
    return 1;
}

// Cancel closes the window; Apply and OK take the options; Help opens the window's help page.
void CloseConfigWindow() { CloseDialogWithShortcuts(WindowConfigOptions); }
// The dispatch rows take functions without arguments, so these two wrappers supply the `close`
// value that tells Apply from OK.
void ApplyOptions() { ApplyConfigOptions(0); }
void ApplyOptionsAndClose() { ApplyConfigOptions(1); }
void OpenOptionsHelp() { OpenHelpFile("html\\programconfig.htm"); }

// A right click on the hidden spot of the General page saves a language template.
void SaveTemplateOnRightClick()
{
    // The row of this control is registered for any event type, so the handler itself picks out
    // the right click; other events on the spot do nothing.
    if (runtime::EventType() == runtime::EventTypeRightClick)
        SaveLanguageTemplate();
}

// A left click on the swatch chooses the colour.
void ChooseColourOnLeftClick()
{
    if (runtime::EventType() == runtime::EventTypeLeftClick)
        ChooseDataBackColour();
}

}  // namespace

std::vector<std::string> ListLanguageNames()
{
    // English uses the built-in texts and needs no file, so it heads the list and is there even
    // when the language folder yields nothing.
    std::vector<std::string> names = {"English"};
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(platform::ProgramFolder() + "language", "*.lang", entries);
    for (const platform::FolderEntry& entry : entries) {
        std::string lower = entry.name;
        // The lower-case copy serves the comparison below, while the name offered keeps its own
        // letter case. Taking the character as unsigned char matters because std::tolower is
        // undefined for negative values, which bytes of UTF-8 text can be as plain char.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // A folder whose name ends in ".lang" is left out too, since it cannot be loaded as a
        // language.
        if (entry.isFolder || lower == "english.lang" || lower == "template.lang")
            continue;
        // "Deutsch.lang" has 12 characters and keeps the first 7, "Deutsch". LanguageFilePath is
        // later given this name, so it must stay as it is on the disk.
        names.push_back(entry.name.substr(0, entry.name.size() - LanguageExtensionLength));
    }
    return names;
}

int ReadOptionNumber(const std::string& text, const std::string& thousands, std::int64_t& value)
{
    std::string digits;
    // The index moves inside the branches, because a separator can be longer than one byte in
    // UTF-8. Blanks and separators are dropped wherever they stand: with "," as the separator,
    // "1,234" and " 12 34" both give 1234. A sign or a decimal point ends in the refusal, and
    // `value` is then left as it was.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
        } else if (!thousands.empty() && text.compare(i, thousands.size(), thousands) == 0) {
            i += thousands.size();
        } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            digits += text[i++];
        } else {
            return 0;
        }
    }
    // Leading zeros are cut so that they do not count towards the length limit: "0000000012"
    // becomes "12". For a text of zeros find_first_not_of returns npos, and std::min turns that
    // into the full length, so that substr gives an empty string and does not throw.
    const std::string trimmed = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    // `digits` tells an empty field, which is refused, from a field of zeros, which is a valid 0.
    // At most nine significant digits pass, so the largest value is 999999999, which also fits a
    // 32-bit int and keeps std::stoll from overflowing.
    if (digits.empty() || trimmed.size() > 9)
        return 0;
    value = trimmed.empty() ? 0 : std::stoll(trimmed);
    return 1;
}

int DrawBackColourSwatch()
{
    // The image is made anew under the same number at each call, filled with the pending colour;
    // the text and the frame are then drawn over it.
    if (!runtime::CreateImage(ImageConfigBackColour, SwatchWidth, SwatchHeight, 24, PendingBackColour))
        return 0;
    if (!runtime::StartDrawing(runtime::ImageOutput(ImageConfigBackColour)))
        return 0;
    runtime::DrawingFont(FontTahoma8);
    runtime::DrawText(5, 3, "Abcd", 0, PendingBackColour);
    runtime::LineXY(0, 0, SwatchWidth - 2, 0, SwatchFrameColour);
    runtime::LineXY(0, SwatchHeight - 1, SwatchWidth - 2, SwatchHeight - 1, SwatchFrameColour);
    runtime::LineXY(0, 0, 0, SwatchHeight - 2, SwatchFrameColour);
    runtime::LineXY(SwatchWidth - 1, 0, SwatchWidth - 1, SwatchHeight - 2, SwatchFrameColour);
    runtime::StopDrawing();
    return 1;
}

void OpenConfigWindow()
{
    // An open window keeps its unsaved edits, as it is brought forward without being filled again.
    if (runtime::IsWindow(WindowConfigOptions)) {
        runtime::ActivateWindow(WindowConfigOptions);
        return;
    }
    const FileValues values = ReadFileValues();
    if (!runtime::OpenWindow(WindowConfigOptions, 0, 0, WindowWidth, WindowHeight, OptionsTitle(),
                             runtime::WindowSystemMenu | runtime::WindowWindowCentered, WindowMain))
        return;
    runtime::UseWindowControls(WindowConfigOptions);
    // The number given by the runtime is kept because FillGeneralPage asks the panel for its page
    // width and ReadNumberFields uses it to switch pages.
    optionsPanel = runtime::CreatePanel(runtime::FreeNumber, 10, 15, 540, 350);
    runtime::AddPanelPage(optionsPanel, -1, ConfigText("General"));
    runtime::AddPanelPage(optionsPanel, -1, ConfigText("Pictures"));
    runtime::AddPanelPage(optionsPanel, -1, ConfigText("Startup"));
    // Controls created between OpenControlList and CloseControlList belong to the page named, so
    // each fill function must run inside its own pair. The controls after the last pair belong to
    // the window and stay visible on every page.
    runtime::OpenControlList(optionsPanel, PageGeneral);
    FillGeneralPage();
    runtime::CloseControlList();
    runtime::OpenControlList(optionsPanel, PagePictures);
    FillPicturesPage(values);
    runtime::CloseControlList();
    runtime::OpenControlList(optionsPanel, PageStartup);
    FillStartupPage(values);
    runtime::CloseControlList();
    runtime::CreateText(ControlConfigSettingsFile, 10, 370, 540, 30, SettingsFileLine());
    runtime::SetControlColour(ControlConfigSettingsFile, runtime::ColourFront, GreyText);
    runtime::CreateButton(ControlConfigHelp, 160, 402, 90, 24, UppercaseFirstChar(LookupText("Btn", "help")));
    runtime::CreateButton(ControlConfigOK, 260, 402, 90, 24, LookupText("Btn", "OK"));
    runtime::CreateButton(ControlConfigCancel, 360, 402, 90, 24, LookupText("Btn", "Cancel"));
    runtime::CreateButton(ControlConfigApply, 460, 402, 90, 24, LookupText("Btn", "Apply"));
    // The key works out as KeyA + 2, the letter C, so Alt+C closes the window through
    // MenuCloseDialog.
    runtime::AddKeyboardShortcut(WindowConfigOptions, runtime::ModifierAlt | (runtime::KeyA + 'C' - 'A'), MenuCloseDialog);
    runtime::AddKeyboardShortcut(WindowConfigOptions, runtime::KeyF1, MenuContextHelp);
    runtime::ActivateWindow(WindowConfigOptions);
}

int ApplyConfigOptions(int close)
{
    // The number fields are checked before anything else is touched, so a refused field leaves
    // ConfigSettings, the subsystems and the file as they were.
    std::int64_t numbers[std::size(kNumberFields)] = {};
    if (!ReadNumberFields(numbers))
        return 0;
    ConfigSettingsRecord& c = ConfigSettings;
    // The differences must be worked out while ConfigSettings still holds the former values; after
    // the loop below, the boxes and the fields would agree. The same record goes to all three
    // stages.
    OptionChanges changes;
    changes.thumbnailSize = IsControlChecked(ControlConfigSmallThumbs) != c.SmallThumbnails;
    changes.smallScreen = IsControlChecked(ControlConfigSmallScreen) != c.SmallScreen;
    changes.backColour = PendingBackColour != c.DataBackColour;
    // This stage runs before ConfigSettings changes, so the subsystems still find the former
    // options in it.
    ApplySubsystemOptions(OptionStageClose, changes);

    // These two options have no field in ConfigSettings and travel to WriteOptions as arguments.
    const int skipSplash = IsControlChecked(ControlConfigSkipSplash);
    const int menuPanel = IsControlChecked(ControlConfigMenuPanel);
    for (const OptionBox& box : kOptionBoxes)
        c.*box.field = IsControlChecked(box.control);
    // When auto-close is off, PicShow1st keeps its former value and the state of the disabled box
    // is not taken.
    if (IsControlChecked(ControlConfigClosePics)) {
        c.PicAutoClose = 1;
        c.PicShow1st = IsControlChecked(ControlConfigShow1stPic);
    } else {
        c.PicAutoClose = 0;
    }
    // The strip height is set back to the default only when one of these two options changed, so
    // that other changes leave the present height alone. It must follow the loop above, from which
    // it gets the new options.
    if (changes.thumbnailSize || changes.smallScreen)
        MainWindowLayout.ThumbStripHeight = ThumbStripHeightForOptions();
    // A combo without a selected item can report a negative state; std::max turns that into 0, the
    // first view.
    c.StartTab = std::max(0, runtime::GetControlState(ControlConfigStartTab));
    c.DefaultTab = std::max(0, runtime::GetControlState(ControlConfigDefaultTab));
    c.DataBackColour = PendingBackColour;
    ApplySubsystemOptions(OptionStageApply, changes);

    // The answer is only noted here. Restarting at once would skip the writing of the options, the
    // new language among them.
    int restart = 0;
    const std::string language = runtime::GetControlText(ControlConfigLanguage);
    if (language != c.Language)
        restart = ChangeLanguage(language);
    // A failed write is reported but does not stop the rest: the options are already in
    // ConfigSettings and stay in force for this run.
    if (!WriteOptions(skipSplash, menuPanel, numbers))
        runtime::MessageRequester(OptionsTitle(), LookupText("Msg", "SettingsNotWritten"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
    // The copy comes after the writing so that it carries the options just taken, and before the
    // window closes because it updates the line that names the settings file.
    CopySettingsForPortableMode();
    ApplySubsystemOptions(OptionStageReload, changes);
    if (close)
        CloseConfigWindow();
    // This comes last, when the file is written, the portable copy is made and the subsystems have
    // had their reload stage.
    if (restart)
        ExitProgram(1);
    return 1;
}

void OnAutoCloseOptionChange()
{
    // Only the enabled state changes, so a tick in the first-picture box survives while auto-close
    // is switched off and on again in the open window.
    runtime::DisableControl(ControlConfigShow1stPic, IsControlChecked(ControlConfigClosePics) ? 0 : 1);
}

void ChooseDataBackColour()
{
    const int colour = runtime::ColorRequester(PendingBackColour);
    // A negative result stands for a cancelled requester, as colours are 0 or more.
    if (colour < 0)
        return;
    PendingBackColour = colour;
    DrawBackColourSwatch();
    // The swatch was created anew under its old number, so the control is given the image again to
    // show the new colour.
    runtime::SetControlImage(ControlConfigBackColour, ImageConfigBackColour);
}

void ShowSmallScreenAdvice()
{
    // The event arrives for ticking and unticking alike. Unticking returns here and does not bring
    // back the three boxes changed earlier.
    if (!IsControlChecked(ControlConfigSmallScreen))
        return;
    const std::string text = LookupText("Msg", "SmallScreen-1") + "\r\n\r\n   " + LookupText("Msg", "SmallScreen-2") +
                             "\r\n   " + LookupText("Msg", "SmallScreen-3") + "\r\n   " +
                             LookupText("Msg", "SmallScreen-4") + "\r\n\r\n" + LookupText("Msg", "SmallScreen-5");
    runtime::MessageRequester(OptionsTitle(), text, runtime::MessageButtonsOk);
    // Only the boxes change here, so the user can still set them otherwise, and ConfigSettings
    // stays as it is until Apply or OK.
    SetCheckBoxState(ControlConfigSmallThumbs, 1);
    SetCheckBoxState(ControlConfigStatusbar, 0);
    SetCheckBoxState(ControlConfigMenuPanel, 0);
}

void AddConfigWindowRows()
{
    // The controls listed here act at once. The remaining option controls need no row, because
    // ApplyConfigOptions reads their state when it runs.
    static const ControlDispatchRow controlRows[] = {
        {WindowConfigOptions, ControlConfigOK, DispatchAnyType, ApplyOptionsAndClose, 0},
        {WindowConfigOptions, ControlConfigApply, DispatchAnyType, ApplyOptions, 0},
        {WindowConfigOptions, ControlConfigCancel, DispatchAnyType, CloseConfigWindow, 0},
        {WindowConfigOptions, ControlConfigHelp, DispatchAnyType, OpenOptionsHelp, 0},
        {WindowConfigOptions, ControlConfigClosePics, DispatchAnyType, OnAutoCloseOptionChange, 0},
        {WindowConfigOptions, ControlConfigSmallScreen, DispatchAnyType, ShowSmallScreenAdvice, 0},
        {WindowConfigOptions, ControlConfigBackColour, DispatchAnyType, ChooseColourOnLeftClick, 0},
        {WindowConfigOptions, ControlConfigTemplateSpot, DispatchAnyType, SaveTemplateOnRightClick, 0},
    };
    static const MenuDispatchRow menuRows[] = {
        {MenuConfigOptions, OpenConfigWindow, 0},
    };
    // The close box of the window and the close-dialog event end in the same function as the
    // Cancel button, so all three drop the edits that were not applied.
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowConfigOptions, CloseDialogWithShortcuts},
        {DispatchCloseDialog, WindowConfigOptions, CloseDialogWithShortcuts},
    };
    AddControlDispatchRows(controlRows);
    AddMenuDispatchRows(menuRows);
    AddWindowDispatchRows(windowRows);
}
