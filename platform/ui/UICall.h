#pragma once
// One authored call of a UI event: a target object, the name of one of its reflected
// methods, and the argument the method gets (none, a fixed value, or the event's payload).
#include <cstdint>
#include <span>
#include <string>

#include "platform/reflect/Object.h"
#include "platform/reflect/Ref.h"
#include "platform/reflect/Registration.h"

namespace engine {

enum class UICallArgument : std::int32_t { None, Int, Float, String, Bool, Object, Payload };
DROPSTEP_DECLARE_TYPE(UICallArgument);

struct UICall {
    Ref<EngineObject> target;  // a component or a scene object
    std::string method;
    UICallArgument argument = UICallArgument::None;
    std::int32_t intArgument = 0;
    float floatArgument = 0;
    std::string stringArgument;
    bool boolArgument = false;
    Ref<EngineObject> objectArgument;

    // Calls the method: without arguments for None, else with the fixed argument or the
    // event's first payload value, converted to the parameter's type where the conversion
    // facility allows. Returns the error text on failure (target gone, no such method,
    // argument mismatch, the method threw); empty on success.
    std::string Invoke(std::span<const reflect::Value> payload) const;
    friend bool operator==(const UICall&, const UICall&) = default;
};
DROPSTEP_DECLARE_TYPE(UICall);

}  // namespace engine
