/*
 * Fills in a class's static fields and methods and looks fields up by name. Both setters return
 * the class itself, so a definition can be chained.
 */
#include "platform/device/JavaClass.h"

namespace engine {

JavaClass& JavaClass::StaticField(std::string name, JavaValue value) {
    fields_[std::move(name)] = std::move(value);
    return *this;
}

// Repeating a name adds another overload, whereas repeating a field name replaces its value.
JavaClass& JavaClass::StaticMethod(std::string name, std::vector<JavaKind> parameters, JavaFunction function) {
    statics_.Add(std::move(name), std::move(parameters), std::move(function));
    return *this;
}

JavaValue JavaClass::GetStaticBoxed(std::string_view field) const {
    const auto found = fields_.find(field);
    if (found == fields_.end()) throw JavaError(name_ + "." + std::string(field) + ": no such static field");
    return found->second;
}

}  // namespace engine
