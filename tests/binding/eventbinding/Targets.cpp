/*
 * Registers reflection data for the event-binding fixtures, which lets a binding look up their
 * methods and fields by name. The strings match the C++ spellings, including case.
 */
#include "tests/binding/eventbinding/Targets.h"

#include "platform/reflect/Registration.h"

namespace eventbinding_tests {

DROPSTEP_REFLECT_CLASS(Receiver, "Tests.Receiver", engine::Object) {
    // Three overloads share one registered name, so a lookup by name alone finds several
    // candidates. The static_cast selects which overload's address each template argument takes.
    type.Method<static_cast<void (Receiver::*)()>(&Receiver::Pick)>("Pick")
        .Method<static_cast<void (Receiver::*)(std::string)>(&Receiver::Pick)>("Pick")
        .Method<static_cast<void (Receiver::*)(std::string, Tether::DynamicValue)>(&Receiver::Pick)>("Pick")
        .Method<&Receiver::pickLower>("pickLower")
        .Method<&Receiver::Number>("Number");
}

DROPSTEP_REFLECT_CLASS(Panel::Holder, "Tests.Holder", engine::Object) { type.Field<&Holder::current>("current"); }

DROPSTEP_REFLECT_CLASS(Panel, "Tests.Panel", engine::Component) {
    type.Field<&Panel::clicked>("clicked")
        .Field<&Panel::chosen>("chosen")
        .Field<&Panel::named>("named")
        .Field<&Panel::moved>("moved")
        .Field<&Panel::receiver>("receiver")
        .Field<&Panel::label>("label")
        .Field<&Panel::holder>("holder");
}

}  // namespace eventbinding_tests
