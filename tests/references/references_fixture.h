// A fixture for the references' tests: the whole main window built with the program's
// subsystems on a copy of the sample database, the dispatch rows of every subsystem, scripted
// requesters, and helpers to show a plant, add rows to table Reference and read them back with
// the sqlite3 command line.
#pragma once

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "references/reference_rows.h"
#include "references/references_numbers.h"
#include "references/references_panel.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/main_window_startup.h"
#include "support/requesters.h"
#include "support/window_events.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace referencestest {

class ReferencesTest : public ::testing::Test {
protected:
    // The main window in normal mode; a test of small-screen mode passes its own settings.
    void SetUp() override { Build("[Windows]\r\nWinMax = 0\r\n"); }

    void TearDown() override
    {
        for (int window : {WindowSelectPlant, WindowEditReference})
            runtime::CloseWindow(window);
        runtime::CloseWindow(WindowMain);
        testsupport::DrainEvents();
        requesters_.reset();
    }

    void Build(const std::string& settings)
    {
        requesters_.reset();
        ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy(settings), 1);
        runtime::HideWindow(WindowMain, 0);
        QApplication::processEvents();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddSubsystemDispatchRows();
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>(false);
    }

    // Output of the sqlite3 command line on the main database.
    static std::string Sql(const std::string& sql) { return testsupport::Sqlite3(DatabaseFiles.PlantDataBase, sql); }

    // Adds a reference row of plant `name` with the sqlite3 command line; returns its Counter.
    static std::int64_t AddRow(const std::string& name, int type, const std::string& target,
                               const std::string& comment = "")
    {
        const std::string out = Sql("INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) VALUES ('" +
                                    Escaped(name) + "'," +
                                    std::to_string(type) + ",'" + Escaped(target) + "','" + Escaped(comment) +
                                    "',5,'2024-01-01 10:00:00'); SELECT last_insert_rowid();");
        return std::stoll(out);
    }

    // Shows the plant called `name` from all records (the set becomes All).
    static void ShowPlant(const std::string& name)
    {
        const std::int64_t index = FindRecordInSet(RecordSetAll, PlantRowIdByName(name));
        ASSERT_GE(index, 0) << name;
        RecordSetPositions[RecordSetAll] = index;
        ShowPlantRecord(RecordSetAll, StepCurrent);
        ASSERT_EQ(SessionState.CurrentPlantName, name);
    }

    // The cells of every row of the references list, "type|target|comment".
    static std::vector<std::string> ListedRows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < runtime::CountControlItems(ControlReferencesList); ++row)
            rows.push_back(runtime::GetControlItemText(ControlReferencesList, row, 0) + "|" +
                           runtime::GetControlItemText(ControlReferencesList, row, 1) + "|" +
                           runtime::GetControlItemText(ControlReferencesList, row, 2));
        return rows;
    }

    // Selects `row` of the references list.
    static void SelectRow(int row) { runtime::SetControlState(ControlReferencesList, row); }

    // A control event as the loop receives and dispatches it (events waiting before it are dropped).
    static void Control(int window, int control, int type)
    {
        testsupport::DrainEvents();
        runtime::PostControlEvent(window, control, type);
        while (DispatchNextEvent(0) != runtime::EventKindNone) {
        }
    }

    const std::vector<runtime::RequesterCall>& Calls() const { return requesters_->calls(); }

    // The names of three plants of the sample database.
    static constexpr const char* kFirst = "Abelia x grandiflora 'Francis Mason'";
    static constexpr const char* kSecond = "Abies koreana";
    static constexpr const char* kThird = "Acanthus mollis";

private:
    static std::string Escaped(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            out += c;
            if (c == '\'')
                out += '\'';
        }
        return out;
    }

    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
};

}  // namespace referencestest
