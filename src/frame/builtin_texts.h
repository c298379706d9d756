// The built-in English text table: every group of texts with its keys and English wording, in the
// stored order. The language table is built from it and a language file may then override texts.
#pragma once

// One key of a group with its English text (UTF-8, one line).
struct BuiltinText { const char* key; const char* text; };

// One group of the table: its name and its keys in stored order.
struct BuiltinTextGroup { const char* name; const BuiltinText* texts; int count; };

extern const BuiltinTextGroup kBuiltinTextGroups[];   // the 25 groups in stored order
extern const int kBuiltinTextGroupCount;               // 25
