#pragma once
// Worked results: the expected result of one block, worked out from its operand texts as they
// stand, and the last-answer line that shows the worked problem ("7 + 5 = 12").

#include <cstdint>

#include "practice/sheet.h"

namespace practice {

// The result of an addition, subtraction or multiplication block, by the sheet's practice type;
// writes the last-answer line once the result is worked out.
// - Addition: 32-bit integer operands, the sum wraps in signed 32 bits.
// - Subtraction: when the first operand holds a '.', both convert by floating-point conversion
//   and the difference must fit a double (else EOverflow); otherwise 32-bit integers, wrapping.
// - Multiplication: 64-bit integer operands (second converted first), the product wraps in
//   signed 64 bits and is then rounded to a double.
// Throws EConvertError for an operand that does not convert; writes nothing then.
double WorkedResult(TProblemBlock block);

// The whole-number quotient of First by Second (divisor converted first); writes the line
// "First ÷ Second = q", followed by " remainder r" when the remainder is not 0.
// Throws EConvertError for a bad operand, EDivByZero for a divisor of 0.
std::int32_t DivisionQuotient(TProblemBlock block);

// The remainder of the same division (the sign follows the dividend); writes nothing.
std::int32_t DivisionRemainder(TProblemBlock block);

} // namespace practice
