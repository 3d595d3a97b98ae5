#pragma once
// A subsystem the frame loop drives at its phases (physics, UI pointer events, rendering).
namespace engine {

class Engine;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollEvents(Engine&) {}   // before the pointer state is sampled (window events)
    virtual void SampleInput(Engine&) {}  // after the pointer state is sampled
    virtual void FixedStep(Engine&) {}    // after the components' fixed steps
    virtual void Render(Engine&) {}       // at the end of the frame
};

}  // namespace engine
