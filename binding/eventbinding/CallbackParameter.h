#pragma once
// One argument of an event binding's call: a fixed text, or the value of a binding endpoint
// read afresh at each firing.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>

#include "binding/common/DynamicValue.h"
#include "binding/common/IDisposable.h"
#include "binding/databinding/BindingEndpoint.h"
#include "platform/reflect/Object.h"

namespace Tether::DataBinding {

class CallbackParameter : public engine::Object, public Common::IDisposable {
    DROPSTEP_OBJECT(CallbackParameter)
public:
    bool IsStatic() const { return _isStatic; }
    void SetIsStatic(bool isStatic) { _isStatic = isStatic; }
    const std::string& StaticValue() const { return _staticValue; }
    void SetStaticValue(std::string value) { _staticValue = std::move(value); }
    const std::shared_ptr<BindingEndpoint>& Binding() const { return _binding; }
    void SetBinding(std::shared_ptr<BindingEndpoint> binding) { _binding = std::move(binding); }

    DynamicValue GetValue() const;
    void Dispose() override;

private:
    bool _isStatic = false;
    std::string _staticValue;
    std::shared_ptr<BindingEndpoint> _binding;
};

}  // namespace Tether::DataBinding
