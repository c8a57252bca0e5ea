#pragma once
// The learner's school, as the program chooses it and a learner reads it: the school row of the
// desktop's region, and the names the rows go by in the learner's language.

#include <QString>

#include <string_view>

#include "practice/school.h"

// The name of a school row, its country or region in the installed language ("Austria"); the
// code itself for a row without a name.
QString SchoolName(std::string_view code);

// The school for the language the program speaks ("de", "pt_BR") on a desktop whose region is
// that of `locale` (a locale name such as "de_AT" or "C"): the region's own row, else the row of
// the catalogue's own country (pt_PT, es_MX), else the language's main country's row.
const practice::TSchool &DesktopSchool(const QString &language, const QString &locale);
