/*
 * Builds run-time errors from a number. The user's text comes either from a fixed table of the
 * known numbers or from the caller; number() later gives the number, and what() carries the text.
 */
#include "RuntimeError.h"

namespace vorn {

RuntimeError::RuntimeError(int number)
    : std::runtime_error(standardDescription(number)), number_(number) {}

RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

std::string RuntimeError::standardDescription(int number) {
    switch (number) {
    case errInvalidCall:
        return "Invalid procedure call or argument";
    case errOverflow:
        return "Overflow";
    case errSubscript:
        return "Subscript out of range";
    case errDivisionByZero:
        return "Division by zero";
    case errTypeMismatch:
        return "Type mismatch";
    case errObjectNotSet:
        return "Object variable or With block variable not set";
    case errCancel:
        return "Cancel was selected.";
    // Any number without its own text, such as 10, shares this one.
    default:
        return "Application-defined or object-defined error";
    }
}

} // namespace vorn
