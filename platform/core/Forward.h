#pragma once
// Declarations of the engine core's types, for headers that only name them (in a pointer, a
// reference or a signature); the object model's come with them.
#include "platform/reflect/Forward.h"

namespace engine {

class Engine;
class EngineSystem;
class CreationBatch;
class Scene;
class Scenes;
class SceneObject;
class Component;
class Transform;
class Clock;
class ManualClock;
class Log;
class LogSink;
class Routine;
struct RoutineHandle;
class RoutineScheduler;
class DelayedCalls;
struct TimeState;
class InputState;
class RandomGenerator;

}  // namespace engine
