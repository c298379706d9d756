// Bound statements of the plant record saves and deletes on the main database: values, one
// query of a single integer, one changing statement, and the report of a failed action.
#pragma once

#include <string>
#include <vector>

// One "?" value of a statement: a text, an integer, a real or NULL.
struct SqlValue {
    enum Kind { Text, Integer, Real, Null } kind = Null;
    std::string text;
    long long integer = 0;
    double real = 0;
};

SqlValue TextValue(const std::string& text);
SqlValue IntegerValue(long long value);
SqlValue RealValue(double value);

// An integer literal ("null" or a decimal number) as a value.
SqlValue IntegerLiteralValue(const std::string& literal);

// The first column of the first row of `sql` with `values` bound, as an integer. Returns it, or
// -1 when the statement fails or gives no row; `error` then holds the database's error text.
long long QueryInteger(const std::string& sql, const std::vector<SqlValue>& values, std::string& error);

// Runs the changing statement `sql` with `values` bound. Returns 1, or 0 with `error` set.
int RunBound(const std::string& sql, const std::vector<SqlValue>& values, std::string& error);

// Tells the user once that an action failed: "SQL Query Error: " and the database's `error`.
void ReportFailedStatement(const std::string& error);
