/*
 * Registers the test types' fields with the reflection system and makes their hooks observable.
 * Each registration ties a C++ member to the name used for it in JSON, and a derived class names
 * its base, so it lists only what it adds. The hooks append a line to one shared log, which a test
 * clears and then compares to check which hooks ran and in what order.
 */
#include "tests/platform/serialize/TestTypes.h"

#include <stdexcept>

namespace serialize_test {

// The static is built on the first call and lives until the program ends. Nothing in these hooks
// empties it, so a test that compares the whole log must start from an empty one.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

DROPSTEP_REFLECT_ENUM(Fruit, "SerializeTest.Fruit", {{"apple", Fruit::apple}, {"pear", Fruit::pear}});

DROPSTEP_REFLECT_RECORD(Inner, "SerializeTest.Inner") { type.Field<&Inner::a>("a").Field<&Inner::text>("text"); }

// scratch alone is registered with kPublic, which makes it known to reflection without persisting
// it; a file round trip leaves it at its default 7.
DROPSTEP_REFLECT_RECORD(AllKinds, "SerializeTest.AllKinds") {
    type.Field<&AllKinds::flag>("flag")
        .Field<&AllKinds::i32>("i32")
        .Field<&AllKinds::i64>("i64")
        .Field<&AllKinds::f>("f")
        .Field<&AllKinds::d>("d")
        .Field<&AllKinds::c>("c")
        .Field<&AllKinds::s>("s")
        .Field<&AllKinds::v2>("v2")
        .Field<&AllKinds::v3>("v3")
        .Field<&AllKinds::v4>("v4")
        .Field<&AllKinds::q>("q")
        .Field<&AllKinds::color>("color")
        .Field<&AllKinds::rect>("rect")
        .Field<&AllKinds::fruit>("fruit")
        .Field<&AllKinds::inner>("inner")
        .Field<&AllKinds::numbers>("numbers")
        .Field<&AllKinds::inners>("inners")
        .Field<&AllKinds::names>("names")
        .Field<&AllKinds::scratch>("scratch", engine::reflect::kPublic);
}

DROPSTEP_REFLECT_RECORD(Call, "SerializeTest.Call") {
    type.Field<&Call::target>("target").Field<&Call::method>("method");
}

DROPSTEP_REFLECT_RECORD(Level, "SerializeTest.Level") {
    type.Field<&Level::Name>("Name").Field<&Level::LevelTemplate>("LevelTemplate");
}

DROPSTEP_REFLECT_CLASS(Shape, "SerializeTest.Shape", engine::Object) { type.Field<&Shape::label>("label"); }

void Shape::OnAfterLoad() { Events().push_back("after load shape " + label); }

DROPSTEP_REFLECT_CLASS(Circle, "SerializeTest.Circle", Shape) { type.Field<&Circle::radius>("radius"); }

DROPSTEP_REFLECT_CLASS(Holder, "SerializeTest.Holder", engine::Object) {
    type.Field<&Holder::shape>("shape").Field<&Holder::shapes>("shapes");
}

DROPSTEP_REFLECT_CLASS(Link, "SerializeTest.Link", engine::Object) { type.Field<&Link::next>("next"); }

DROPSTEP_REFLECT_CLASS(Palette, "SerializeTest.Palette", engine::EngineObject) {
    type.Field<&Palette::color>("color").Field<&Palette::levels>("levels");
}

void Palette::OnAfterLoad() { Events().push_back("after load palette"); }

DROPSTEP_REFLECT_CLASS(Probe, "SerializeTest.Probe", engine::Component) {
    type.Field<&Probe::m_count>("m_count")
        .Field<&Probe::m_target>("m_target")
        .Field<&Probe::m_peer>("m_peer")
        .Field<&Probe::m_shape>("m_shape")
        .Field<&Probe::m_calls>("m_calls")
        .Field<&Probe::m_spawn>("m_spawn")
        .Field<&Probe::m_palette>("m_palette")
        .Field<&Probe::counter>("counter", engine::reflect::kPublic);
}

void Probe::OnCreate() { Events().push_back("created " + Name()); }

void Probe::OnRemove() { Events().push_back("destroy " + Name()); }

// The suffix tells a load into an already created component from one that runs before OnCreate. A
// probe named Hub with m_count 3 logs "after load Hub count=3" in the latter case.
void Probe::OnAfterLoad() {
    const bool created = Created();
    Events().push_back("after load " + Name() + " count=" + std::to_string(m_count) + (created ? " (created)" : ""));
}

DROPSTEP_REFLECT_CLASS(Mover, "SerializeTest.Mover", engine::Component) {
    type.Field<&Mover::m_speed>("m_speed").Field<&Mover::m_direction>("m_direction");
}

void Mover::OnCreate() { Events().push_back("created mover " + Name()); }

DROPSTEP_REFLECT_CLASS(Fragile, "SerializeTest.Fragile", engine::Component) {}

// Throwing from the constructor means that no component comes into being, so its hooks and
// destructor do not run.
Fragile::Fragile() {
    if (Failing()) throw std::runtime_error("fragile component failed");
}

// Returns a reference so that a test can assign to it. The flag is shared by the whole program and
// stays set until someone resets it.
bool& Fragile::Failing() {
    static bool failing = false;
    return failing;
}

}  // namespace serialize_test
