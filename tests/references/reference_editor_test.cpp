// The reference editor and the plant chooser on the whole main window: adding, editing and the
// rows they write (read back with sqlite3), the refusals without a type or a target, a failed
// insert shown to the user, the "..." button with the file requester and the plant chooser.
#include "references_fixture.h"

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "plants/plants_numbers.h"
#include "references/plant_chooser_window.h"
#include "references/reference_editor_window.h"
#include "runtime/requesters.h"

namespace referencestest {
namespace {

// Combo indexes of the types (codes 1 to 7 in order).
constexpr int PlantItem = 0;
constexpr int FileItem = 1;
constexpr int WebItem = 2;
constexpr int BookItem = 3;

// Each test here starts from Acanthus mollis with the references panel open. StoredRows has that
// name written into its SQL, so the plant shown in SetUp and the name there must change together.
class ReferenceEditor : public ReferencesTest {
protected:
    void SetUp() override
    {
        ReferencesTest::SetUp();
        ShowPlant(kThird);
        ShowReferencesPanel();
    }

    // Opens the editor for adding and fills it.
    static void AddThroughEditor(int typeItem, const std::string& target, const std::string& comment)
    {
        ASSERT_EQ(DispatchMenuEvent(MenuRefAdd), 1);
        ASSERT_TRUE(runtime::IsWindow(WindowEditReference));
        // An index of -1 leaves no type selected. No Change event is posted here, so a test about
        // what follows a change of type posts that event itself.
        runtime::SetControlState(ControlRefType, typeItem);
        runtime::SetControlText(ControlRefTarget, target);
        runtime::SetControlText(ControlRefComment, comment);
    }

    static void Save() { Control(WindowEditReference, ControlRefSave, runtime::EventTypeLeftClick); }

    // The rows of the plant shown: "RefType|Target|Comment|Upd|written now".
    static std::string StoredRows()
    {
        // WHEN is an SQL keyword, hence the brackets. The comparison is between strings: a time
        // the editor writes now gives 1, while the '2024-01-01 10:00:00' of AddRow would give 0,
        // so no exact moment has to be known. A plant without rows gives an empty string.
        return Sql("SELECT RefType, Target, Comment, Upd, [When] > '2025' FROM Reference WHERE Name='Acanthus mollis' "
                   "ORDER BY Counter;");
    }
};

TEST_F(ReferenceEditor, AddAndEditWriteTheRowsAsTypedMarkedAsChangedByTheUser)
{
    // The blanks around the target must come back unchanged from the table and the list, so
    // trimming on save would fail here.
    AddThroughEditor(BookItem, "  Hillier Manual ", "p. 12");
    EXPECT_EQ(runtime::GetWindowTitle(WindowEditReference), "Add Plant Reference");
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(runtime::GetControlText(ControlRefPlantName), kThird);
    Save();
    EXPECT_FALSE(runtime::IsWindow(WindowEditReference));
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    // BookItem 3 became type 4, and 9999 is the mark of a change by the user, where AddRow writes
    // 5.
    EXPECT_EQ(StoredRows(), "4|  Hillier Manual |p. 12|9999|1\n");
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"Book:|  Hillier Manual |p. 12"});

    // This row goes in through the sqlite3 command line and not through the editor, so the plant
    // is shown again to refill the list. Type 7 sorts after the book's type 4, which makes it row
    // 1.
    const std::int64_t older = AddRow(kThird, 7, "leaflet", "old");
    ShowPlant(kThird);
    SelectRow(1);
    ASSERT_EQ(DispatchMenuEvent(MenuRefEdit), 1);
    ASSERT_TRUE(runtime::IsWindow(WindowEditReference));
    EXPECT_EQ(runtime::GetWindowTitle(WindowEditReference), "Edit Plant Reference");
    EXPECT_EQ(runtime::GetControlText(ControlRefType), "Other ref:");
    EXPECT_EQ(runtime::GetControlText(ControlRefTarget), "leaflet");
    EXPECT_EQ(runtime::GetControlText(ControlRefComment), "old");
    runtime::SetControlState(ControlRefType, WebItem);
    runtime::SetControlText(ControlRefTarget, "www.example.invalid");
    runtime::SetControlText(ControlRefComment, "");
    Save();
    // Reading by Counter shows that the edit changed the same row, and the count of 2 that it
    // added none. The emptied comment is accepted and prints as nothing between two bars.
    EXPECT_EQ(Sql("SELECT RefType, Target, Comment, Upd, [When] > '2025' FROM Reference WHERE Counter=" +
                  std::to_string(older) + ";"),
              "3|www.example.invalid||9999|1\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Reference;"), "2\n");
}

