#pragma once
// Reading a working's paper back, for the tests of the written method and its fuzzer.

#include <string>

#include "practice/method.h"

// The paper's result after the last step, read from its Result (or Quotient) marks from the
// highest column down: the result's digits without a sign.
inline std::string ResultOnPaper(const practice::TWorking &w)
{
    using namespace practice;
    const TMarkRole role = w.type == ptDivision ? TMarkRole::Quotient : TMarkRole::Result;
    std::string digits;
    for (int column = w.columns; column >= 0; --column)
        for (const TMark &m : w.marks)
            if (m.role == role && m.column == column && !CrossedOutBy(m, w.steps.size() - 1))
                digits += m.text;
    return digits;
}
