#pragma once
// The practice logic: number texts, the sheet and its dealing, worked results, checks and score.
// Plain C++; it knows nothing of windows.

#include "practice/check.h"
#include "practice/errors.h"
#include "practice/explain.h"
#include "practice/method.h"
#include "practice/mistakes.h"
#include "practice/numbers.h"
#include "practice/random.h"
#include "practice/school.h"
#include "practice/sheet.h"
#include "practice/text.h"
#include "practice/worked.h"
