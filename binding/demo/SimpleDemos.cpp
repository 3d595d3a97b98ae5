// The demos that only fill data at their first frame.
#include <string>

#include "binding/demo/Demo1App.h"
#include "binding/demo/Demo5App.h"
#include "binding/demo/MainData.h"
#include "platform/reflect/Registration.h"

namespace TetherDemo {

DROPSTEP_REFLECT_CLASS(Demo1VieWModel, "TetherDemo.Demo1VieWModel", engine::Object) {
    type.Field<&Demo1VieWModel::DemoValue>("DemoValue");
}

DROPSTEP_REFLECT_CLASS(Demo1App, "TetherDemo.Demo1App", engine::Component) {
    type.Field<&Demo1App::ViewModel>("ViewModel", engine::reflect::kPublic);
}

DROPSTEP_REFLECT_CLASS(Demo5App, "TetherDemo.Demo5App", engine::Component) {
    type.Field<&Demo5App::DataSource>("DataSource", engine::reflect::kPublic);
}

// Person is registered as a record because MainData::People holds it by value; unlike the classes
// here, it does not derive from engine::Object.
DROPSTEP_REFLECT_RECORD(Person, "TetherDemo.Person") {
    type.Field<&Person::FirstName>("FirstName").Field<&Person::LastName>("LastName").Field<&Person::Age>("Age");
}

DROPSTEP_REFLECT_CLASS(MainData, "TetherDemo.MainData", engine::Component) {
    type.Field<&MainData::People>("People", engine::reflect::kPublic);
}

void Demo5App::OnFirstFrame() {
    // The assignment replaces whatever DataSource held before the first frame, so it must come
    // before the loop that appends.
    DataSource = {"Tether ListBoxControl", "Databound items are presented...", "With customizable Item Templates..",
                  "Hover over item highlighting...", "Single and Multi-Select options"};
    // n runs from 0 to 39, so the last entry reads "List Box Item -- 39 --" and the list ends with
    // 45 entries.
    for (int n = 0; n < 40; ++n) DataSource.push_back("List Box Item -- " + std::to_string(n) + " --");
}

void MainData::OnFirstFrame() {
    // People set before the first frame are replaced, not extended.
    People = {
        {"Maren", "Holt", 45}, {"Ivo", "Holt", 44}, {"Lena", "Holt", 12}, {"Tove", "Holt", 8}, {"Edda", "Brandt", 99}};
}

}  // namespace TetherDemo
