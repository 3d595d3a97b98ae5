// The demo view models, and the shipped demo scenes played headless through their bindings.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "binding/controls/ContentControl.h"
#include "binding/controls/ListBoxItemPresenter.h"
#include "binding/controls/ToolTip.h"
#include "binding/databinding/BindingContext.h"
#include "binding/demo/ButtonApp.h"
#include "binding/demo/Demo8App.h"
#include "binding/demo/TemplateApp.h"
#include "binding/diagnostics/SceneCheck.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "styles/ResourceBindingCheck.h"
#include "tests/support/EngineFixture.h"

using Tether::DynamicValue;

namespace {

std::shared_ptr<Demo8DateItem> Entry(const std::string& name) {
    auto item = std::make_shared<Demo8DateItem>();
    item->SetName(name);
    return item;
}

// Keeps the order of the items, so a comparison with a literal list checks the sorting as well as
// the content.
std::vector<std::string> Names(const Demo8ViewModel::Items& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->Name());
    return names;
}

class DemoSceneTest : public testing_support::EngineTest {
protected:
    // Runs three frames after opening, so that the tests start from a scene whose bindings have
    // already filled the UI.
    void Open(const std::string& scene) {
        engine->Scenes().Open(scene);
        StepFrames(3);
    }
    // The first active object of that name in the active scene.
    engine::SceneObject* Object(const std::string& name) const {
        // Stays null when no active object has the name, which one test uses to check that a view
        // has gone. Other callers dereference the result directly and so rely on the object being
        // there.
        engine::SceneObject* found = nullptr;
        for (const auto& root : engine->Scenes().ActiveScene().Roots())
            root->VisitSubtree(engine::IncludeInactive::No, [&](const engine::SceneObject& o) {
                // The visitor hands out const objects, but the tests click and change what they
                // find, hence the cast.
                if (o.Name() == name) found = const_cast<engine::SceneObject*>(&o);
                return found ? engine::IterationDecision::Break : engine::IterationDecision::Continue;
            });
        return found;
    }
    std::string TextOf(const std::string& name) const { return Object(name)->Find<engine::Text>()->GetText(); }
    // Steps one frame after the click, so that a text bound to the changed value can be read
    // straight away. Tests whose change needs longer step further frames themselves.
    void Click(engine::SceneObject& button) {
        button.Find<engine::Button>()->Click();
        StepFrames(1);
    }
    // The active children of an object, in order.
    static std::vector<engine::SceneObject*> Children(const engine::SceneObject& parent) {
        // Inactive children are left out, so the sizes and indices in the tests count visible
        // entries only. The pointers own nothing: fetch the list again after an action that adds
        // or removes children.
        std::vector<engine::SceneObject*> children;
        for (const auto& child : parent.Children())
            if (child->IsActive()) children.push_back(child.get());
        return children;
    }
};

}  // namespace

TEST_F(DemoSceneTest, ThreeClicksCountFromZero) {
    Open("ButtonDemo");
    // The number shown is the count before the click, so the first click gives 0 and the third
    // gives 2.
    for (const char* expected : {"Button Clicked: 0", "Button Clicked: 1", "Button Clicked: 2"}) {
        Click(*Object("CountButton"));
        EXPECT_EQ(TextOf("Result"), expected);
    }
}

TEST_F(DemoSceneTest, WithThePointerAClickCountsAndAHoverOpensTheButtonsTooltip) {
    Open("ButtonDemo");
    const engine::Rect rect = Object("CountButton")->Find<engine::LayoutRect>()->ScreenRect();
    // Takes the middle of the button's screen rectangle: with x 100 and width 40, the pointer goes
    // to x 120.
    const engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // Press and release are queued in separate frames, so the input handling sees the button held
    // down for a frame before it is let go.
    engine->Input().QueuePrimaryPress(centre);
    StepFrames(1);
    engine->Input().QueuePrimaryRelease();
    StepFrames(1);
    EXPECT_EQ(TextOf("Result"), "Button Clicked: 0");
    // Ten steps of 0.02 add up to 0.2 of resting time.
    StepFrames(10, 0.02);  // the pointer rests on the button past the tooltip's delay
    const auto controller = Object("ToolTips")->Find<Tether::Controls::ToolTipController>();
    ASSERT_TRUE(controller->CurrentVisual());
    EXPECT_EQ(controller->CurrentVisual()->FindChild("Text")->Find<engine::Text>()->GetText(), "Counts in ButtonApp");
}

