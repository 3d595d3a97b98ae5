#pragma once
// Reuse of instantiated objects, keyed by template name. Instantiate takes the object most
// recently given back for that name, if any, and activates it where it was left (the
// placement arguments apply only to new instances, which are named exactly like their
// template); Destroy deactivates an object and keeps it when a pool of its name exists,
// otherwise removes it. Objects are matched to pools by name alone. An object that went
// away while pooled (its scene unloaded) is skipped rather than handed out.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <map>
#include <string>
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/serialize/Instantiate.h"

namespace Ashgrove::Utils {

class Pool {
public:
    // Last in, first out, per template name; shared by the whole program.
    static std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>, std::less<>>& pools();

    // A component T on a template object. Returns T of the object handed out, or none when
    // a reused object has no T.
    template <class T>
    static engine::Ref<T> Instantiate(const engine::Ref<T>& original, engine::Vector3 position,
                                      engine::Quaternion rotation, const engine::Ref<engine::SceneObject>& parent);
    static void Destroy(const engine::Ref<engine::SceneObject>& obj);

private:
    // The most recently returned live object under `key`, activated; none when empty.
    static engine::Ref<engine::SceneObject> Reuse(const std::string& key);
};

template <class T>
engine::Ref<T> Pool::Instantiate(const engine::Ref<T>& original, engine::Vector3 position, engine::Quaternion rotation,
                                 const engine::Ref<engine::SceneObject>& parent) {
    const std::string key = original->Owner().Name();
    if (const auto reused = Reuse(key)) return reused->template Find<T>();
    const auto created = engine::Instantiate(original->OwnerRef(), parent, position, rotation);
    created->SetName(key);
    return created->template Find<T>();
}

}  // namespace Ashgrove::Utils
