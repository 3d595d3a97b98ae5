#pragma once
// View models and components the binding tests bind to.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "binding/common/INotifyPropertyChanged.h"
#include "binding/common/PersistedObservables.h"
#include "platform/core/Component.h"

namespace tether_tests {

// A view model that offers the property-change notification.
class ViewModel : public engine::Object, public Tether::Common::INotifyPropertyChanged {
    DROPSTEP_OBJECT(ViewModel)
public:
    std::shared_ptr<Tether::Common::ObservableInt> score = std::make_shared<Tether::Common::ObservableInt>();
    std::shared_ptr<ViewModel> child;
    std::string title;
    std::int32_t count = 0;  // also reachable as the property "COUNT"
    float ratio = 0;
    double amount = 0;
    std::vector<std::int32_t> numbers;

    std::int32_t Doubled() const { return count * 2; }
    void SetSecret(std::int32_t value) { secret = value; }
    std::int32_t secret = 0;

    void Notify(std::string_view property) { NotifyPropertyChanged(*this, property); }
};

// A plain object without the notification.
class Plain : public engine::Object {
    DROPSTEP_OBJECT(Plain)
public:
    std::shared_ptr<ViewModel> model;
    std::string text;
};

// A UI-like component with a text and a number.
class Label : public engine::Component {
    DROPSTEP_OBJECT(Label)
public:
    std::string text;
    std::int32_t number = 0;
    double amount = 0;
    bool flag = false;
    std::shared_ptr<ViewModel> model;
};

}  // namespace tether_tests
