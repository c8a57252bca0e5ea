#pragma once
// The boundary between the practice logic's texts (Windows-1252 bytes) and Qt's QString.

#include <QString>

#include <string>

// Decodes Windows-1252 bytes. Every byte maps to one character: 0x80-0x9F through the code
// page's own table (0x80 is the euro sign), the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the control characters U+0081 ... of the same number, as
// Windows decodes them, and every other byte to the character of the same number. Never fails.
QString FromWin1252(const std::string &bytes);

// Encodes into Windows-1252 bytes, the inverse of FromWin1252 for every character it yields.
// A character the code page cannot hold becomes one "?"; so does a surrogate pair (one
// character outside the Basic Multilingual Plane) and a lone surrogate. Never fails.
std::string ToWin1252(const QString &text);
