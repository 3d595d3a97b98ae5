/*
 * Keeps deactivated objects in one stack per name. Reuse pops from a stack and Destroy pushes onto
 * it, both through the shared map that pools() builds on its first call.
 */
#include "ui/Pool.h"

namespace Ashgrove::Utils {

std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>, std::less<>>& Pool::pools() {
    static std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>, std::less<>> all;
    return all;
}

engine::Ref<engine::SceneObject> Pool::Reuse(const std::string& key) {
    // Indexing creates the stack if the name is new. That entry is what later makes Destroy keep
    // objects of this name instead of removing them.
    auto& stack = pools()[key];
    while (!stack.empty()) {
        engine::Ref<engine::SceneObject> object = stack.back();
        stack.pop_back();
        if (!object) continue;
        object->Activate();
        return object;
    }
    return nullptr;
}

void Pool::Destroy(const engine::Ref<engine::SceneObject>& obj) {
    if (!obj) return;
    obj->Deactivate();
    // Uses find, not indexing, so that giving back an object never creates a pool.
    const auto pool = pools().find(obj->Name());
    if (pool != pools().end())
        pool->second.push_back(obj);
    else
        engine::Remove(obj);
}

}  // namespace Ashgrove::Utils