TEST_F(DemoSceneTest, TheViewModelsOverloadsAreChosenByTheBindingsParameterCounts) {
    Open("ButtonDemo");
    // The three buttons lead to differently shaped calls: no argument, the name alone, then the
    // view model together with the name. The result text tells which overload ran and what it was
    // given.
    Click(*Object("PlainButton"));
    EXPECT_EQ(TextOf("Result"), "ButtonAppViewModel - Button Clicked");
    Click(*Object("NamedButton"));
    EXPECT_EQ(TextOf("Result"), "ButtonAppViewModel - Button Clicked with name: Ada");
    Click(*Object("ViewModelButton"));
    EXPECT_EQ(TextOf("Result"),
              "ButtonAppViewModel - Button Clicked with ViewModel and Name: TetherDemo.ButtonAppViewModel, Ada");
}

TEST_F(DemoSceneTest, TheSliderAndTheTextFollowTheViewModelsValue) {
    Open("ValueDemo");
    Object("Slider")->Find<engine::Slider>()->SetValue(0.25f);
    // The text gets the slider's value by way of the view model rather than from the slider, so
    // the bindings are given two frames.
    StepFrames(2);
    EXPECT_EQ(TextOf("Value"), "0.25");
}

TEST_F(DemoSceneTest, TheListBoxShowsTheFortyFiveLinesAndSelectsOneAtATime) {
    Open("ListBoxDemo");
    const auto containers = Children(*Object("ContentPanel"));
    ASSERT_EQ(containers.size(), 45u);
    EXPECT_EQ(containers[1]->Children().front()->Find<engine::Text>()->GetText(), "Databound items are presented...");
    // The last of the 45 containers has index 44 but its text carries the number 39, so the number
    // in a text is not the container's index.
    EXPECT_EQ(containers[44]->Children().front()->Find<engine::Text>()->GetText(), "List Box Item -- 39 --");
    // Calls the click handler directly, without pointer input. No frame runs before the checks, so
    // the second click must deselect entry 3 and recolour entry 5 at once.
    containers[3]->Find<Tether::Controls::ListBoxItemPresenter>()->OnPointerClick({});
    containers[5]->Find<Tether::Controls::ListBoxItemPresenter>()->OnPointerClick({});
    EXPECT_FALSE(containers[3]->Find<Tether::Controls::ListBoxItemPresenter>()->IsSelected());
    EXPECT_EQ(containers[5]->Find<engine::Image>()->GetColor(), (engine::Color{0.6f, 0.75f, 1, 1}));
}

TEST_F(DemoSceneTest, ThePeopleAreShownThroughTheirTemplate) {
    Open("PeopleDemo");
    const auto rows = Children(*Object("People"));
    // Asserted before indexing, since the checks below reach up to row 4.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4]->FindChild("Age")->Find<engine::Text>()->GetText(), "99");
    EXPECT_EQ(rows[0]->FindChild("LastName")->Find<engine::Text>()->GetText(), "Holt");
}

TEST_F(DemoSceneTest, TheCommandsSwitchTheContentAndViewCIsDisabled) {
    Open("TemplateDemo");
    const auto buttons = Children(*Object("Commands"));
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[2]->FindChild("Label")->Find<engine::Text>()->GetText(), "View C");
    // View C starts disabled, and the button has to show this through its own interactable state.
    EXPECT_FALSE(buttons[2]->Find<engine::Button>()->Interactable());
    Click(*buttons[0]);
    // Together with the frame inside Click this makes three frames for the content to be
    // exchanged, as many as follow the direct Execute below.
    StepFrames(2);
    EXPECT_EQ(TextOf("Name"), "Ada of view A");
    const auto app = Object("App")->Find<TetherDemo::TemplateApp>();
    app->Commands()[2]->Execute();  // runs although it cannot execute
    StepFrames(3);
    // The view shown is found under its template's name with " copy" added, so renaming the
    // template object in the scene would break this lookup.
    EXPECT_EQ(Object("ViewModelCView copy")->FindChild("Count")->Find<engine::Text>()->GetText(), "10");
    // Object sees active objects only, so this holds whether the view of A was destroyed or merely
    // deactivated.
    EXPECT_FALSE(Object("ViewModelAView copy"));
}

TEST_F(DemoSceneTest, TheSortedListAddsFromTheInputsAndRemovesWithEachEntrysButton) {
    Open("SortedListDemo");
    // Reads the rows anew at each call, because adding and removing entries changes the children
    // of Entries and an earlier list of pointers could be out of date.
    const auto rowNames = [&] {
        std::vector<std::string> names;
        for (const auto* row : Children(*Object("Entries")))
            names.push_back(row->FindChild("Name")->Find<engine::Text>()->GetText());
        return names;
    };
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Fenna", "Rowan"}));
    Object("NameInput")->Find<engine::InputField>()->SetText("Milo");
    StepFrames(2);  // the text reaches the entry, and the entry's change is committed back
    Click(*Object("Add"));
    // Milo is added last but stands between Fenna and Rowan, which shows that the insertion keeps
    // the order by name.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Fenna", "Milo", "Rowan"}));
    // Adding also has to empty the input, so that the next entry starts without the old name.
    EXPECT_EQ(Object("NameInput")->Find<engine::InputField>()->GetText(), "");
    // Row 0 is Fenna at this point, so Milo and Rowan remain.
    Click(*Children(*Object("Entries"))[0]->FindChild("Remove"));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Milo", "Rowan"}));
}