TEST_F(ReferenceEditor, WithoutATypeOrATargetNothingIsWrittenAndTheEditorStays)
{
    // Each case lacks one thing, so the message tells which check refused: -1 leaves the type
    // unselected with a target given, the other has a type and an empty target.
    const struct { int typeItem; const char* target; const char* message; } cases[] = {
        {-1, "something", "No reference type was selected."},
        {BookItem, "", "No reference target was given."},
    };
    for (const auto& c : cases) {
        AddThroughEditor(c.typeItem, c.target, "");
        // The requester opens while Save is dispatching, so its answer has to be scripted first.
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        Save();
        ASSERT_FALSE(Calls().empty());
        EXPECT_EQ(Calls().back().text, c.message);
        EXPECT_EQ(Calls().back().title, "Plant Reference");
        EXPECT_EQ(Calls().back().flags & runtime::MessageIconMask, runtime::MessageIconError);
        EXPECT_TRUE(runtime::IsWindow(WindowEditReference));
        CloseReferenceWindow();
    }
    EXPECT_EQ(StoredRows(), "");
}

TEST_F(ReferenceEditor, AFailedInsertOrUpdateIsShownAndWhatWasTypedStays)
{
    // The row to edit is added before the triggers exist, since refuse_insert would stop this
    // insert too.
    const std::int64_t counter = AddRow(kThird, 7, "leaflet");
    ShowPlant(kThird);
    // The triggers make SQLite itself refuse the writes, each with a text of its own, so the test
    // can tell that the database's error reached the user and whether it came from the insert or
    // the update. ABORT undoes the refused statement.
    Sql("CREATE TRIGGER refuse_insert BEFORE INSERT ON Reference BEGIN SELECT RAISE(ABORT, 'no new references'); END;"
        "CREATE TRIGGER refuse_update BEFORE UPDATE ON Reference BEGIN SELECT RAISE(ABORT, 'no changed references'); END;");
    const struct { int row; const char* error; } cases[] = {{-1, "no new references"}, {0, "no changed references"}};
    for (const auto& c : cases) {
        if (c.row < 0) {
            AddThroughEditor(BookItem, "Hillier Manual", "p. 12");
        } else {
            SelectRow(c.row);
            ASSERT_EQ(DispatchMenuEvent(MenuRefEdit), 1);
            runtime::SetControlText(ControlRefTarget, "Hillier Manual");
        }
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        Save();
        ASSERT_FALSE(Calls().empty());
        EXPECT_NE(Calls().back().text.find(c.error), std::string::npos) << Calls().back().text;
        EXPECT_TRUE(runtime::IsWindow(WindowEditReference)) << c.error;
        EXPECT_EQ(runtime::GetControlText(ControlRefTarget), "Hillier Manual") << c.error;
        CloseReferenceWindow();
    }
    // The row still has type 7, its old target and AddRow's mark 5 instead of 9999, so neither
    // attempt left anything behind.
    EXPECT_EQ(Sql("SELECT Counter, RefType, Target, Upd FROM Reference;"), std::to_string(counter) + "|7|leaflet|5\n");
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"Other ref:|leaflet|"});
}

