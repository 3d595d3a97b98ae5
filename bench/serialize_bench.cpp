// Instantiating a compiled object template against creating the same objects in code.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"
#include "platform/serialize/ObjectTemplate.h"

namespace serialize_bench {

// Counts the root as well as the cubes below it.
constexpr int kObjects = 500;

class Spin : public engine::Component {
    DROPSTEP_OBJECT(Spin)
public:
    float m_speed = 0;
    engine::Vector3 m_axis;
};

class Tag : public engine::Component {
    DROPSTEP_OBJECT(Tag)
public:
    std::int32_t m_index = 0;
    bool m_collected = false;
};

DROPSTEP_REFLECT_CLASS(Spin, "SerializeBench.Spin", engine::Component) {
    type.Field<&Spin::m_speed>("m_speed").Field<&Spin::m_axis>("m_axis");
}

DROPSTEP_REFLECT_CLASS(Tag, "SerializeBench.Tag", engine::Component) {
    type.Field<&Tag::m_index>("m_index").Field<&Tag::m_collected>("m_collected");
}

namespace {

// The hand-written way: a root and 499 cubes, each with its two components set up.
engine::Ref<engine::SceneObject> BuildInCode() {
    auto root = engine::SceneObject::Create("Level");
    for (int i = 0; i < kObjects; ++i) {
        // The first pass dresses the root itself, so the total is kObjects and not one more. Pass
        // 3 makes a child at (3, -3, 0) whose tag index is 3.
        auto cube = i == 0 ? root : engine::SceneObject::Create("Cube", root);
        cube->Transform().SetLocalPosition({static_cast<float>(i), static_cast<float>(-i), 0});
        auto spin = cube->Add<Spin>();
        spin->m_speed = 90;
        spin->m_axis = {0, 1, 0};
        auto tag = cube->Add<Tag>();
        tag->m_index = i;
    }
    return root;
}

// Removes what an iteration made and lets the engine drop it, outside the measured time.
void TearDown(benchmark::State& state, engine::Engine& engine, const engine::Ref<engine::SceneObject>& root) {
    // Expects the clock to be running on entry and leaves it running for the next iteration.
    state.PauseTiming();
    engine::RemoveNow(root);
    engine.Step(0.001);
    state.ResumeTiming();
}

void TemplateInstantiateSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    const auto original = BuildInCode();
    // Made once before the loop, so turning objects into a template is not part of the figure.
    const auto level = engine::ObjectTemplate::FromObject(*original);
    engine::RemoveNow(original);
    // The argument is evaluated before TearDown is entered, so instantiation runs on the clock and
    // the removal after the pause does not.
    for (auto _ : state) TearDown(state, engine, engine::Instantiate(level));
}

void TemplateInstantiateBaseline(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    // Timed the same way as the subject: BuildInCode finishes as an argument before TearDown stops
    // the clock.
    for (auto _ : state) TearDown(state, engine, BuildInCode());
}

}  // namespace

BENCHMARK(TemplateInstantiateSubject)->Name("template_instantiate/subject");
BENCHMARK(TemplateInstantiateBaseline)->Name("template_instantiate/baseline");

}  // namespace serialize_bench
