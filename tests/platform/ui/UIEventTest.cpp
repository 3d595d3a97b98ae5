/*
 * Checks how UI events run calls that are authored as data, a target with a method name and an
 * argument, next to listeners added from code. The fixture's Call helper aims such a call at one
 * Receiver, whose list shows what arrived; Listener does the same for the code side. An authored
 * call is resolved by reflection when the event is invoked, so a wrong name or argument shows up
 * as a logged error and not as an exception. The later tests reach the events through buttons and
 * input fields.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "tests/platform/ui/Receiver.h"
#include "tests/support/EngineFixture.h"

using engine::LogLevel;
using engine::Ref;
using engine::UICall;
using engine::UICallArgument;
using ui_tests::Receiver;

namespace {

class UIEventTest : public testing_support::EngineTest {
protected:
    // Only the kind of argument is set here; for a fixed argument the test fills in the matching
    // field, such as intArgument for Int.
    UICall Call(const std::string& method, UICallArgument argument = UICallArgument::None) {
        UICall call;
        call.target = Ref<engine::EngineObject>(receiver);
        call.method = method;
        call.argument = argument;
        return call;
    }
    // GoogleTest builds a new fixture for each test, so the receiver starts with an empty list.
    Ref<Receiver> receiver = MakeObject("manager")->Add<Receiver>();
};

// Listens to events from code.
struct Listener {
    std::vector<std::string> heard;
    void Clicked() { heard.push_back("clicked"); }
    void Number(int value) { heard.push_back("number " + std::to_string(value)); }
    void Typed(const std::string& text) { heard.push_back("typed " + text); }
};

TEST_F(UIEventTest, AButtonClickRunsTheAuthoredCallsThenTheListeners) {
    auto button = MakeObject("start")->Add<engine::Button>();
    button->onClick->AddCall(Call("Ping"));
    Listener listener;
    button->onClick->AddListener(&listener, &Listener::Clicked);
    // This listener notes how many authored calls have arrived by the time it runs. A count of 1
    // proves that Ping came before the listeners.
    button->onClick->AddListener(engine::HandlerKey::Token(&listener, "order"), [&] {
        listener.heard.push_back("calls so far " + std::to_string(receiver->calls.size()));
    });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping"});
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"clicked", "calls so far 1"}));
    // Removal needs the same object and method as the adding; the listener under the token key
    // stays, which leaves one.
    button->onClick->RemoveListener(&listener, &Listener::Clicked);
    EXPECT_EQ(button->onClick->ListenerCount(), 1u);
}

TEST_F(UIEventTest, AFailingAuthoredCallIsLoggedAndTheOthersStillRun) {
    engine::UIEvent event;
    event.AddCall(Call("Fail"));
    event.AddCall(Call("Missing"));
    // The copy keeps its method name but loses its target, so the error can name the method and
    // not the object.
    UICall gone = Call("Ping");
    gone.target = nullptr;
    event.AddCall(gone);
    event.AddCall(Call("TakeInt"));  // needs an argument the call does not give
    // Ping is added last so that its arrival shows that none of the four failures before it ended
    // the run.
    event.AddCall(Call("Ping"));
    event.Invoke();
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping"});
    const auto errors = log->Texts(LogLevel::Error);
    // The checks below index the list, so the test must stop here if the count is wrong. The
    // errors stand in the order of the calls.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("UI event call Fail on manager (Tests.Receiver) failed: "), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("broken on purpose"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1],
              "UI event call Missing on manager (Tests.Receiver) failed: no method Missing without parameters on "
              "Tests.Receiver");
    EXPECT_EQ(errors[2], "UI event call Ping on a missing object failed: the target is missing");
    // TakeInt exists, but the lookup also goes by the number of arguments, so this fails just like
    // an unknown name.
    EXPECT_EQ(errors[3],
              "UI event call TakeInt on manager (Tests.Receiver) failed: no method TakeInt without parameters on "
              "Tests.Receiver");
}

TEST_F(UIEventTest, AuthoredCallsPassTheirFixedArgumentConvertedToTheParameter) {
    engine::UIEvent event;
    UICall number = Call("TakeInt", UICallArgument::Int);
    number.intArgument = 7;
    UICall asFloat = Call("TakeFloat", UICallArgument::Int);  // an int converts to the float parameter
    asFloat.intArgument = 2;
    UICall text = Call("TakeText", UICallArgument::String);
    text.stringArgument = "hi";
    UICall flag = Call("TakeFlag", UICallArgument::Bool);
    flag.boolArgument = true;
    UICall object = Call("TakeObject", UICallArgument::Object);
    // The receiver is a component while the parameter wants a scene object, so its owner is
    // passed, and that is named "manager".
    object.objectArgument = Ref<engine::EngineObject>(receiver->OwnerRef());
    // The object argument stays unset and reaches the method as null. Unlike a missing target,
    // that is not an error.
    UICall noObject = Call("TakeObject", UICallArgument::Object);
    for (const UICall& c : {number, asFloat, text, flag, object, noObject}) event.AddCall(c);
    event.Invoke();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"TakeInt 7", "TakeFloat 2.000000", "TakeText hi",
                                                         "TakeFlag true", "TakeObject manager", "TakeObject none"}));
    EXPECT_TRUE(log->Texts(LogLevel::Error).empty());
}

TEST_F(UIEventTest, PayloadEventsHandTheirValueToCallsAndListeners) {
    engine::UIEventInt event;
    event.AddCall(Call("TakeInt", UICallArgument::Payload));
    event.AddCall(Call("TakeText", UICallArgument::Payload));  // an int converts to text
    // A fixed argument wins over the event's value: this call gets 1 although the event is raised
    // with 42.
    UICall fixed = Call("TakeInt", UICallArgument::Int);
    fixed.intArgument = 1;
    event.AddCall(fixed);
    Listener listener;
    event.AddListener(&listener, &Listener::Number);
    event.Invoke(42);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"TakeInt 42", "TakeText 42", "TakeInt 1"}));
    EXPECT_EQ(listener.heard, std::vector<std::string>{"number 42"});

    engine::UIEvent bare;
    // An event without a value cannot serve a call that asks for one; the call is dropped with an
    // error instead of running with a default.
    bare.AddCall(Call("TakeInt", UICallArgument::Payload));
    bare.Invoke();
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "UI event call TakeInt on manager (Tests.Receiver) failed: the event carries no value to pass"));
}

TEST_F(UIEventTest, EventsAreReachableByReflection) {
    auto button = MakeObject("retry")->Add<engine::Button>();
    const auto* field = button->GetType().FindField("onClick");
    ASSERT_NE(field, nullptr);
    auto* event = dynamic_cast<engine::UIEvent*>(field->Get(static_cast<engine::Object*>(button.get())).AsObject());
    // Reflection must hand out the button's own event, not a copy, or calls added through it would
    // never run on a click.
    ASSERT_EQ(event, button->onClick.get());
    // The 0 asks for the Invoke without parameters.
    const auto* invoke = event->GetType().FindMethod("Invoke", 0);
    ASSERT_NE(invoke, nullptr);
    event->AddCall(Call("Ping"));
    EXPECT_TRUE(invoke->Invoke(static_cast<engine::Object*>(event), {}).Ok());
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping"});
    // The list of calls is declared on the common base type, so it is looked up there and not on
    // the event's own type.
    const auto* calls = engine::reflect::TypeRegistry::Find("Dropstep.UI.UIEventBase")->FindField("m_Calls");
    ASSERT_NE(calls, nullptr);
    EXPECT_TRUE(calls->IsPersisted());
}

TEST_F(UIEventTest, AButtonThatIsNotInteractableDoesNotClick) {
    auto panel = MakeObject("panel");
    auto button = MakeObject("next", panel)->Add<engine::Button>();
    button->onClick->AddCall(Call("Ping"));
    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    // The button's own flag is on again, so from here the refusal can only come from the group on
    // its parent.
    auto group = panel->Add<engine::CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    group->SetEnabled(false);  // a disabled group has no say
    EXPECT_TRUE(button->Click());
    // Deactivating the parent is enough to stop the click, although the button itself was not
    // touched.
    panel->Deactivate();
    EXPECT_FALSE(button->Click());
    // Five clicks were tried and one was accepted, so the refused ones ran no authored calls.
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping"});
}

TEST_F(UIEventTest, AnInputFieldRaisesItsTextWhenItChangesAndWhenTheEditEnds) {
    auto field = MakeObject("name")->Add<engine::InputField>();
    Listener listener;
    field->onValueChanged->AddListener(&listener, &Listener::Typed);
    field->onEndEdit->AddCall(Call("TakeText", UICallArgument::Payload));
    field->SetText("Ann");
    field->SetText("Ann");  // unchanged: not raised
    field->Append("a\nb");  // one line only
    // The text changes without onValueChanged being raised, yet EndEdit below still hands out this
    // newest text.
    field->SetTextWithoutNotify("quiet");
    field->EndEdit();
    // The line break is dropped from the appended text, so "Ann" and "a\nb" give "Annab".
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"typed Ann", "typed Annab"}));
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"TakeText quiet"});
}

TEST_F(UIEventTest, AnInputFieldCutsItsTextToTheLimitOnACharacterBoundary) {
    auto field = MakeObject("name")->Add<engine::InputField>();
    field->SetText("h\xC3\xA9llo");  // "héllo": the é takes two bytes
    // The limit counts bytes and applies at once to the text already there. Two bytes would split
    // the é, so all of it goes and only "h" is left.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "h");
    field->SetCharacterLimit(3);
    // The text has to be set again because the earlier cut was final; h and é now fill the three
    // bytes exactly.
    field->SetText("h\xC3\xA9llo");
    EXPECT_EQ(field->GetText(), "h\xC3\xA9");
    // A negative limit is stored as 0.
    field->SetCharacterLimit(-4);
    EXPECT_EQ(field->CharacterLimit(), 0);
}

}  // namespace
