// Tether's controls against hand-written code doing the same work: filling an items control
// from an observable collection, an idle frame of bindings under an inherited data context,
// and a frame of a 10,000-item list box after a scroll.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "binding/controls/ItemsControl.h"
#include "binding/controls/ListBoxControl.h"
#include "binding/controls/ObservableCollection.h"
#include "binding/controls/TextItemPresenter.h"
#include "binding/databinding/BindingBehaviour.h"
#include "binding/databinding/BindingContext.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

using Tether::DynamicValue;
using Tether::DataBinding::BindingContext;
using Tether::DataBinding::BindingEndpoint;
using Strings = Tether::Controls::ObservableCollection<std::string>;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kInserted = 1000;
constexpr int kBindings = 1000;
constexpr int kListItems = 10000;

class ControlsModel : public engine::Object {
    DROPSTEP_OBJECT(ControlsModel)
public:
    std::string title = "title";
};

// Holds the three sources that paths reach by name: items is observable, lines is a plain vector
// filled before a control is attached, and model is the shared object behind both title paths.
class ControlsData : public engine::Component {
    DROPSTEP_OBJECT(ControlsData)
public:
    std::shared_ptr<Strings> items = std::make_shared<Strings>();
    std::vector<std::string> lines;
    std::shared_ptr<ControlsModel> model = std::make_shared<ControlsModel>();
};

// Fills in the three parts of an address without calling Refresh; ContextInheritBaseline refreshes
// and commits its endpoints itself, while the subject hands them to bindings.
std::shared_ptr<BindingEndpoint> Endpoint(const engine::Ref<engine::SceneObject>& object, const char* component,
                                          const char* path) {
    auto endpoint = std::make_shared<BindingEndpoint>();
    endpoint->Object()->SetValue(object);
    endpoint->ComponentName()->SetValue(component);
    endpoint->Path()->SetValue(path);
    return endpoint;
}

// An engine with a data component and a small item template (a context and a text) kept under
// an inactive holder.
struct ControlsScene {
    // An items control (or list box) on the control object, its items the data's member.
    template <class Control> engine::Ref<Control> AddControl(const char* itemsPath) {
        // The control takes the scene's row as its template and finds its items through an
        // endpoint, so itemsPath must be a name registered for ControlsData, such as items or
        // lines.
        const auto items = control->Add<Control>();
        items->ItemTemplate()->SetValue(row);
        items->ItemsSourceEndpoint()->Object()->SetValue(dataObject);
        items->ItemsSourceEndpoint()->ComponentName()->SetValue("ControlsData");
        items->ItemsSourceEndpoint()->Path()->SetValue(itemsPath);
        return items;
    }

    // Runs after the members below are built, so holder and row already exist. The holder is
    // deactivated before row gets its components, so they are added under an inactive parent and
    // the template does not act as a live row.
    ControlsScene() {
        engine::Log::SetConsoleEnabled(false);
        holder->Deactivate();
        row->Add<BindingContext>();
        row->Add<engine::Text>();
    }

    // Declared first because members are built in order and destroyed in reverse: the engine
    // exists before the first SceneObject is created and outlives the references below.
    engine::Engine engine;
    engine::Ref<engine::SceneObject> dataObject = engine::SceneObject::Create("Data");
    engine::Ref<ControlsData> data = dataObject->Add<ControlsData>();
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("Templates");
    engine::Ref<engine::SceneObject> row = engine::SceneObject::Create("Row", holder);
    engine::Ref<engine::SceneObject> control = engine::SceneObject::Create("Control");
};

void ItemsInsertSubject(benchmark::State& state) {
    ControlsScene scene;
    scene.AddControl<Tether::Controls::ItemsControl>("items");
    scene.engine.Step(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < kInserted; ++i) scene.data->items->Add("item");
        // Clear and the frame after it run with the clock stopped, so each iteration adds its 1000
        // items to an empty collection. The timed part is the Add calls alone, with no frame in
        // it.
        state.PauseTiming();
        scene.data->items->Clear();
        scene.engine.Step(kFrame);
        state.ResumeTiming();
    }
}

void ItemsInsertBaseline(benchmark::State& state) {
    ControlsScene scene;
    scene.engine.Step(kFrame);
    // Built once outside the loop, so the baseline does not pay for making the value on each
    // insert.
    const DynamicValue item(std::string("item"));
    for (auto _ : state) {
        for (int i = 0; i < kInserted; ++i) {
            const auto child = engine::Instantiate(scene.row, scene.control);
            child->Activate();
            child->Find<BindingContext>()->SetValue(item);
        }
        state.PauseTiming();
        // The children are copied into a separate vector first, because removing them while
        // walking the object's own list could upset the iteration.
        for (const auto& child : std::vector(scene.control->Children())) engine::Remove(*child);
        scene.engine.Step(kFrame);
        state.ResumeTiming();
    }
}

