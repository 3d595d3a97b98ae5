#pragma once
// The engine: owns the scenes, the frame loop and its registries. One engine is current at
// a time; the static facades (Time, Input, Random, Application, OpenScene) reach it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/ComponentList.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Input.h"
#include "platform/core/MovedObjects.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/reflect/Event.h"

namespace engine {

class Component;
class EngineObject;
class SceneObject;

class Engine {
public:
    struct Options {
        std::shared_ptr<Clock> clock;  // a ManualClock when none is given
        double fixedStep = 0.02;
        std::uint32_t seed = 5489u;
        std::string productName = "Dropstep";
        std::string dataPath;  // the user's data folder; resolved from the environment when empty
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Set-up that a library registers once, at load time, for every engine made from then
    // on (the file library adds its asset database and scene-file source this way). Each
    // engine runs the registered steps at the end of its construction, in order.
    using Extension = void (*)(Engine& engine);
    static void AddExtension(Extension extension);

    // Advances the manual clock by `dt` seconds and runs one frame.
    void Step(double dt);
    // Runs one frame with the time read from the clock.
    void Frame();

    // Quit: every component's quit hook, then all scenes are removed (removal hooks run),
    // then the Quitting listeners (services flush their data). Runs once.
    void Quit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return quit_; }
    Event<> Quitting;

    // Pause and resume of the application, delivered to the components, then to the
    // PauseChanged listeners (services make their data durable before a pause).
    void SetPaused(bool paused);
    Event<bool> PauseChanged;
    bool Paused() const { return paused_; }

    TimeState& Time() { return time_; }
    InputState& Input() { return input_; }
    RandomGenerator& Rng() { return random_; }
    engine::Scenes& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    DelayedCalls& Delayed() { return delayed_; }
    Clock& GetClock() { return *clock_; }
    ManualClock* Manual() { return dynamic_cast<ManualClock*>(clock_.get()); }
    const std::string& ProductName() const { return productName_; }
    void SetProductName(std::string name) { productName_ = std::move(name); }
    const std::string& DataPath() const { return dataPath_; }
    void SetDataPath(std::string path) { dataPath_ = std::move(path); }

    void AddSystem(std::shared_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }
    template <class T> T* FindSystem() const {
        // The exact type is what callers ask for; comparing it first spares the casts.
        for (const auto& s : systems_)
            if (typeid(*s) == typeid(T)) return static_cast<T*>(s.get());
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Object lifecycle, engine side.
    void OnAttached(Component& component);
    void OnActivated(SceneObject& object);
    void OnDeactivated(SceneObject& object);
    void OnEnabledChanged(Component& component);
    // The phase lists follow whether a component's per-frame calls apply, and drop it from a
    // phase whose hook it does not define.
    void OnRunnableChanged(Component& component);
    void OnLeftPhase(Component& component, ComponentList::Id phase);
    // While a creation batch is open, creation hooks wait; closing it runs them in order.
    void BeginCreationBatch() { ++batchDepth_; }
    void EndCreationBatch();
    void Remove(EngineObject& object, double delay);
    void RemoveNow(EngineObject& object);
    // Removes whole hierarchies: every removal hook runs before any object reads as none,
    // so teardown code can still reach the objects going away with it.
    void RemoveAll(const std::vector<std::shared_ptr<SceneObject>>& roots);
    // Runs a component call, logging what it throws at error severity.
    template <class Call> static void Guarded(Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogFailure(e.what());
        } catch (...) {
            LogFailure("unknown exception");
        }
    }

    std::vector<Component*> LiveComponents() const;

    // How many components created during one first-frame pass still get their first-frame
    // call in it; far more than any scene creates at once.
    static constexpr std::size_t kFirstFramePassBudget = 10000;

    // Objects whose transform changed since the last collection, each once; the whole
    // subtree of each has moved with it. Taking them (into a caller's buffer, whose storage
    // the caller reuses) starts a new collection; see MovedObjects.
    void NoteMoved(SceneObject& object, MovedMark& mark) { moved_.Note(object, mark); }
    void TakeMovedObjects(std::vector<SceneObject*>& into) { moved_.Take(into); }
    void TakeMovedObjects(std::vector<Ref<SceneObject>>& into) { moved_.Take(into); }

private:
    static void LogFailure(const char* what);
    void AdvanceTime(double now);
    void RunFirstFrameCalls();
    void WarnFirstFramePassOverBudget(const Component& firstDeferred);
    void RunFixedSteps();
    template <void (Component::*Hook)()> void RunPhase(ComponentList& list);
    void RunDeferredDestructions();
    void RunCreation(Component& component);
    void Enable(Component& component);
    void Remove(const std::vector<std::shared_ptr<SceneObject>>& objects);
    void LeaveParentOrScene(SceneObject& object);
    void RemoveComponent(Component& component);
    void Bury(const std::shared_ptr<Component>& component);
    void CompactLists();

    struct PendingDestroy {
        std::weak_ptr<Object> object;
        double due;
    };

    std::shared_ptr<Clock> clock_;
    std::string productName_;
    std::string dataPath_;
    TimeState time_;
    double lastClock_ = 0;
    double fixedAccumulator_ = 0;
    InputState input_;
    RandomGenerator random_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    std::vector<std::shared_ptr<EngineSystem>> systems_;

    // Every attached component, then those each phase calls: exactly the runnable ones that
    // define its hook.
    std::array<ComponentList, ComponentList::kCount> lists_{
        ComponentList(ComponentList::kAll), ComponentList(ComponentList::kFixedStep),
        ComponentList(ComponentList::kFrame), ComponentList(ComponentList::kAfterFrame)};
    std::vector<Component*> pendingStart_;
    std::vector<Component*> batch_;
    std::vector<std::shared_ptr<Component>> graveyard_;
    std::vector<std::shared_ptr<SceneObject>> removing_;  // empty, kept for its room
    std::vector<PendingDestroy> pendingDestroy_;
    MovedObjects moved_;
    int batchDepth_ = 0;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool paused_ = false;
    bool firstFramePassWarned_ = false;  // said once per engine
    Engine* previous_ = nullptr;
    std::unique_ptr<engine::Scenes> scenes_;
};

// Holds the engine's creation hooks back for its lifetime (see BeginCreationBatch); objects
// created meanwhile come alive, in creation order, when the outermost batch ends.
class CreationBatch {
public:
    explicit CreationBatch(Engine& engine) : engine_(engine) { engine_.BeginCreationBatch(); }
    ~CreationBatch() { engine_.EndCreationBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

private:
    Engine& engine_;
};

}  // namespace engine
