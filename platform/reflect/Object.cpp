/*
 * Numbers objects as they are made, and ties each engine object to one handle-table entry: taken
 * in the constructor, retired once, given back in the destructor.
 */
#include "platform/reflect/Object.h"

#include <atomic>

#include "platform/reflect/Registration.h"

namespace engine {

namespace {
// Relaxed order is enough, since ids need only differ.
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : id_(g_nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

const reflect::TypeInfo& Object::StaticType() {
    return reflect::DefineClass<Object>("Dropstep.Object", [](auto&) {});
}

const reflect::TypeInfo& Object::GetType() const { return StaticType(); }

std::string Object::ToString() const { return GetType().FullName(); }

EngineObject::EngineObject() : handleIndex_(handles::Take()) {}

EngineObject::~EngineObject() { handles::Give(handleIndex_, handlesRetired_); }

ObjectHandle EngineObject::Handle() const {
    // Retiring has already moved the entry's generation on, say from 4 to 5, so a handle built
    // from it now would read as live.
    if (handlesRetired_) return {};
    return {handleIndex_, handles::EntryAt(handleIndex_).load(std::memory_order_relaxed)};
}

void EngineObject::MarkDestroyed() {
    destroyed_ = true;
    RetireHandles();
}

void EngineObject::RetireHandles() {
    // MarkDestroyed and the pool's destroy both come here for one object; the generation must move
    // only once.
    if (handlesRetired_) return;
    handlesRetired_ = true;
    handles::Retire(handleIndex_);
}

const reflect::TypeInfo& EngineObject::StaticType() {
    return reflect::DefineClass<EngineObject, Object>("Dropstep.EngineObject", [](auto&) {});
}

const reflect::TypeInfo& EngineObject::GetType() const { return StaticType(); }

}  // namespace engine
