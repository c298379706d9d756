// A test fixture with the whole main window built on a copy of the sample database with the
// program's subsystems, the lists' dispatch rows in place, and helpers that read the copy with the
// sqlite3 command line and make lists and entries for a test.
#pragma once

#include "database/database_connections.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "lists/list_state.h"
#include "lists/lists_numbers.h"
#include "lists/manage_lists_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/main_window_startup.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace liststest {

class ListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n"
                                                           "[Windows]\r\nWinMax = 0\r\n"),
                  1);
        runtime::HideWindow(WindowMain, 0);
        QApplication::processEvents();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddSubsystemDispatchRows();
        SessionState.DecimalSeparator = ".";
        SessionState.ThousandSeparator = ",";
        // The tests start without lists.
        Sql("DELETE FROM Plant_List; DELETE FROM Plant_List_Name; UPDATE Control SET Current_List = '';");
        SessionState.CurrentListName.clear();
    }
    void TearDown() override
    {
        for (int window : {WindowPlantListEdit, WindowManageLists, WindowMain})
            runtime::CloseWindow(window);
        CloseDatabaseConnection(DbMain);
    }

    // The sqlite3 command line's output on the open copy ("|" between columns, a row a line).
    static std::string Sql(const std::string& sql)
    {
        return testsupport::Sqlite3(DatabaseFiles.PlantDataBase, sql);
    }

    // `text` as an SQL literal.
    static std::string Q(const std::string& text)
    {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }

    // The names of the first `count` plants of the copy in SortName order.
    static std::vector<std::string> PlantNames(int count)
    {
        std::vector<std::string> names;
        if (RunDatabaseQuery(DbMain, "SELECT Name FROM Plant_Master ORDER BY SortName LIMIT " + std::to_string(count))) {
            while (NextDatabaseRow(DbMain))
                names.push_back(DatabaseColumnText(DbMain, 0));
            FinishDatabaseQuery(DbMain);
        }
        return names;
    }

    // Makes `name` the active list through the new-list form, as a user types it and presses OK.
    static void MakeActiveList(const std::string& name)
    {
        OpenManageListsWindow(1);
        runtime::SetControlText(ControlManageListsChoice, name);
        ApplyChosenList();
    }

    // The Counter values of the entries of `list` in Counter order, one a line.
    static std::string Counters(const std::string& list)
    {
        return Sql("SELECT Counter FROM Plant_List WHERE List_Name='" + list + "' ORDER BY Counter;");
    }
};

}  // namespace liststest
