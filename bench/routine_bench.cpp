// Costs of routines against hand-written code: resuming many each frame, and tearing down
// the components that own them.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/ColdCaches.h"
#include "bench/ScalingSizes.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

namespace {

constexpr int kCount = 10000;
// The teardown figure compares kLarge owners with kSmall, removing kSlice per iteration.
using namespace bench::scaling;

class Waiter : public engine::Component {
    DROPSTEP_OBJECT(Waiter)
public:
    int steps = 0;
    engine::Routine Wait() {
        while (true) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
};

void RoutineResumeSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    auto holder = engine::SceneObject::Create("holder");
    auto waiter = holder->Add<Waiter>();
    for (int i = 0; i < kCount; ++i) waiter->StartRoutine(waiter->Wait());
    engine.Step(0.001);
    for (auto _ : state) engine.Routines().ResumeDue(engine.Time());
}

void RoutineResumeBaseline(benchmark::State& state) {
    int steps = 0;
    std::vector<std::function<void()>> callbacks(kCount, [&steps] { ++steps; });
    for (auto _ : state) {
        for (auto& c : callbacks) c();
        benchmark::DoNotOptimize(steps);
    }
}

// `count` objects under one parent, each with a component running a routine. Removing the
// parent afterwards takes the whole emptied tree at once.
class Owners {
public:
    explicit Owners(engine::Engine& engine) : engine_(engine) {}

    void Build(int count) {
        parent_ = engine::SceneObject::Create("owners");
        waiters_.clear();
        for (int i = 0; i < count; ++i) {
            const auto object = engine::SceneObject::Create("owner", parent_);
            const auto waiter = object->Add<Waiter>();
            waiter->StartRoutine(waiter->Wait());
            waiters_.push_back(waiter);
        }
        next_ = 0;
        engine_.Step(0.001);
    }

    void Clear() {
        if (parent_) engine::RemoveNow(parent_);
        parent_ = nullptr;
        engine_.Step(0.001);
    }

    bool Done() const { return next_ == waiters_.size(); }

    // Removes the next kSlice components, in the order they were made.
    void RemoveSlice() {
        for (int i = 0; i < kSlice; ++i) engine::RemoveNow(waiters_[next_++]);
    }

private:
    engine::Engine& engine_;
    engine::Ref<engine::SceneObject> parent_;
    std::vector<engine::Ref<Waiter>> waiters_;
    std::size_t next_ = 0;
};

// Removing `count` components that each own a running routine, kSlice per iteration;
// building them again once all are gone is not measured. Built, they leave the caches, so
// that a small set is not removed from the caches and a large one from memory.
void OwnerTeardown(benchmark::State& state, int count) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    Owners owners(engine);
    bench::ColdCaches caches;
    owners.Build(count);
    caches.Evict();
    for (auto _ : state) {
        owners.RemoveSlice();
        if (!owners.Done()) continue;
        state.PauseTiming();
        owners.Clear();
        owners.Build(count);
        caches.Evict();
        state.ResumeTiming();
    }
    owners.Clear();
}

void OwnerTeardownSubject(benchmark::State& state) { OwnerTeardown(state, kLarge); }
void OwnerTeardownBaseline(benchmark::State& state) { OwnerTeardown(state, kSmall); }

}  // namespace

DROPSTEP_REFLECT_CLASS(Waiter, "Bench.Waiter", engine::Component) {}

BENCHMARK(RoutineResumeSubject)->Name("routine_resume/subject");
BENCHMARK(RoutineResumeBaseline)->Name("routine_resume/baseline");
// Whole teardowns of the larger set, so both sides average over every population size.
BENCHMARK(OwnerTeardownSubject)->Name("routine_owner_teardown_scaling/subject")->Iterations(2 * kLarge / kSlice);
BENCHMARK(OwnerTeardownBaseline)->Name("routine_owner_teardown_scaling/baseline")->Iterations(2 * kLarge / kSlice);
