#pragma once
// A scene for the controls: a data component holding an observable collection of texts, an
// inactive holder of templates (a row with a BindingContext and a Text), and a control object.
#include <memory>
#include <string>
#include <vector>

#include "binding/controls/ObservableCollection.h"
#include "binding/databinding/BindingContext.h"
#include "binding/databinding/BindingEndpoint.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace controls_tests {

using Texts = Tether::Controls::ObservableCollection<std::string>;

class Data : public engine::Component {
    DROPSTEP_OBJECT(Data)
public:
    std::shared_ptr<Texts> items = std::make_shared<Texts>();
    std::vector<std::string> lines;
    Tether::DynamicValue value;
};

class ControlsTest : public testing_support::EngineTest {
protected:
    ControlsTest() {
        templates->Deactivate();
        row->Add<Tether::DataBinding::BindingContext>();
        row->Add<engine::Text>();
    }

    static void Point(Tether::DataBinding::BindingEndpoint& endpoint, const engine::Ref<engine::SceneObject>& object,
                      const std::string& path) {
        endpoint.Object()->SetValue(object);
        endpoint.ComponentName()->SetValue("Data");
        endpoint.Path()->SetValue(path);
    }
    // The BindingContext values of the object's active children (removed ones are inactive
    // until the frame ends), in sibling order.
    static std::vector<Tether::DynamicValue> ChildValues(const engine::SceneObject& parent) {
        std::vector<Tether::DynamicValue> values;
        for (const auto& child : parent.Children())
            if (const auto context = child->IsActive() ? child->Find<Tether::DataBinding::BindingContext>() : nullptr)
                values.push_back(context->Value());
        return values;
    }
    static std::size_t ActiveChildren(const engine::SceneObject& parent) {
        std::size_t count = 0;
        for (const auto& child : parent.Children()) count += child->IsActive();
        return count;
    }
    static std::vector<Tether::DynamicValue> Values(std::initializer_list<const char*> texts) {
        std::vector<Tether::DynamicValue> values;
        for (const char* text : texts) values.emplace_back(std::string(text));
        return values;
    }

    engine::Ref<engine::SceneObject> dataObject = MakeObject("Data");
    engine::Ref<Data> data = dataObject->Add<Data>();
    engine::Ref<engine::SceneObject> templates = MakeObject("Templates");
    engine::Ref<engine::SceneObject> row = MakeObject("Row", templates);
    engine::Ref<engine::SceneObject> control = MakeObject("Control");
};

}  // namespace controls_tests
