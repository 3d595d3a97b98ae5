#pragma once
// The observable forms components persist: one class per stored value type, each with a
// constructor without value and one with an initial value.
#include <cstdint>
#include <string>

#include "binding/common/Observable.h"
#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tether::Common {

class ObservableBool : public Observable<bool> {
    DROPSTEP_OBJECT(ObservableBool)
public:
    ObservableBool() = default;
    explicit ObservableBool(bool value) : Observable(value) {}
};

class ObservableInt : public Observable<std::int32_t> {
    DROPSTEP_OBJECT(ObservableInt)
public:
    ObservableInt() = default;
    explicit ObservableInt(std::int32_t value) : Observable(value) {}
};

class ObservableFloat : public Observable<float> {
    DROPSTEP_OBJECT(ObservableFloat)
public:
    ObservableFloat() = default;
    explicit ObservableFloat(float value) : Observable(value) {}
};

// Text; the engine's text holds no none, so an absent text is the empty one.
class ObservableString : public Observable<std::string> {
    DROPSTEP_OBJECT(ObservableString)
public:
    ObservableString() = default;
    explicit ObservableString(std::string value) : Observable(std::move(value)) {}
};

// A scene object, weakly: it reads as none once the object is destroyed.
class ObservableSceneObject : public Observable<engine::Ref<engine::SceneObject>> {
    DROPSTEP_OBJECT(ObservableSceneObject)
public:
    ObservableSceneObject() = default;
    explicit ObservableSceneObject(engine::Ref<engine::SceneObject> value) : Observable(std::move(value)) {}
};

}  // namespace Tether::Common
