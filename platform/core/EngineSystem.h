#pragma once
// A subsystem the frame loop drives at its phases (physics, UI pointer events, rendering).
namespace engine {

class Engine;

// A token only engine systems can make: what they keep on scene objects for themselves stays
// theirs. A system hands it on to the parts it is made of.
class SystemBadge {
    SystemBadge() = default;
    friend class EngineSystem;
};

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollEvents(Engine&) {}   // before the pointer state is sampled (window events)
    virtual void SampleInput(Engine&) {}  // after the pointer state is sampled
    virtual void FixedStep(Engine&) {}    // after the components' fixed steps
    virtual void Render(Engine&) {}       // at the end of the frame

protected:
    static SystemBadge Badge() { return {}; }
};

}  // namespace engine
