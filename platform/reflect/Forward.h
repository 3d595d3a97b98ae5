#pragma once
// Declarations of the object model and the reflection registry, for headers that only name
// these types (in a pointer, a reference or a signature).
namespace engine {

class Object;
class EngineObject;
template <class T> class Ref;
struct HandlerKey;
class Subscription;
template <class... Args> class Event;
class PersistenceCallbacks;

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct ColorBlock;
struct Rect;

namespace reflect {
class TypeInfo;
class TypeRegistry;
class Value;
struct FieldInfo;
struct PropertyInfo;
struct MethodInfo;
struct EventInfo;
template <class C> class ClassBuilder;
}  // namespace reflect

}  // namespace engine
