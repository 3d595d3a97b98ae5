// Event bindings call methods when UI events fire: the method chosen by parameter count, the
// arguments built from static texts and bound endpoints, every failure a log entry.
#include <gtest/gtest.h>

#include "binding/eventbinding/Command.h"
#include "binding/eventbinding/EventBindingBehaviour.h"
#include "tests/binding/eventbinding/Targets.h"
#include "tests/support/EngineFixture.h"

using eventbinding_tests::Panel;
using eventbinding_tests::Receiver;
using Tether::DataBinding::CallbackParameter;
using Tether::DataBinding::EventBinding;
using Tether::DataBinding::EventBindingBehaviour;

namespace {

// Each test gets one object whose Panel component serves as both the event's source and the start
// of the path to the method; calls are recorded by the panel's receiver.
class EventBindingTest : public testing_support::EngineTest {
protected:
    // A behaviour firing on panel.<eventPath> and calling panel.<methodPath>.
    EventBinding& Bind(const std::string& eventPath, const std::string& methodPath, int parameterCount) {
        // Overwrites the reference to an earlier behaviour without removing it from the object. A
        // test that binds twice therefore calls RemoveNow first, or the old binding would stay in
        // place beside the new one.
        behaviour = object->Add<EventBindingBehaviour>();
        EventBinding& binding = *behaviour->EventBinding();
        binding.SourceEndpoint()->Object()->SetValue(object);
        binding.SourceEndpoint()->ComponentName()->SetValue("Panel");
        binding.SourceEndpoint()->Path()->SetValue(eventPath);
        binding.TargetEndpoint()->Object()->SetValue(object);
        binding.TargetEndpoint()->ComponentName()->SetValue("Panel");
        binding.TargetEndpoint()->Path()->SetValue(methodPath);
        binding.TargetEndpoint()->ParameterCount()->SetValue(parameterCount);
        return binding;
    }
    static std::shared_ptr<CallbackParameter> Static(const std::string& text) {
        auto parameter = std::make_shared<CallbackParameter>();
        parameter->SetIsStatic(true);
        parameter->SetStaticValue(text);
        return parameter;
    }
    // Returns the receiver's own list rather than a copy, so a test can clear it and later see new
    // calls arrive.
    std::vector<std::string>& Calls() { return panel->receiver->calls; }
    bool LoggedError() const {
        for (const auto& entry : log->Entries())
            if (entry.level == engine::LogLevel::Error) return true;
        return false;
    }

    // Has to precede panel, whose initialiser adds the component to this object. The behaviour
    // stays null until Bind or a test sets it.
    engine::Ref<engine::SceneObject> object = MakeObject("Panel");
    engine::Ref<Panel> panel = object->Add<Panel>();
    engine::Ref<EventBindingBehaviour> behaviour;
};

}  // namespace

TEST_F(EventBindingTest, TheMethodIsChosenByTheLargestParameterCountAllowed) {
    struct Case {
        int parameterCount;
        int parameters;
        std::string call;
    };
    // The first number is the limit, the second the arguments supplied. With a limit of 5 the
    // overload with two parameters is the largest that fits, so a and b are passed and Pick(a, b)
    // is called.
    for (const Case& c : {Case{0, 0, "Pick()"}, Case{1, 1, "Pick(a)"}, Case{5, 2, "Pick(a, b)"}}) {
        SCOPED_TRACE(c.parameterCount);
        EventBinding& binding = Bind("clicked", "receiver.Pick", c.parameterCount);
        for (const char* text : {"a", "b"})
            if (static_cast<int>(binding.CallbackParameters().size()) < c.parameters)
                binding.CallbackParameters().push_back(Static(text));
        StepFrames(1);
        // The receiver outlives the cases, so calls recorded by the previous one are dropped
        // before the event fires.
        Calls().clear();
        panel->clicked->Invoke();
        EXPECT_EQ(Calls(), std::vector<std::string>{c.call});
        // Without this the next case would fire the old binding too and record two calls.
        engine::RemoveNow(behaviour);
    }
}

