// Per-frame costs of Tether's polling bindings and of its observable collection, against
// hand-written loops doing the same work; how the idle cost per binding grows with the
// number of bindings, and the memory an idle binding holds.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/ScalingSizes.h"
#include "binding/controls/ObservableCollection.h"
#include "binding/databinding/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace {

constexpr int kCount = 10000;
// The scaling figure compares kLarge bindings with kSmall, a slice of kSlice per frame.
using namespace bench::scaling;

class BoundSource : public engine::Component {
    DROPSTEP_OBJECT(BoundSource)
public:
    int value = 0;
};

class BoundTarget : public engine::Component {
    DROPSTEP_OBJECT(BoundTarget)
public:
    int value = 0;
};

std::shared_ptr<Tether::DataBinding::BindingEndpoint> Endpoint(const engine::Ref<engine::SceneObject>& object,
                                                               const char* component) {
    // Settings as a loaded scene's endpoint holds them.
    return std::make_shared<Tether::DataBinding::BindingEndpoint>(object, component, "value");
}

// `count` objects, each with a source and a target component; the subject binds each pair
// with a one-step binding, the baseline reaches the same members through std::function.
struct Scene {
    explicit Scene(int count = kCount) : count(count) {
        engine::Log::SetConsoleEnabled(false);
        for (int i = 0; i < count; ++i) {
            const auto object = engine::SceneObject::Create("bound");
            sources.push_back(object->Add<BoundSource>().get());
            targets.push_back(object->Add<BoundTarget>().get());
        }
    }

    void Bind() {
        for (int i = 0; i < count; ++i) {
            auto binding = engine::MakeObject<Tether::DataBinding::Binding>();
            const auto object = sources[i]->OwnerRef();
            binding->SourceEndpoints().push_back(Endpoint(object, "BoundSource"));
            binding->TargetEndpoints().push_back(Endpoint(object, "BoundTarget"));
            binding->SetIsActive(true);
            binding->Update();
            bindings.push_back(std::move(binding));
        }
    }

    void UpdateBindings() {
        for (const auto& binding : bindings) binding->Update();
    }

    void ChangeSources() {
        for (BoundSource* source : sources) ++source->value;
    }

    // Updates the next kSlice bindings, going round all of them frame after frame.
    void UpdateSlice() {
        for (int i = 0; i < kSlice; ++i) bindings[next + i]->Update();
        next = (next + kSlice) % count;
    }

    int count;
    int next = 0;
    engine::Engine engine;
    std::vector<BoundSource*> sources;
    std::vector<BoundTarget*> targets;
    std::vector<std::shared_ptr<Tether::DataBinding::Binding>> bindings;
};

// The hand-written counterpart: a getter, a setter and the last value per binding.
struct HandLoop {
    explicit HandLoop(Scene& scene) : last(kCount, 0) {
        for (int i = 0; i < kCount; ++i) {
            BoundSource* source = scene.sources[i];
            BoundTarget* target = scene.targets[i];
            getters.emplace_back([source] { return source->value; });
            setters.emplace_back([target](int v) { target->value = v; });
        }
    }
    std::vector<std::function<int()>> getters;
    std::vector<std::function<void(int)>> setters;
    std::vector<int> last;
};

void BindingIdleSubject(benchmark::State& state) {
    Scene scene;
    scene.Bind();
    for (auto _ : state) scene.UpdateBindings();
}

void BindingIdleBaseline(benchmark::State& state) {
    Scene scene;
    HandLoop loop(scene);
    for (auto _ : state) {
        int changed = 0;
        for (int i = 0; i < kCount; ++i) changed += loop.getters[i]() != loop.last[i];
        benchmark::DoNotOptimize(changed);
    }
}

void BindingChangeSubject(benchmark::State& state) {
    Scene scene;
    scene.Bind();
    for (auto _ : state) {
        scene.ChangeSources();
        scene.UpdateBindings();
    }
}

void BindingChangeBaseline(benchmark::State& state) {
    Scene scene;
    HandLoop loop(scene);
    for (auto _ : state) {
        scene.ChangeSources();
        for (int i = 0; i < kCount; ++i) {
            const int v = loop.getters[i]();
            if (v == loop.last[i]) continue;
            loop.setters[i](v);
            loop.last[i] = v;
        }
        benchmark::ClobberMemory();
    }
}

