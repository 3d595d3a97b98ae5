// Per-frame costs of the engine core against hand-written loops doing the same work.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/ColdCaches.h"
#include "bench/PlainUpdatable.h"
#include "bench/ScalingSizes.h"
#include "bench/components/FrameCounter.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

namespace {

constexpr int kCount = 10000;

// An engine whose only work each frame is the every-frame calls of `count` components.
struct CountingScene {
    explicit CountingScene(int count) {
        engine::Log::SetConsoleEnabled(false);
        auto holder = engine::SceneObject::Create("holder");
        for (int i = 0; i < count; ++i) counters.push_back(holder->Add<bench::FrameCounter>().get());
        engine.Step(0.001);
    }
    engine::Engine engine;
    std::vector<engine::Component*> counters;
};

// A whole engine frame with only the every-frame calls of 10,000 components to make.
void LifecycleDispatchSubject(benchmark::State& state) {
    CountingScene scene(kCount);
    for (auto _ : state) scene.engine.Step(0.001);
}

void LifecycleDispatchBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::PlainUpdatable>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(bench::MakePlainCounter());
    for (auto _ : state) {
        for (auto& o : objects) o->OnFrame();
        benchmark::ClobberMemory();
    }
}

using namespace bench::scaling;

// Per component, the same work: 100,000 every-frame calls an iteration, in one frame of
// 100,000 components (subject) or in 100 frames of 1,000 (baseline).

void FrameDispatchScaling(benchmark::State& state, int count) {
    CountingScene scene(count);
    for (auto _ : state)
        for (int frame = 0; frame < kLarge / count; ++frame) scene.engine.Step(0.001);
}

void FrameDispatchScalingSubject(benchmark::State& state) { FrameDispatchScaling(state, kLarge); }
void FrameDispatchScalingBaseline(benchmark::State& state) { FrameDispatchScaling(state, kSmall); }

// The figure's floor: the same components' every-frame calls made by a hand-written loop,
// with no engine frame around them. A frame cannot scale better than the objects it calls.
void HandDispatchScaling(benchmark::State& state, int count) {
    CountingScene scene(count);
    for (auto _ : state) {
        for (int frame = 0; frame < kLarge / count; ++frame) bench::CallEveryFrame(scene.counters);
        benchmark::ClobberMemory();
    }
}

void HandDispatchScalingSubject(benchmark::State& state) { HandDispatchScaling(state, kLarge); }
void HandDispatchScalingBaseline(benchmark::State& state) { HandDispatchScaling(state, kSmall); }

// A component with no per-frame calls: the frame that follows a removal costs nothing per
// object left in the scene.
class Idle : public engine::Component {
    DROPSTEP_OBJECT(Idle)
};

// Per root, the same work: an iteration removes 1,000 root objects, each with a component,
// one by one in an order that mixes first, last and middle ones, then runs the frame that
// ends with them. The roots are taken from a scene of 100,000 (subject) or of 1,000
// (baseline), built anew outside the measured time once it has run out, and left out of the
// caches, so that a small scene is not removed from the caches and a large one from memory.
class RootRemoval {
public:
    explicit RootRemoval(int count) : count_(count) {}

    void RemoveSlice(benchmark::State& state) {
        if (next_ == roots_.size()) Build(state);
        for (std::size_t i = 0; i < kSmall; ++i) engine::RemoveNow(roots_[next_ + i]);
        next_ += kSmall;
        engine_->Step(0.001);
    }

private:
    void Build(benchmark::State& state) {
        state.PauseTiming();
        roots_.clear();
        engine_.reset();  // engines nest: the old one ends before the next begins
        engine_ = std::make_unique<engine::Engine>();
        std::vector<engine::Ref<engine::SceneObject>> built;
        for (int i = 0; i < count_; ++i) {
            built.push_back(engine::SceneObject::Create("root"));
            built.back()->Add<Idle>();
        }
        engine_->Step(0.001);
        // Within each slice: from both ends inwards, then the middle.
        for (std::size_t slice = 0; slice < built.size(); slice += kSmall) {
            std::size_t low = slice, high = slice + kSmall - 1;
            while (low <= high) {
                roots_.push_back(built[high--]);
                if (low <= high) roots_.push_back(built[low++]);
            }
        }
        next_ = 0;
        caches_.Evict();
        state.ResumeTiming();
    }

    int count_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<engine::Ref<engine::SceneObject>> roots_;
    std::size_t next_ = 0;
    bench::ColdCaches caches_;
};

void DestroyRootsScaling(benchmark::State& state, int count) {
    engine::Log::SetConsoleEnabled(false);
    RootRemoval removal(count);
    for (auto _ : state) removal.RemoveSlice(state);
}

void DestroyRootsScalingSubject(benchmark::State& state) { DestroyRootsScaling(state, kLarge); }
void DestroyRootsScalingBaseline(benchmark::State& state) { DestroyRootsScaling(state, kSmall); }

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

DROPSTEP_REFLECT_CLASS(Idle, "Bench.Idle", engine::Component) {}
DROPSTEP_REFLECT_CLASS(Record, "Bench.Record", engine::Object) { type.Field<&Record::score>("score"); }

BENCHMARK(LifecycleDispatchSubject)->Name("lifecycle_dispatch/subject");
BENCHMARK(LifecycleDispatchBaseline)->Name("lifecycle_dispatch/baseline");
BENCHMARK(FrameDispatchScalingSubject)->Name("frame_dispatch_scaling/subject");
BENCHMARK(FrameDispatchScalingBaseline)->Name("frame_dispatch_scaling/baseline");
BENCHMARK(HandDispatchScalingSubject)->Name("frame_dispatch_scaling/floor_subject");
BENCHMARK(HandDispatchScalingBaseline)->Name("frame_dispatch_scaling/floor_baseline");
BENCHMARK(DestroyRootsScalingSubject)->Name("destroy_roots_scaling/subject")->Iterations(200);
BENCHMARK(DestroyRootsScalingBaseline)->Name("destroy_roots_scaling/baseline")->Iterations(200);
BENCHMARK(ReflectReadSubject)->Name("reflect_read/subject");
BENCHMARK(ReflectReadBaseline)->Name("reflect_read/baseline");
BENCHMARK(ReflectReadAllocations)->Name("reflect_read_allocs/subject");
