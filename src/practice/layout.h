#pragma once
// Setting a working out on squared paper as a school writes it: the square (x from the left, y
// from the top) of every mark, and the layout's own marks (strokes, brackets, colons, the
// remainder's mark). Used by the written method once the working is done.

#include "practice/method.h"
#include "practice/school.h"

namespace practice {

// Gives every mark of `working` its square and adds the layout's marks, as `school` writes the
// working's type; sets paperRows and paperColumns. The marks' rows and columns must be those the
// written method documents (the division's in its layout-neutral form).
void SetOut(TWorking &working, const TSchool &school);

} // namespace practice
