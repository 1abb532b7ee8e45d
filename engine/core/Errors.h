// Errors.h — the exception types that cross the load and save boundary.
//
// Parsing code throws these; the code that reads a file catches them and decides
// what survives. Everything else reports programmer errors with assert.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Malformed text (a number, a document) that cannot be read.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A required argument was missing; the message names the parameter.
struct ArgumentNullError : std::invalid_argument {
    explicit ArgumentNullError(const std::string& param)
        : std::invalid_argument("Value cannot be null. (Parameter '" + param + "')"), paramName(param) {}
    std::string paramName;
};

struct DivideByZeroError : std::domain_error {
    DivideByZeroError() : std::domain_error("Attempted to divide by zero.") {}
};

// A value does not fit the target type of a conversion.
struct OverflowError : std::overflow_error {
    using std::overflow_error::overflow_error;
};

}  // namespace engine
