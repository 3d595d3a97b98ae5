#pragma once
// Base of everything with identity that reflection can reach.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/reflect/Forward.h"
#include "platform/reflect/ObjectHandle.h"

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The registered runtime type. Classes override it through DROPSTEP_OBJECT.
    virtual const reflect::TypeInfo& GetType() const;
    static const reflect::TypeInfo& StaticType();

    // The object's own equality; identity unless a class defines otherwise.
    virtual bool Equals(const Object& other) const { return this == &other; }
    // Text form; the full type name unless a class defines otherwise.
    virtual std::string ToString() const;

    // Engine objects (scene objects, components, assets) are owned by the engine and
    // referenced weakly; plain objects are shared.
    virtual bool IsEngineObject() const { return false; }

    std::uint64_t InstanceId() const { return id_; }

private:
    std::uint64_t id_;
};

// An object owned by the engine: it can be destroyed while others still name it, and
// from then on every Ref and every handle to it reads as none.
class EngineObject : public Object {
public:
    EngineObject();
    ~EngineObject() override;

    bool IsEngineObject() const final { return true; }
    bool IsDestroyed() const { return destroyed_; }
    // The handle to this object while it lives; the empty one once it is destroyed or while
    // its destructors run.
    ObjectHandle Handle() const;
    static const reflect::TypeInfo& StaticType();
    const reflect::TypeInfo& GetType() const override;

protected:
    void MarkDestroyed();

private:
    template <class> friend class PoolAllocator;
    // From now on every handle to this object reads as dead.
    void RetireHandles();

    bool destroyed_ = false;
    bool handlesRetired_ = false;
    const std::uint32_t handleIndex_;
};

}  // namespace engine

// Declares the reflected type of a class: put it in the class body. The member description
// that DROPSTEP_REFLECT_CLASS defines is a member of the class, so it may register private
// authored fields and private methods.
#define DROPSTEP_OBJECT(Class)                                                           \
public:                                                                                  \
    static const ::engine::reflect::TypeInfo& StaticType();                              \
    const ::engine::reflect::TypeInfo& GetType() const override { return StaticType(); } \
                                                                                         \
private:                                                                                 \
    static void DescribeReflectedMembers(::engine::reflect::ClassBuilder<Class>& type);  \
                                                                                         \
private:
