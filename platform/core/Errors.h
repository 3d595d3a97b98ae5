/*
 * Declares exception types that add no state or behaviour of their own: each inherits its parent's
 * constructors, so it is built from a message that what() returns. A handler for Exception catches
 * them all; one for ArgumentError also catches the missing and out-of-range kinds.
 */
#pragma once
// The engine's error hierarchy. Each carries the documented message text.
#include <stdexcept>
#include <string>

namespace engine {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidOperationError : public Exception {
public:
    using Exception::Exception;
};
class ArgumentError : public Exception {
public:
    using Exception::Exception;
};
class ArgumentMissingError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};
class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};
class FormatError : public Exception {
public:
    using Exception::Exception;
};
class InvalidCastError : public Exception {
public:
    using Exception::Exception;
};
class NotImplementedError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace engine
