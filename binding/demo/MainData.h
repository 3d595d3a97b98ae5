#pragma once
// The records demo: a list of people shown through an item template.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/Registration.h"

namespace TetherDemo {

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
struct Person {
    std::string FirstName;
    std::string LastName;
    std::int32_t Age = 0;
    friend bool operator==(const Person&, const Person&) = default;
};
DROPSTEP_DECLARE_TYPE(Person);

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class MainData : public engine::Component {
    DROPSTEP_OBJECT(MainData)
public:
    void OnFirstFrame() override;

    std::vector<Person> People;
};

}  // namespace TetherDemo