TEST_F(DemoSceneTest, TheStyleDictionaryColoursThePanel) {
    Open("StyleDemo");
    EXPECT_EQ(Object("Panel")->Find<engine::Image>()->GetColor(), (engine::Color{0.99f, 0.95f, 0.85f, 1}));
    EXPECT_EQ(Object("Heading")->Find<engine::Text>()->FontSize(), 44);
    Click(*Object("NextPalette"));
    // The changed colour shows that the panel follows the dictionary after the palette switch, and
    // did not just take its colour on opening.
    EXPECT_EQ(Object("Panel")->Find<engine::Image>()->GetColor(), (engine::Color{0.85f, 0.93f, 0.99f, 1}));
}

TEST(Demo8Test, EntriesStaySortedByNameAndEachRemovesItself) {
    Demo8ViewModel model;
    // The names are added out of order on purpose: C, then A before it, then B between the two.
    for (const char* name : {"C", "A", "B"}) model.AddNew(Entry(name));
    EXPECT_EQ(Names(*model.DataItems()), (std::vector<std::string>{"A", "B", "C"}));
    (*model.DataItems())[1]->Remove()->Execute();
    EXPECT_EQ(Names(*model.DataItems()), (std::vector<std::string>{"A", "C"}));
    model.AddNew(Entry("A"));  // after the existing equal name
    // The list is now A, A, C. A further A belongs behind both equal names and before C, so the
    // index is 2. Only the position is asked for here, and nothing is added.
    EXPECT_EQ(model.GetInsetIndex(Entry("A")), 2);
}

TEST_F(DemoSceneTest, ViewCCannotExecuteWhileDisabledUntilItIsEnabled) {
    Open("TemplateDemo");
    const auto app = Object("App")->Find<TetherDemo::TemplateApp>();
    EXPECT_FALSE(app->Commands()[2]->CanExecute());
    app->SetViewCEnabled(true);
    // The command answers with the new state at once, whereas the button needs the frame stepped
    // below before it follows.
    EXPECT_TRUE(app->Commands()[2]->CanExecute());
    StepFrames(1);
    EXPECT_TRUE(Children(*Object("Commands"))[2]->Find<engine::Button>()->Interactable());
}

// Every shipped demo scene passes the binding check; a broken copy fails, naming the binding.
class SceneCheckTest : public testing_support::EngineTest {
protected:
    // Passes on the status of CheckScene and replaces the content of report with what the check
    // printed, so a failed expectation can show the whole text.
    int Check(const std::string& scene, std::string& report) {
        std::ostringstream out;
        const int status = Tether::Diagnostics::CheckScene(*engine, {scene, 5, {&Hueset::CheckResourceBinding}}, out);
        report = out.str();
        return status;
    }
};

TEST_F(SceneCheckTest, ABrokenBindingIsNamedWithItsObjectComponentAndPath) {
    // The altered copy goes to the build's own directory, so the shipped scene is left untouched.
    const std::string broken = std::string(DROPSTEP_TEST_BINARY_DIR) + "/Broken.scene.json";
    {
        std::ifstream in(std::string(DROPSTEP_ASSETS_DIR) + "/scenes/ButtonDemo.scene.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const auto at = content.find("ViewModel.Result");
        // Stops the test if the scene no longer has this path, since replace would throw on a
        // position of npos.
        ASSERT_NE(at, std::string::npos);
        // Both spellings are 16 characters long and only the first occurrence is changed, so the
        // rest of the scene stays as it was.
        content.replace(at, 16, "ViewModel.Resutl");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the check opens it.
        std::ofstream(broken) << content;
    }
    std::string report;
    EXPECT_EQ(Check(broken, report), 1);
    // The expected line names in turn the object path, the component type, the end and its index,
    // the authored path, and the step that failed with the type it was looked up on.
    EXPECT_NE(report.find("FAILED Canvas/Result [Tether.DataBinding.BindingBehaviour] source 0 'ViewModel.Resutl': "
                          "no member 'Resutl' on 'TetherDemo.ButtonAppViewModel'"),
              std::string::npos)
        << report;
}
