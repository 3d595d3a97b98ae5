/*
 * Carries one instance to compact JSON and back by way of nodes. Writing captures the members and
 * encodes them; reading parses the text, decodes all members, applies them and then notifies the
 * loaded objects. The instance is an untyped address, so the type passed with it must be its real
 * one.
 */
#include "platform/serialize/Records.h"

#include "platform/core/Engine.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/NodeApplier.h"
#include "platform/serialize/NodeCapture.h"
#include "platform/serialize/NodeDecoder.h"
#include "platform/serialize/NodeEncoder.h"

namespace engine::serialize {

namespace {

// A record is not an Object, so its address must not be cast to one; it gives null and takes no
// part in the notifications.
const Object* AsObject(const void* instance, const reflect::TypeInfo& type) {
    return type.IsReference() ? static_cast<const Object*>(instance) : nullptr;
}

}  // namespace

std::string ToJson(const void* instance, const reflect::TypeInfo& type) {
    // Sent before the capture, so that what the object changes in response is in the text.
    if (const Object* object = AsObject(instance, type)) SendBeforePersist(*object);
    NodeCapture capture;
    const auto members = capture.CaptureMembers(instance, type);
    JsonPath path;
    return CompactJson(NodeEncoder(EncodeScope{{}, {}, AssetDatabase::TryCurrent()}).EncodeMembers(members, path));
}

void FromJson(std::string_view text, void* instance, const reflect::TypeInfo& type, std::string_view source) {
    const Json json = ParseJson(text, source);
    JsonPath path;
    const NodeDecoder decoder(DecodeScope{source, false, nullptr, AssetDatabase::TryCurrent()});
    const auto members = decoder.DecodeMembers(json, type, path);
    std::vector<std::shared_ptr<Object>> loaded;
    NodeApplier(std::span<const std::shared_ptr<Object>>(), loaded).ApplyMembers(members, instance);
    // The target is the caller's; it is named here without taking a share of it.
    if (const Object* object = AsObject(instance, type); object && TakesAfterLoad(*object))
        loaded.push_back(std::shared_ptr<Object>(std::shared_ptr<Object>(), const_cast<Object*>(object)));
    // The target was added after the objects made by ApplyMembers, which puts it last.
    SendAfterLoad(loaded);
}

}  // namespace engine::serialize
