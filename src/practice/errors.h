#pragma once
// The failures of the practice logic. Each carries the message the learner reads in the
// error box, without the closing full stop (the box adds it): as a text with its arguments,
// which the window words in the learner's language, and rendered in English.

#include <stdexcept>
#include <string>

#include "practice/text.h"

namespace practice {

// Base of every failure the practice logic raises; what() and Message() are the message in
// English, in Windows-1252; Text() is the same message as a text and its arguments.
class Exception : public std::exception {
public:
    explicit Exception(TText text) : text_(std::move(text)), message_(English(text_)) {}
    const char *what() const noexcept override { return message_.c_str(); }
    const std::string &Message() const noexcept { return message_; }
    const TText &Text() const noexcept { return text_; }

private:
    TText text_;
    std::string message_;
};

// A text that is not a number of the expected form.
class EConvertError : public Exception {
    using Exception::Exception;
};

// Whole-number division by zero: "Division by zero".
class EDivByZero : public Exception {
    using Exception::Exception;
};

// A floating-point result beyond the double range: "Floating point overflow".
class EOverflow : public Exception {
    using Exception::Exception;
};

} // namespace practice
