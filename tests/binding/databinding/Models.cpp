/*
 * Registers the fields, properties and base types of the test view models and the test component
 * with the engine's reflection, so that bindings can reach them by the text names given here.
 */
#include "tests/binding/databinding/Models.h"

#include "platform/reflect/Registration.h"

namespace tether_tests {

// The names count and COUNT differ only in letter case but stand for different members: with count
// at 3 the field holds 3, while COUNT, like Doubled, is computed by Doubled() as 6.
DROPSTEP_REFLECT_CLASS(ViewModel, "Tests.ViewModel", engine::Object) {
    type.Field<&ViewModel::score>("score")
        .Field<&ViewModel::child>("child")
        .Field<&ViewModel::title>("title")
        .Field<&ViewModel::count>("count")
        .Field<&ViewModel::ratio>("ratio")
        .Field<&ViewModel::amount>("amount")
        .Field<&ViewModel::numbers>("numbers")
        .Property<&ViewModel::Doubled>("COUNT")
        .Property<&ViewModel::Doubled>("Doubled")
        .WriteOnlyProperty<&ViewModel::SetSecret>("Secret");
}

DROPSTEP_REFLECT_CLASS(Plain, "Tests.Plain", engine::Object) {
    type.Field<&Plain::model>("model").Field<&Plain::text>("text");
}

DROPSTEP_REFLECT_CLASS(Label, "Tests.Label", engine::Component) {
    type.Field<&Label::text>("text")
        .Field<&Label::number>("number")
        .Field<&Label::amount>("amount")
        .Field<&Label::flag>("flag")
        .Field<&Label::model>("model");
}

}  // namespace tether_tests
