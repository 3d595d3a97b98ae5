#pragma once
// An engine with a source and a target scene object, each carrying a Label, and helpers that
// make endpoints on them.
#include <memory>
#include <string>

#include "binding/databinding/BindingBehaviour.h"
#include "binding/databinding/BindingEndpoint.h"
#include "tests/binding/databinding/Models.h"
#include "tests/support/EngineFixture.h"

namespace tether_tests {

class BindingTest : public testing_support::EngineTest {
protected:
    static std::shared_ptr<Tether::DataBinding::BindingEndpoint> Endpoint(
        const engine::Ref<engine::SceneObject>& object, const std::string& component, const std::string& path) {
        auto endpoint = std::make_shared<Tether::DataBinding::BindingEndpoint>();
        endpoint->Object()->SetValue(object);
        endpoint->ComponentName()->SetValue(component);
        endpoint->Path()->SetValue(path);
        return endpoint;
    }

    // A behaviour on its own object binding source.<sourcePath> to target.<targetPath>.
    Tether::DataBinding::Binding& Bind(const std::string& sourcePath, const std::string& targetPath) {
        behaviour = MakeObject("Binder")->Add<Tether::DataBinding::BindingBehaviour>();
        auto& binding = *behaviour->Binding();
        binding.SourceEndpoints().push_back(Endpoint(sourceObject, "Label", sourcePath));
        binding.TargetEndpoints().push_back(Endpoint(targetObject, "Label", targetPath));
        return binding;
    }

    engine::Ref<engine::SceneObject> sourceObject = MakeObject("Source");
    engine::Ref<engine::SceneObject> targetObject = MakeObject("Target");
    engine::Ref<Label> source = sourceObject->Add<Label>();
    engine::Ref<Label> target = targetObject->Add<Label>();
    engine::Ref<Tether::DataBinding::BindingBehaviour> behaviour;
};

}  // namespace tether_tests
