#pragma once
// A run-time error of the program: a number that says what kind of failure it is (the
// numbers below) and a description for the user. Members that "fail with error N" throw one
// of these; event loops catch it and show the description.
#include <stdexcept>
#include <string>

namespace vorn {

enum ErrorNumber : int {
    errInvalidCall = 5,
    errOverflow = 6,
    errSubscript = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errObjectNotSet = 91,
    errCancel = 32755,
};

class RuntimeError : public std::runtime_error {
public:
    // The standard description of the number.
    explicit RuntimeError(int number);
    RuntimeError(int number, const std::string& description);

    int number() const noexcept { return number_; }
    std::string description() const { return what(); }

    // "Overflow" for 6 and so on; "Application-defined or object-defined error" otherwise.
    static std::string standardDescription(int number);

private:
    int number_;
};

} // namespace vorn