TEST_F(ReferenceEditor, TheCloseCommandsGiveTheMainWindowBack)
{
    // Control is static, so these lambdas need no capture and convert to plain function pointers.
    const struct { const char* how; void (*close)(); } ways[] = {
        {"cancel", [] { Control(WindowEditReference, ControlRefCancel, runtime::EventTypeLeftClick); }},
        {"close box", [] { DispatchWindowEvent(runtime::EventKindCloseWindow, WindowEditReference); }},
        {"Alt+C", [] { DispatchWindowEvent(DispatchCloseDialog, WindowEditReference); }},
    };
    for (const auto& way : ways) {
        // Type and target are both given, so a save would succeed; the empty result at the end
        // therefore shows that none of these ways of closing saves.
        AddThroughEditor(BookItem, "x", "");
        way.close();
        EXPECT_FALSE(runtime::IsWindow(WindowEditReference)) << way.how;
        EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1) << way.how;
    }
    EXPECT_EQ(StoredRows(), "");
}

TEST_F(ReferenceEditor, TheBrowseButtonIsShownForPlantAndFileTargetsOnly)
{
    AddThroughEditor(-1, "", "");
    EXPECT_TRUE(runtime::IsControlHidden(ControlRefBrowse));
    for (int item = 0; item < 7; ++item) {
        runtime::SetControlState(ControlRefType, item);
        // The event is posted after the new state is in place, so that its handler can read the
        // new type.
        Control(WindowEditReference, ControlRefType, runtime::EventTypeChange);
        // The conditional binds more loosely than ||, so items 0 and 1 expect 0 (shown) and items
        // 2 to 6 expect 1 (hidden).
        EXPECT_EQ(runtime::IsControlHidden(ControlRefBrowse), item == PlantItem || item == FileItem ? 0 : 1) << item;
    }
}

TEST_F(ReferenceEditor, TheFileRequesterFillsTheTarget)
{
    AddThroughEditor(FileItem, "/tmp/old.txt", "");
    runtime::ScriptRequesterAnswer(std::string("/home/gardener/notes on acanthus.txt"));
    Control(WindowEditReference, ControlRefBrowse, runtime::EventTypeLeftClick);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back().kind, "open");
    EXPECT_EQ(Calls().back().title, "Select File Name");
    EXPECT_EQ(Calls().back().text, "/tmp/old.txt");
    EXPECT_EQ(Calls().back().filter, "All files (*.*)|*.*");
    EXPECT_EQ(runtime::GetControlText(ControlRefTarget), "/home/gardener/notes on acanthus.txt");
    // An empty path as the answer leaves the target as it was.
    runtime::ScriptRequesterAnswer(std::string());
    Control(WindowEditReference, ControlRefBrowse, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlText(ControlRefTarget), "/home/gardener/notes on acanthus.txt");
}

// The names the chooser lists, in order.
std::vector<std::string> ChooserNames()
{
    std::vector<std::string> names;
    for (int row = 0; row < runtime::CountControlItems(ControlRefTargetPlants); ++row)
        names.push_back(runtime::GetControlItemText(ControlRefTargetPlants, row));
    return names;
}

