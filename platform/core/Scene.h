#pragma once
// A loaded scene: a name and its root scene objects in order.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SiblingList.h"
#include "platform/reflect/Ref.h"

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_.InOrder(); }

    void AddRoot(const std::shared_ptr<SceneObject>& object, std::size_t index = SIZE_MAX);
    // Constant time, whichever root it is.
    std::shared_ptr<SceneObject> RemoveRoot(const SceneObject& object);
    std::size_t RootIndex(const SceneObject& object) const { return roots_.IndexOf(object); }
    Ref<SceneObject> FindRoot(const std::string& name) const;

private:
    std::string name_;
    SiblingList roots_;
};

}  // namespace engine
