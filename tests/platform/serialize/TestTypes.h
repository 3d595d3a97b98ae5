#pragma once
// Types the file tests read and write: a record with every field kind, plain objects,
// components that log their hooks, and an asset type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/PersistenceCallbacks.h"
#include "platform/reflect/Math.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/ObjectTemplate.h"

namespace serialize_test {

// What the test objects report, in order ("created Hub", "after load Hub count=3", ...).
std::vector<std::string>& Events();

enum class Fruit { apple = 0, pear = 5 };
DROPSTEP_DECLARE_TYPE(Fruit);

struct Inner {
    std::int32_t a = 1;
    std::string text = "x";
    friend bool operator==(const Inner&, const Inner&) = default;
};
DROPSTEP_DECLARE_TYPE(Inner);

struct AllKinds {
    bool flag = false;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    float f = 0;
    double d = 0;
    char c = 'a';
    std::string s;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Quaternion q;
    engine::Color color;
    engine::Rect rect;
    Fruit fruit = Fruit::apple;
    Inner inner;
    std::vector<std::int32_t> numbers;
    std::vector<Inner> inners;
    std::vector<std::string> names;
    std::int32_t scratch = 7;  // public but not persisted
    friend bool operator==(const AllKinds&, const AllKinds&) = default;
};
DROPSTEP_DECLARE_TYPE(AllKinds);

class Shape : public engine::Object, public engine::PersistenceCallbacks {
    DROPSTEP_OBJECT(Shape)
public:
    std::string label = "shape";
    void OnAfterLoad() override;
};

class Circle : public Shape {
    DROPSTEP_OBJECT(Circle)
public:
    float radius = 1;
};

class Holder : public engine::Object {
    DROPSTEP_OBJECT(Holder)
public:
    std::shared_ptr<Shape> shape;
    std::vector<std::shared_ptr<Shape>> shapes;
};

// A plain object that may hold itself.
class Link : public engine::Object {
    DROPSTEP_OBJECT(Link)
public:
    std::shared_ptr<Link> next;
};

// An authored call, as UI events keep them: a target and a method name.
struct Call {
    engine::Ref<engine::EngineObject> target;
    std::string method;
    friend bool operator==(const Call&, const Call&) = default;
};
DROPSTEP_DECLARE_TYPE(Call);

struct Level {
    std::string Name;
    engine::Ref<engine::ObjectTemplate> LevelTemplate;
    friend bool operator==(const Level&, const Level&) = default;
};
DROPSTEP_DECLARE_TYPE(Level);

// An asset type: a colour and a list of levels.
class Palette : public engine::EngineObject, public engine::PersistenceCallbacks {
    DROPSTEP_OBJECT(Palette)
public:
    engine::Color color = engine::Color::White();
    std::vector<Level> levels;
    void OnAfterLoad() override;
};

class Probe : public engine::Component, public engine::PersistenceCallbacks {
    DROPSTEP_OBJECT(Probe)
public:
    std::int32_t m_count = 0;
    engine::Ref<engine::SceneObject> m_target;
    engine::Ref<Probe> m_peer;
    std::shared_ptr<Shape> m_shape;
    std::vector<Call> m_calls;
    engine::Ref<engine::ObjectTemplate> m_spawn;
    engine::Ref<Palette> m_palette;
    std::int32_t counter = 0;  // public, not persisted

    void OnCreate() override;
    void OnRemove() override;
    void OnAfterLoad() override;
};

class Mover : public engine::Component {
    DROPSTEP_OBJECT(Mover)
public:
    float m_speed = 1;
    engine::Vector3 m_direction{0, 0, 1};
    void OnCreate() override;
};

// A component whose construction fails while `Failing()` is set.
class Fragile : public engine::Component {
    DROPSTEP_OBJECT(Fragile)
public:
    Fragile();
    static bool& Failing();
};

}  // namespace serialize_test