// Bindings reading "Value.title" of a context that inherits its value from three levels up,
// against endpoints reading the same model directly ("model.title"), both two steps.
void ContextInheritSubject(benchmark::State& state) {
    ControlsScene scene;
    const auto top = engine::SceneObject::Create("Top");
    top->Add<BindingContext>()->SetValue(DynamicValue(scene.data->model));
    const auto middle = engine::SceneObject::Create("Middle", top);
    // This context and the bottom one get no value of their own, so the bound texts receive the
    // title only if the lookup climbs to the top context.
    middle->Add<BindingContext>();
    const auto bottom = engine::SceneObject::Create("Bottom", middle);
    bottom->Add<BindingContext>();
    for (int i = 0; i < kBindings; ++i) {
        const auto object = engine::SceneObject::Create("Bound", bottom);
        const auto text = object->Add<engine::Text>();
        auto& binding = *object->Add<Tether::DataBinding::BindingBehaviour>()->Binding();
        binding.SourceEndpoints().push_back(Endpoint(bottom, "BindingContext", "Value.title"));
        binding.TargetEndpoints().push_back(Endpoint(object, "Text", "text"));
    }
    // These frames let the bindings settle. Nothing changes the title afterwards, so the timed
    // frames measure idle bindings.
    for (int i = 0; i < 4; ++i) scene.engine.Step(kFrame);
    for (auto _ : state) scene.engine.Step(kFrame);
}

void ContextInheritBaseline(benchmark::State& state) {
    ControlsScene scene;
    std::vector<std::shared_ptr<BindingEndpoint>> endpoints;
    for (int i = 0; i < kBindings; ++i) endpoints.push_back(Endpoint(scene.dataObject, "ControlsData", "model.title"));
    // Each endpoint is refreshed and committed once up front, so the timed Refresh calls meet an
    // unchanged title.
    for (const auto& endpoint : endpoints) {
        endpoint->Refresh();
        endpoint->Commit();
    }
    for (auto _ : state) {
        int changed = 0;
        for (const auto& endpoint : endpoints) changed += endpoint->Refresh();
        benchmark::DoNotOptimize(changed);
    }
}

// A list box of text lines under a scroll view with a vertical scroll bar.
struct ListScene : ControlsScene {
    // The base constructor has already run, so row has its context and text and gains only the
    // presenter here.
    ListScene() {
        row->Add<Tether::Controls::TextItemPresenter>();
        for (int i = 0; i < kListItems; ++i) data->lines.push_back("Line " + std::to_string(i));
        bar = engine::SceneObject::Create("Bar", control)->Add<engine::ScrollBar>();
        control->Add<engine::ScrollView>()->SetVerticalBar(bar);
        panel = engine::SceneObject::Create("ContentPanel", control);
        panel->Add<engine::LayoutRect>();
    }
    engine::Ref<engine::ScrollBar> bar;
    engine::Ref<engine::SceneObject> panel;
};

void ListBoxScrollSubject(benchmark::State& state) {
    ListScene scene;
    scene.AddControl<Tether::Controls::ListBoxControl>("lines");
    for (int i = 0; i < 3; ++i) scene.engine.Step(kFrame);
    float position = 0;
    for (auto _ : state) {
        // Flips between two distant positions so that every timed frame has a scroll to handle:
        // position starts at 0, which is not above 0.5, so the bar goes to 0.9, then 0.1, then 0.9
        // again.
        scene.bar->SetValue(position = position > 0.5f ? 0.1f : 0.9f);
        scene.engine.Step(kFrame);
    }
}

void ListBoxScrollBaseline(benchmark::State& state) {
    ListScene scene;
    // Every line gets its own live row before timing starts, so a timed frame carries all 10,000
    // rows and this loop's instantiation cost is left out.
    for (const std::string& line : scene.data->lines) {
        const auto child = engine::Instantiate(scene.row, scene.panel);
        child->Activate();
        child->Find<Tether::Controls::TextItemPresenter>()->SetData(DynamicValue(line));
    }
    for (int i = 0; i < 3; ++i) scene.engine.Step(kFrame);
    float position = 0;
    for (auto _ : state) {
        scene.bar->SetValue(position = position > 0.5f ? 0.1f : 0.9f);
        scene.engine.Step(kFrame);
    }
}

}  // namespace

DROPSTEP_REFLECT_CLASS(ControlsModel, "Bench.ControlsModel", engine::Object) {
    type.Field<&ControlsModel::title>("title");
}
DROPSTEP_REFLECT_CLASS(ControlsData, "Bench.ControlsData", engine::Component) {
    // These strings are what the endpoint paths name; renaming one means changing the paths passed
    // to AddControl and Endpoint as well.
    type.Field<&ControlsData::items>("items").Field<&ControlsData::lines>("lines").Field<&ControlsData::model>("model");
}

BENCHMARK(ItemsInsertSubject)->Name("items_insert/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(ItemsInsertBaseline)->Name("items_insert/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(ContextInheritSubject)->Name("context_inherit/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(ContextInheritBaseline)->Name("context_inherit/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(ListBoxScrollSubject)->Name("listbox_scroll/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(ListBoxScrollBaseline)->Name("listbox_scroll/baseline")->Unit(benchmark::kMicrosecond);