TEST_F(EventBindingTest, MethodNamesMatchLetterCaseExactlyWhileMemberNamesDoNot) {
    // The event and the receiver are found despite their capitals, so the only step left to fail
    // is the method name. The warning confirms this by naming the type Receiver, which was
    // reached.
    Bind("CLICKED", "RECEIVER.picklower", 0);
    StepFrames(1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Unable to find member named 'picklower' on 'Receiver'."));
    // The event itself is bound, so firing it gets as far as the missing method and logs that,
    // without calling anything.
    panel->clicked->Invoke();
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Method is null in Invoke"));
}

TEST_F(EventBindingTest, AnInvocationWithTooFewArgumentsFailsEachFiringWithoutStoppingTheBinding) {
    // The limit of 2 selects the overload with two parameters although one argument is supplied;
    // the choice follows the limit, not the number of arguments.
    Bind("clicked", "receiver.Pick", 2).CallbackParameters().push_back(Static("only"));
    StepFrames(1);
    panel->clicked->Invoke();
    EXPECT_TRUE(LoggedError());
    // Clears the first error, so that the next check can only be met by the second firing.
    log->Clear();
    panel->clicked->Invoke();
    EXPECT_TRUE(LoggedError());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventBindingTest, AStaticParameterIsAlwaysText) {
    Bind("clicked", "receiver.Pick", 1).CallbackParameters().push_back(Static("42"));
    StepFrames(1);
    panel->clicked->Invoke();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Pick(42)"});

    engine::RemoveNow(behaviour);
    // The same text is now sent to receiver.Number, where it is not converted to suit the
    // parameter, so the call fails.
    Bind("clicked", "receiver.Number", 1).CallbackParameters().push_back(Static("42"));
    StepFrames(1);
    panel->clicked->Invoke();
    // The list was not cleared, so the one entry is the earlier Pick(42) and Number has added
    // nothing.
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(LoggedError());
}

TEST_F(EventBindingTest, ABoundParameterIsReadAfreshAtEachFiring) {
    auto parameter = std::make_shared<CallbackParameter>();
    auto endpoint = std::make_shared<Tether::DataBinding::BindingEndpoint>();
    endpoint->Object()->SetValue(object);
    endpoint->ComponentName()->SetValue("Panel");
    endpoint->Path()->SetValue("label");
    // Gives the parameter an endpoint to read from, in place of the static text the other tests
    // use.
    parameter->SetBinding(endpoint);
    Bind("clicked", "receiver.Pick", 1).CallbackParameters().push_back(parameter);
    StepFrames(1);
    panel->clicked->Invoke();
    // No frame runs between this change and the next firing, so the new label can only come from a
    // read at the moment of the call.
    panel->label = "changed";
    panel->clicked->Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Pick(from the panel)", "Pick(changed)"}));
}

TEST_F(EventBindingTest, PayloadEventsCallTheMethodWithoutTheirPayload) {
    Bind("chosen", "receiver.Pick", 0);
    StepFrames(1);
    // The 7 is dropped, as is the text further down: the method is chosen by the limit of 0, and
    // the event's payload is not offered as an argument.
    panel->chosen->Invoke(7);
    engine::RemoveNow(behaviour);
    Bind("named", "receiver.Pick", 0);
    StepFrames(1);
    panel->named->Invoke("text");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Pick()", "Pick()"}));
}

TEST_F(EventBindingTest, AnEventOfAnotherPayloadBindsNothing) {
    Bind("moved", "receiver.Pick", 0);
    StepFrames(1);
    // The unsupported event is noted at information level while binding, so firing it afterwards
    // reaches no method.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Unable to bind to Event: UIEventFloat"));
    panel->moved->Invoke(1.5f);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventBindingTest, FailuresOfTheEndsAreLogged) {
    struct Case {
        std::string component, eventPath, methodPath, entry;
    };
    // The cases break the target end at successive points: the component is missing, the method
    // path is empty, or the step before the method yields no object to call it on.
    for (const Case& c : {Case{"Missing", "clicked", "receiver.Pick", "Binding: ComponentName 'Missing' not found"},
                          Case{"Panel", "clicked", "", "_callbackAccessor is null"},
                          Case{"Panel", "clicked", "nothing.Pick", "Instance is null in Invoke"}}) {
        SCOPED_TRACE(c.entry);
        log->Clear();
        EventBinding& binding = Bind(c.eventPath, c.methodPath, 0);
        // Replaces the Panel name that Bind has just set, on the target end only, so the event
        // still fires in every case.
        binding.TargetEndpoint()->ComponentName()->SetValue(c.component);
        StepFrames(1);
        panel->clicked->Invoke();
        bool found = false;
        // Searches for a part of the text in any entry, because other messages may be logged
        // beside the expected one.
        for (const auto& entry : log->Entries()) found |= entry.text.find(c.entry) != std::string::npos;
        EXPECT_TRUE(found);
        engine::RemoveNow(behaviour);
    }
}

TEST_F(EventBindingTest, ATwoStepTargetFollowsANotifiedIntermediateObject) {
    Bind("clicked", "holder.current.Pick", 0);
    StepFrames(1);
    auto replacement = std::make_shared<Receiver>();
    // No frame is stepped before the event fires, so the binding has to learn of the new receiver
    // from the holder's notification instead of the next update.
    panel->holder->Replace(replacement);
    panel->clicked->Invoke();
    EXPECT_EQ(replacement->calls, std::vector<std::string>{"Pick()"});
}

TEST_F(EventBindingTest, ChangingTheParameterCountRebuildsTheTargetAtTheNextUpdate) {
    EventBinding& binding = Bind("clicked", "receiver.Pick", 0);
    binding.CallbackParameters().push_back(Static("x"));
    StepFrames(1);
    // The first accessor stands for receiver and Next for Pick. With a limit of 0 the overload
    // without parameters is taken, even though an argument is already supplied.
    EXPECT_EQ(binding.TargetEndpoint()->Accessor()->Next->Method->parameters.size(), 0u);
    binding.TargetEndpoint()->ParameterCount()->SetValue(1);
    // Setting the count discards the accessor at once, but a new one is only built in the next
    // frame. Code that reads Accessor() in between has to expect null.
    EXPECT_EQ(binding.TargetEndpoint()->Accessor(), nullptr);
    StepFrames(1);
    panel->clicked->Invoke();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Pick(x)"});
}

TEST_F(EventBindingTest, ALoadedSceneBindingFiresIntoItsTarget) {
    // Built as the scene loader builds it: the endpoints replaced after construction.
    behaviour = object->Add<EventBindingBehaviour>();
    EventBinding& binding = *behaviour->EventBinding();
    // Called before the ends are set, so the values below are changes made after loading, which
    // the binding must still notice.
    binding.OnAfterLoad();
    binding.SourceEndpoint()->Object()->SetValue(object);
    binding.SourceEndpoint()->ComponentName()->SetValue("Panel");
    binding.SourceEndpoint()->Path()->SetValue("clicked");
    binding.TargetEndpoint()->Object()->SetValue(object);
    binding.TargetEndpoint()->ComponentName()->SetValue("Panel");
    // The parameter count is left at its default here, and the call expected below is the overload
    // without parameters.
    binding.TargetEndpoint()->Path()->SetValue("receiver.Pick");
    StepFrames(1);
    panel->clicked->Invoke();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Pick()"});
}

TEST(CommandTest, CanExecuteIsFreshAndExecuteIgnoresIt) {
    int runs = 0;
    bool allowed = false;
    Tether::DataBinding::Command plain("Plain", [&] { ++runs; });
    // Without a condition, a command can be executed.
    EXPECT_TRUE(plain.CanExecute());
    // The condition captures allowed by reference, so it sees the later change to true without a
    // new command.
    Tether::DataBinding::Command guarded(
        "Guarded", [&] { ++runs; }, [&] { return allowed; });
    EXPECT_FALSE(guarded.CanExecute());
    // Runs although the condition is false. The plain command was never executed, so this is the
    // single run counted below.
    guarded.Execute();
    EXPECT_EQ(runs, 1);
    allowed = true;
    EXPECT_TRUE(guarded.CanExecute());
    EXPECT_EQ(guarded.Label(), "Guarded");
}
