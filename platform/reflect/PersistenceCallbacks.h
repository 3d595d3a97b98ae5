#pragma once
// Authored data hooks of any object, plain or engine-owned: the after-load notification and
// the before-persist one. The scene and record formats call them through this interface.
namespace engine {

class PersistenceCallbacks {
public:
    virtual ~PersistenceCallbacks() = default;
    virtual void OnBeforePersist() {}
    virtual void OnAfterLoad() {}
};

}  // namespace engine
