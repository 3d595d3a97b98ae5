/*
 * Converts between asset objects and JSON documents holding a "type" and "fields". Loading takes
 * two steps: AssetTypeOf validates the document's outline and finds the type, then FillAsset
 * decodes the fields into an object the caller has created. That split lets the caller register
 * the object before its references are resolved. WriteAsset goes the other way, capturing members
 * and encoding them under the same two names.
 */
#include "platform/serialize/AssetFile.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/NodeApplier.h"
#include "platform/serialize/NodeCapture.h"
#include "platform/serialize/NodeDecoder.h"
#include "platform/serialize/NodeEncoder.h"
#include "platform/serialize/ObjectTemplate.h"

namespace engine::serialize {

namespace {

// Scene objects, components and templates are engine objects too, so they are excluded by name;
// the factory is required because the caller creates the instance from this type.
bool IsAssetType(const reflect::TypeInfo& type) {
    return type.IsEngineObjectType() && type.HasFactory() && !SceneObject::StaticType().IsAssignableFrom(type) &&
           !Component::StaticType().IsAssignableFrom(type) && !ObjectTemplate::StaticType().IsAssignableFrom(type);
}

}  // namespace

const reflect::TypeInfo& AssetTypeOf(const Json& document, std::string_view source) {
    if (!document.is_object())
        ThrowFormatError(source, "", "an object with \"type\" and \"fields\"", DescribeJson(document));
    for (const auto& [key, value] : document.items()) {
        if (key == "type" || key == "fields") continue;
        JsonPath path;
        const auto segment = path.Push(key);
        ThrowFormatError(source, path.Text(), "one of the members type, fields",
                         "the unknown member " + Json(key).dump());
    }
    const auto name = document.find("type");
    const std::string expected =
        "the name of a registered asset type (an engine object that is not a scene object, "
        "a component or a template)";
    if (name == document.end())
        ThrowFormatError(source, "", "the member \"type\" (" + expected + ")", "an object without it");
    // A non-string value, an unknown name and a registered type of the wrong kind all end in the
    // same error at "/type".
    const reflect::TypeInfo* type =
        name->is_string() ? reflect::TypeRegistry::Find(name->get_ref<const std::string&>()) : nullptr;
    if (!type || !IsAssetType(*type)) ThrowFormatError(source, "/type", expected, DescribeJson(*name));
    return *type;
}

void FillAsset(EngineObject& asset, const Json& document, std::string_view source, AssetDatabase& assets) {
    const auto fields = document.find("fields");
    JsonPath path;
    const auto segment = path.Push("fields");
    // A list of templates (the level list) reads each one when it is first built.
    const NodeDecoder decoder(DecodeScope{source, true, nullptr, &assets, true});
    // Without "fields" the member list is empty, so the asset keeps the values its factory gave
    // it.
    const auto members =
        fields == document.end() ? std::vector<NodeMember>() : decoder.DecodeMembers(*fields, asset.GetType(), path);
    std::vector<std::shared_ptr<Object>> loaded;
    Object& object = asset;
    NodeApplier(std::span<const std::shared_ptr<Object>>(), loaded).ApplyMembers(members, &object);
    // The members are applied first, so the after-load call sees them filled in. shared_from_this
    // needs an asset already owned by a shared_ptr.
    if (TakesAfterLoad(asset)) loaded.push_back(asset.shared_from_this());
    SendAfterLoad(loaded);
}

Json WriteAsset(const EngineObject& asset, std::string_view source, const AssetDatabase* assets) {
    // Sent before the capture, so changes the asset makes in response are included in the output.
    SendBeforePersist(asset);
    const Object& object = asset;
    const auto members = NodeCapture().CaptureMembers(&object, asset.GetType());
    JsonPath path;
    const auto segment = path.Push("fields");
    return Json{{"type", asset.GetType().FullName()},
                {"fields", NodeEncoder(EncodeScope{source, {}, assets}).EncodeMembers(members, path)}};
}

}  // namespace engine::serialize
