#pragma once
// The button demo: clicks routed by event bindings to methods that write a result text.
#include <cstdint>
#include <memory>
#include <string>

#include "binding/common/DynamicValue.h"
#include "binding/common/INotifyPropertyChanged.h"
#include "platform/core/Component.h"

namespace TetherDemo {

// Three methods of one name for event bindings with different parameter counts.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ButtonAppViewModel : public engine::Object, public Tether::Common::INotifyPropertyChanged {
    DROPSTEP_OBJECT(ButtonAppViewModel)
public:
    const std::string& Result() const { return _result; }
    void SetResult(std::string result);

    void WhenButtonClicked();
    void WhenButtonClicked(std::string name);
    void WhenButtonClicked(std::string name, Tether::DynamicValue viewModel);

private:
    std::string _result;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ButtonApp : public engine::Component {
    DROPSTEP_OBJECT(ButtonApp)
public:
    void WhenButtonClicked();

    std::shared_ptr<ButtonAppViewModel> ViewModel = std::make_shared<ButtonAppViewModel>();
    std::int32_t count = 0;
};

}  // namespace TetherDemo
