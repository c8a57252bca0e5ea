#pragma once
// The failures of the practice logic. Each carries the message the learner reads in the
// error box, without the closing full stop (the box adds it).

#include <stdexcept>
#include <string>

namespace practice {

// Base of every failure the practice logic raises; what() is the message, in Windows-1252.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char *what() const noexcept override { return message_.c_str(); }
    const std::string &Message() const noexcept { return message_; }

private:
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
