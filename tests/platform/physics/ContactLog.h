#pragma once
// A test component that records the trigger contacts its object receives, and can remove its
// own object when one arrives.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/physics/Collider.h"

namespace physics_tests {

class ContactLog : public engine::Component {
    DROPSTEP_OBJECT(ContactLog)
public:
    std::vector<std::string> entered;
    bool destroyOnContact = false;
    void OnContact(engine::Collider& other) override {
        entered.push_back(other.Name());
        if (destroyOnContact) engine::RemoveNow(OwnerRef());
    }
};

}  // namespace physics_tests
