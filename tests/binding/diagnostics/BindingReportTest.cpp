// The binding report names each binding that does not resolve, and why.
#include <gtest/gtest.h>

#include "binding/databinding/BindingBehaviour.h"
#include "binding/diagnostics/BindingReport.h"
#include "binding/eventbinding/EventBindingBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "styles/ResourceBinding.h"
#include "styles/ResourceBindingCheck.h"
#include "tests/support/EngineFixture.h"

using Tether::Diagnostics::BindingReport;

namespace {

// A template because the ends of value bindings, event bindings and resource bindings are all set
// up here; an endpoint type only has to offer Object, ComponentName and Path.
template <class Endpoint>
void Point(Endpoint& endpoint, const engine::Ref<engine::SceneObject>& object, const std::string& component,
           const std::string& path) {
    endpoint.Object()->SetValue(object);
    endpoint.ComponentName()->SetValue(component);
    endpoint.Path()->SetValue(path);
}

class BindingReportTest : public testing_support::EngineTest {
protected:
    // Steps the frames first, so that the bindings have had their chance to bind, then checks the
    // loaded scenes and turns each failure into one line of the form "object path, member path:
    // reason", in the order of the report.
    std::vector<std::string> Reasons() {
        StepFrames(2);
        BindingReport report({&Hueset::CheckResourceBinding});
        report.CheckLoadedScenes();
        std::vector<std::string> reasons;
        for (const auto& failure : report.Failures())
            reasons.push_back(failure.objectPath + " " + failure.memberPath + ": " + failure.reason);
        return reasons;
    }
    // Adds a further behaviour to the Bindings object at each call, so one test can collect
    // several broken bindings. Both ends point to the Ok button, and the component argument
    // applies to the source end only; the target is always its Button.
    Tether::DataBinding::EventBinding& EventBinding(const std::string& component, const std::string& eventPath,
                                                    const std::string& methodPath, int parameters) {
        auto& binding = *bindings->Add<Tether::DataBinding::EventBindingBehaviour>()->EventBinding();
        Point(*binding.SourceEndpoint(), button, component, eventPath);
        Point(*binding.TargetEndpoint(), button, "Button", methodPath);
        binding.TargetEndpoint()->ParameterCount()->SetValue(parameters);
        return binding;
    }

    // Declared before the other two because members are initialised in order and both take panel
    // as their parent. This nesting gives the paths Panel/Ok and Panel/Bindings.
    engine::Ref<engine::SceneObject> panel = MakeObject("Panel");
    engine::Ref<engine::SceneObject> button = MakeObject("Ok", panel);
    engine::Ref<engine::SceneObject> bindings = MakeObject("Bindings", panel);
};

}  // namespace

TEST_F(BindingReportTest, ResolvingBindingsReportNothing) {
    button->Add<engine::Button>();
    button->Add<engine::Text>();
    EventBinding("Button", "onClick", "Click", 0);
    auto& value = *bindings->Add<Tether::DataBinding::BindingBehaviour>()->Binding();
    value.SourceEndpoints().push_back(std::make_shared<Tether::DataBinding::BindingEndpoint>());
    value.TargetEndpoints().push_back(std::make_shared<Tether::DataBinding::BindingEndpoint>());
    // The source is the button's interactable state and the target a text, so a difference in kind
    // between the ends must not count as a failure.
    Point(*value.SourceEndpoints()[0], button, "Button", "interactable");
    Point(*value.TargetEndpoints()[0], button, "Text", "text");
    EXPECT_TRUE(Reasons().empty());
}

TEST_F(BindingReportTest, EachKindOfFailureIsNamedWithItsObjectPathAndMember) {
    button->Add<engine::Button>();
    button->Add<engine::Text>();
    // The three event bindings fail in different places: a component that is not there, a member
    // that is no event, and a method for which no overload qualifies.
    EventBinding("Missing", "onClick", "Click", 0);
    EventBinding("Text", "text", "Click", 0);
    // Even a method without parameters has 0 of them, which is more than -1, so no overload of
    // Click can match.
    EventBinding("Button", "onClick", "Click", -1);
    auto& value = *bindings->Add<Tether::DataBinding::BindingBehaviour>()->Binding();
    value.SourceEndpoints().push_back(std::make_shared<Tether::DataBinding::BindingEndpoint>());
    Point(*value.SourceEndpoints()[0], button, "Text", "txet");
    // The same binding now has a misspelt source path and an unknown converter, and both are
    // reported, not just the first. It has no target end, and the expected list has no line for
    // that.
    value.ConverterName()->SetValue("No.Such.Converter");
    const auto style = button->Add<Hueset::ResourceBinding>();
    // No dictionary is set up in this test, so the lookup of accent fails for lack of any
    // dictionary, before the key itself matters.
    style->SetResource(Hueset::ResourceDictionaryType::Color, "accent");
    Point(*style->Target(), button, "Text", "color");

    // The comparison includes the order: the line for Ok comes first although its binding was
    // added last, and for the value binding the converter is named before the source.
    EXPECT_EQ(Reasons(), (std::vector<std::string>{
                             "Panel/Ok resource 'accent': no resource dictionary in the loaded scenes",
                             "Panel/Bindings event 'onClick': component 'Missing' not found on 'Ok'",
                             "Panel/Bindings event 'text': 'text' is a 'string', not a UI event",
                             "Panel/Bindings method 'Click': no method 'Click' with at most -1 parameters on "
                             "'Dropstep.UI.Button'",
                             "Panel/Bindings converter: converter type 'No.Such.Converter' not found",
                             "Panel/Bindings source 0 'txet': no member 'txet' on 'Dropstep.UI.Text'",
                         }));
}
