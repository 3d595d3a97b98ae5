// Per-frame costs of the engine core against hand-written loops doing the same work.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

// The hand-written counterpart of a component: an object with a virtual every-frame call.
// It lives outside the anonymous namespace so the compiler cannot prove it has no
// subclasses and turn the calls into direct ones.
struct PlainUpdatable {
    virtual ~PlainUpdatable() = default;
    virtual void OnFrame() = 0;
};
struct PlainCounter : PlainUpdatable {
    void OnFrame() override { ++ticks; }
    int ticks = 0;
};

namespace {

constexpr int kCount = 10000;

class Counter : public engine::Component {
    DROPSTEP_OBJECT(Counter)
public:
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

// A whole engine frame with only the every-frame calls of 10,000 components to make.
void LifecycleDispatchSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    auto holder = engine::SceneObject::Create("holder");
    for (int i = 0; i < kCount; ++i) holder->Add<Counter>();
    engine.Step(0.001);
    for (auto _ : state) engine.Step(0.001);
}

void LifecycleDispatchBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainUpdatable>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state) {
        for (auto& o : objects) o->OnFrame();
        benchmark::ClobberMemory();
    }
}

class Record : public engine::Object {
    DROPSTEP_OBJECT(Record)
public:
    int score = 42;
};

void ReflectReadSubject(benchmark::State& state) {
    auto record = std::make_shared<Record>();
    const auto* field = Record::StaticType().FindField("score");
    void* self = static_cast<engine::Object*>(record.get());
    engine::reflect::Value out;
    for (auto _ : state) {
        field->Get(self, out);
        benchmark::DoNotOptimize(out);
    }
}

void ReflectReadBaseline(benchmark::State& state) {
    auto record = std::make_shared<Record>();
    Record* volatile target = record.get();
    for (auto _ : state) {
        int value = target->score;
        benchmark::DoNotOptimize(value);
    }
}

void ReflectReadAllocations(benchmark::State& state) {
    auto record = std::make_shared<Record>();
    const auto* field = Record::StaticType().FindField("score");
    void* self = static_cast<engine::Object*>(record.get());
    engine::reflect::Value out;
    field->Get(self, out);
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) field->Get(self, out);
    state.counters["count"] = static_cast<double>(bench::AllocationCount() - before);
}

}  // namespace

DROPSTEP_REFLECT_CLASS(Counter, "Bench.Counter", engine::Component) {}
DROPSTEP_REFLECT_CLASS(Record, "Bench.Record", engine::Object) { type.Field<&Record::score>("score"); }

BENCHMARK(LifecycleDispatchSubject)->Name("lifecycle_dispatch/subject");
BENCHMARK(LifecycleDispatchBaseline)->Name("lifecycle_dispatch/baseline");
BENCHMARK(ReflectReadSubject)->Name("reflect_read/subject");
BENCHMARK(ReflectReadBaseline)->Name("reflect_read/baseline");
BENCHMARK(ReflectReadAllocations)->Name("reflect_read_allocs/subject");