// The output of sqlite3 as lines.
std::vector<std::string> Lines(const std::string& text)
{
    // A final line break adds no empty line: "a\nb\n" gives "a" and "b", as start then equals the
    // size. Without one, end is npos and substr cuts the huge count to the rest of the text. Empty
    // text gives an empty list.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST_F(ReferenceEditor, ThePlantChooserListsTheLetterAndItsNameBecomesTheTarget)
{
    AddThroughEditor(PlantItem, "", "");
    Control(WindowEditReference, ControlRefBrowse, runtime::EventTypeLeftClick);
    ASSERT_TRUE(runtime::IsWindow(WindowSelectPlant));
    EXPECT_EQ(runtime::IsWindowEnabled(WindowEditReference), 0);
    // An empty target starts at the letter of the plant shown.
    EXPECT_EQ(runtime::GetControlState(ControlRefTargetLetters), 0);
    EXPECT_EQ(ChooserNames(), Lines(Sql("SELECT Name FROM Plant_Master WHERE SortName LIKE 'A%' ORDER BY SortName;")));

    // Letters are numbered from A as 0, so R is 17.
    runtime::SetControlState(ControlRefTargetLetters, 'R' - 'A');
    Control(WindowSelectPlant, ControlRefTargetLetters, runtime::EventTypeLeftClick);
    const std::vector<std::string> rNames =
        Lines(Sql("SELECT Name FROM Plant_Master WHERE SortName LIKE 'R%' ORDER BY SortName;"));
    ASSERT_GT(rNames.size(), 2u);
    EXPECT_EQ(ChooserNames(), rNames);

    runtime::SetControlState(ControlRefTargetPlants, 2);
    Control(WindowSelectPlant, ControlRefTargetPlants, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlText(ControlRefTargetChosen), rNames[2]);
    Control(WindowSelectPlant, ControlRefTargetOK, runtime::EventTypeLeftClick);
    EXPECT_FALSE(runtime::IsWindow(WindowSelectPlant));
    EXPECT_EQ(runtime::IsWindowEnabled(WindowEditReference), 1);
    EXPECT_EQ(runtime::GetControlText(ControlRefTarget), rNames[2]);
    Save();
    EXPECT_EQ(StoredRows(), "1|" + rNames[2] + "||9999|1\n");

    // OK with nothing picked empties the target; Cancel keeps it.
    AddThroughEditor(PlantItem, "Rosa", "");
    Control(WindowEditReference, ControlRefBrowse, runtime::EventTypeLeftClick);
    // The target's own first letter decides here, R as 17, though the plant shown begins with A.
    EXPECT_EQ(runtime::GetControlState(ControlRefTargetLetters), 'R' - 'A');
    Control(WindowSelectPlant, ControlRefTargetCancel, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlText(ControlRefTarget), "Rosa");
    // A new opening starts with nothing picked, even though the target still holds Rosa.
    Control(WindowEditReference, ControlRefBrowse, runtime::EventTypeLeftClick);
    Control(WindowSelectPlant, ControlRefTargetOK, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlText(ControlRefTarget), "");
}

TEST_F(ReferenceEditor, AStartCharacterThatIsNoLetterMatchesOnlyItselfAndMarksNoLetter)
{
    // In LIKE, % matches any text and _ any one character, so unescaped they would list other
    // plants as well, and a single quote would end the SQL string. Inside this SQL the quote is
    // doubled for the same reason.
    Sql("INSERT INTO Plant_Master (Name, SortName) VALUES ('%odd', '%odd');"
        "INSERT INTO Plant_Master (Name, SortName) VALUES ('_under', '_under');"
        "INSERT INTO Plant_Master (Name, SortName) VALUES ('''quoted', '''quoted');"
        "INSERT INTO Plant_Master (Name, SortName) VALUES ('7 seven', '7 seven');");
    // The backslash matches no plant, so that case expects an empty list while the chooser still
    // opens.
    const struct { const char* target; std::vector<std::string> names; } cases[] = {
        {"%", {"%odd"}}, {"_", {"_under"}}, {"'q", {"'quoted"}}, {"7", {"7 seven"}}, {"\\", {}},
    };
    for (const auto& c : cases) {
        AddThroughEditor(PlantItem, c.target, "");
        Control(WindowEditReference, ControlRefBrowse, runtime::EventTypeLeftClick);
        ASSERT_TRUE(runtime::IsWindow(WindowSelectPlant)) << c.target;
        EXPECT_EQ(runtime::GetControlState(ControlRefTargetLetters), -1) << c.target;
        EXPECT_EQ(ChooserNames(), c.names) << c.target;
        // This one call closes the chooser along with the editor, as the next check shows.
        CloseReferenceWindow();
        EXPECT_FALSE(runtime::IsWindow(WindowSelectPlant));
    }
}

}  // namespace
}  // namespace referencestest
