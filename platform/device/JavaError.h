#pragma once
// A failure of the Java bridge: a missing class, field or method, arguments no overload
// takes, or a result of another kind than the caller expects. The message names the class
// and, where one is involved, the method or field.
#include "platform/core/Errors.h"

namespace engine {

class JavaError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

}  // namespace engine
