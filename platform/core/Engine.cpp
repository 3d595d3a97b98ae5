#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Errors.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

std::vector<Engine::Extension>& Extensions() {
    static std::vector<Engine::Extension> extensions;
    return extensions;
}
}  // namespace

void Engine::AddExtension(Extension extension) { Extensions().push_back(extension); }

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : clock_(options.clock ? std::move(options.clock) : std::make_shared<ManualClock>()),
      productName_(std::move(options.productName)),
      dataPath_(std::move(options.dataPath)),
      random_(options.seed),
      routines_(time_),
      previous_(g_current) {
    time_.fixedStep = options.fixedStep;
    lastClock_ = clock_->Now();
    g_current = this;
    scenes_ = std::make_unique<engine::Scenes>(*this);
    for (Extension extension : Extensions()) extension(*this);
}

Engine::~Engine() {
    scenes_->UnloadAll();
    routines_.Clear();
    delayed_.Clear();
    scenes_.reset();
    graveyard_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw InvalidOperationError("no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::LogFailure(const char* what) { Log::Error(what); }

template <void (Component::*Hook)()> void Engine::RunPhase(ComponentList& list) {
    // The list holds exactly the components to call, so the loop makes the call and nothing
    // else. A throw leaves it, is logged, and the loop resumes with the next component.
    // Components that join meanwhile wait for the next frame; those that leave empty their
    // place at once.
    const std::size_t count = list.Size();
    std::size_t reached = 0;  // the place being called, for resuming after a throw
    while (reached < count) {
        Guarded([&] {
            // The index lives in a register: keeping it in `reached` alone would make every
            // step wait for its own store to be read back.
            for (std::size_t i = reached; i < count; ++i)
                if (Component* c = list[i]) {
                    reached = i;
                    (c->*Hook)();
                }
            reached = count;
        });
        ++reached;
    }
}

void Engine::Step(double dt) {
    ManualClock* manual = Manual();
    if (!manual) throw InvalidOperationError("Step needs the engine's manual clock");
    manual->Advance(dt);
    Frame();
}

void Engine::Frame() {
    time_.inFrame = true;
    AdvanceTime(clock_->Now());
    for (auto& s : systems_) Guarded([&] { s->PollEvents(*this); });
    input_.Sample();
    for (auto& s : systems_) Guarded([&] { s->SampleInput(*this); });
    RunFirstFrameCalls();
    RunFixedSteps();
    RunPhase<&Component::OnFrame>(lists_[ComponentList::kFrame]);
    routines_.ResumeDue(time_);
    delayed_.RunDue(time_.gameTime);
    RunPhase<&Component::OnAfterFrame>(lists_[ComponentList::kAfterFrame]);
    RunDeferredDestructions();
    scenes_->CompletePendingLoads();
    CompactLists();
    for (auto& s : systems_) Guarded([&] { s->Render(*this); });
    ++time_.frameCount;
    time_.inFrame = false;
}

void Engine::AdvanceTime(double now) {
    const double real = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    time_.realFrameTime = real;
    time_.realTime += real;
    time_.frameTime = std::min(real, time_.maxFrameTime) * time_.scale;
    time_.gameTime += time_.frameTime;
}

void Engine::RunFirstFrameCalls() {
    // Components created during this pass are appended and get their call in it too, up to a
    // budget: a first-frame call that keeps creating more (a template instantiating itself)
    // must not hold the frame forever. Those beyond it get their call next frame.
    const std::size_t limit = pendingStart_.size() + kFirstFramePassBudget;
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        if (i == limit) {
            WarnFirstFramePassOverBudget(*pendingStart_[i]);
            break;
        }
        Component* c = pendingStart_[i];
        if (c->IsDestroyed() || c->HadFirstFrame() || !c->IsEnabledInTree()) continue;
        c->MarkFirstFrameDone({});  // joins the phase lists
        Guarded([c] { c->OnFirstFrame(); });
    }
    std::erase_if(pendingStart_, [](Component* c) { return c->IsDestroyed() || c->HadFirstFrame(); });
}

void Engine::WarnFirstFramePassOverBudget(const Component& firstDeferred) {
    if (firstFramePassWarned_) return;
    firstFramePassWarned_ = true;
    Log::Warning("more than " + std::to_string(kFirstFramePassBudget) +
                 " components were created during one first-frame pass; the rest, from '" +
                 firstDeferred.Owner().Name() + "' on, get their first-frame call in the next frame");
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.frameTime;
    const double step = time_.fixedStep;
    if (step <= 0) return;
    const double frameDelta = time_.frameTime;
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedStepTime += step;
        time_.inFixedStep = true;
        RunPhase<&Component::OnFixedStep>(lists_[ComponentList::kFixedStep]);
        for (auto& s : systems_) Guarded([&] { s->FixedStep(*this); });
        time_.inFixedStep = false;
    }
    time_.frameTime = frameDelta;
}

void Engine::CompactLists() {
    for (ComponentList& list : lists_) list.CloseUpIfSparse();
    if (graveyard_.empty()) return;
    std::erase_if(pendingStart_, [](Component* c) { return c->IsDestroyed(); });
    std::erase_if(batch_, [](Component* c) { return c->IsDestroyed(); });
    if constexpr (kInvariantsChecked)
        for (const auto& c : graveyard_)
            DROPSTEP_INVARIANT(c->IsDestroyed() && !lists_[ComponentList::kAll].Contains(*c),
                               "a removed component has left the engine's lists before it is let go");
    graveyard_.clear();
}

std::vector<Component*> Engine::LiveComponents() const {
    const ComponentList& all = lists_[ComponentList::kAll];
    std::vector<Component*> live;
    for (std::size_t i = 0; i < all.Size(); ++i)
        if (Component* c = all[i]; c && !c->IsDestroyed()) live.push_back(c);
    return live;
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    for (Component* c : LiveComponents())
        if (c->Created() && c->IsEnabledInTree()) Guarded([c, paused] { c->OnPause(paused); });
    Guarded([this, paused] { PauseChanged.Raise(paused); });
}

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    quitRequested_ = true;
    for (Component* c : LiveComponents())
        if (c->Created() && c->IsEnabledInTree()) Guarded([c] { c->OnQuit(); });
    scenes_->UnloadAll();
    CompactLists();
    Guarded([this] { Quitting.Raise(); });
}

}  // namespace engine
