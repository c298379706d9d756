// Text helpers over UTF-8 strings. Wherever the program counts characters (caret positions,
// "the first three characters", a column to pad to) it counts Unicode code points with these.
// A byte that is not part of a valid UTF-8 sequence counts as one character of its own.
// Case mapping uses the Unicode tables (through Qt Core), the same in every locale.
#pragma once

#include <string>

namespace platform {

// The number of characters (code points) of `text`.
int CountCodePoints(const std::string& text);

// The byte offset where character `index` (0 based) of `text` starts; text.size() when `index`
// is at or beyond the end, 0 when it is negative.
size_t CodePointOffset(const std::string& text, int index);

// The code point of character `index` (0 based) of `text`, or -1 when there is none there.
// A byte outside a valid sequence gives its own value.
int CodePointAt(const std::string& text, int index);

// `codePoint` written as UTF-8 (nothing for a value outside 0 to 0x10FFFF or a surrogate).
std::string CodePointToUtf8(int codePoint);

// The first `count` characters of `text` (the whole text when it is shorter; "" for 0 or less).
std::string LeftCodePoints(const std::string& text, int count);

// The last `count` characters of `text` (the whole text when it is shorter).
std::string RightCodePoints(const std::string& text, int count);

// `count` characters of `text` from character `start` (0 based); a negative `count` takes the
// rest of the text. Parts beyond the end are left out; a negative `start` counts as 0.
std::string MidCodePoints(const std::string& text, int start, int count = -1);

// `text` with every character mapped to its Unicode upper case, one character for one (so "ß"
// stays "ß" and positions keep their meaning), the same in every locale.
std::string UpperCase(const std::string& text);

// `text` with every character mapped to its Unicode lower case, one character for one.
std::string LowerCase(const std::string& text);

// 1 when `a` and `b` are the same text without regard to letter case (Unicode case folding).
int EqualIgnoringCase(const std::string& a, const std::string& b);

// `text` without the blanks and tabs at its start and end.
std::string TrimBlanks(const std::string& text);

}  // namespace platform