void BindingIdleAllocations(benchmark::State& state) {
    Scene scene;
    scene.Bind();
    scene.UpdateBindings();
    const std::size_t before = bench::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        scene.UpdateBindings();
        ++frames;
    }
    state.counters["count"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

// Per binding, the same work: a slice of 1,000 idle bindings a frame, taken in turn from
// 100,000 (subject) or from 1,000 (baseline). Building 100,000 is slow, so the count of
// frames is fixed: 100 rounds of the large set.
void BindingIdleScaling(benchmark::State& state, int count) {
    Scene scene(count);
    scene.Bind();
    for (auto _ : state) scene.UpdateSlice();
}

void BindingIdleScalingSubject(benchmark::State& state) { BindingIdleScaling(state, kLarge); }
void BindingIdleScalingBaseline(benchmark::State& state) { BindingIdleScaling(state, kSmall); }

// The figure's floor: how far reading the bound members alone scales, the hand-written idle
// check (read the source's value, compare it with the last one) over the same scenes, slice
// by slice. A binding cannot scale better than the members it reads.
void HandIdleScaling(benchmark::State& state, int count) {
    Scene scene(count);
    scene.Bind();
    std::vector<int> last(static_cast<std::size_t>(count), 0);
    int next = 0;
    for (auto _ : state) {
        int changed = 0;
        for (int i = 0; i < kSlice; ++i) changed += scene.sources[next + i]->value != last[next + i];
        benchmark::DoNotOptimize(changed);
        next = (next + kSlice) % count;
    }
}

void HandIdleScalingSubject(benchmark::State& state) { HandIdleScaling(state, kLarge); }
void HandIdleScalingBaseline(benchmark::State& state) { HandIdleScaling(state, kSmall); }

// What the bindings of the idle scene hold, per binding: the bytes allocated while binding
// and still held after the first updates.
void BindingBytes(benchmark::State& state) {
    Scene scene;
    std::ptrdiff_t held = 0;
    {
        const bench::ByteCount bytes;
        scene.Bind();
        scene.UpdateBindings();
        held = bytes.Held();
    }
    for (auto _ : state) scene.UpdateBindings();
    state.counters["count"] = static_cast<double>(held) / kCount;
}

struct InsertCounter {
    int calls = 0;
    void OnCollectionChanged(engine::Object*, const Tether::Controls::NotifyCollectionChangedEventArgs&) { ++calls; }
};

void CollectionInsertSubject(benchmark::State& state) {
    InsertCounter counter;
    for (auto _ : state) {
        Tether::Controls::ObservableCollection<int> collection;
        collection.CollectionChanged.Add(&counter, &InsertCounter::OnCollectionChanged);
        for (int i = 0; i < kCount; ++i) collection.Add(i);
        benchmark::DoNotOptimize(counter.calls);
    }
}

void CollectionInsertBaseline(benchmark::State& state) {
    int calls = 0;
    const std::function<void(int)> callback = [&calls](int) { ++calls; };
    for (auto _ : state) {
        std::vector<int> items;
        for (int i = 0; i < kCount; ++i) {
            items.push_back(i);
            callback(static_cast<int>(items.size()) - 1);
        }
        benchmark::DoNotOptimize(items.data());
        benchmark::DoNotOptimize(calls);
    }
}

}  // namespace

DROPSTEP_REFLECT_CLASS(BoundSource, "Bench.BoundSource", engine::Component) {
    type.Field<&BoundSource::value>("value");
}
DROPSTEP_REFLECT_CLASS(BoundTarget, "Bench.BoundTarget", engine::Component) {
    type.Field<&BoundTarget::value>("value");
}

BENCHMARK(BindingIdleSubject)->Name("binding_idle/subject");
BENCHMARK(BindingIdleBaseline)->Name("binding_idle/baseline");
BENCHMARK(BindingChangeSubject)->Name("binding_change/subject");
BENCHMARK(BindingChangeBaseline)->Name("binding_change/baseline");
BENCHMARK(CollectionInsertSubject)->Name("collection_insert/subject");
BENCHMARK(CollectionInsertBaseline)->Name("collection_insert/baseline");
BENCHMARK(BindingIdleAllocations)->Name("binding_idle_allocs/subject");
BENCHMARK(BindingIdleScalingSubject)->Name("binding_idle_scaling/subject")->Iterations(100 * kLarge / kSlice);
BENCHMARK(BindingIdleScalingBaseline)->Name("binding_idle_scaling/baseline")->Iterations(100 * kLarge / kSlice);
BENCHMARK(HandIdleScalingSubject)->Name("binding_idle_scaling/floor_subject")->Iterations(100 * kLarge / kSlice);
BENCHMARK(HandIdleScalingBaseline)->Name("binding_idle_scaling/floor_baseline")->Iterations(100 * kLarge / kSlice);
BENCHMARK(BindingBytes)->Name("binding_bytes/subject")->Iterations(10);
