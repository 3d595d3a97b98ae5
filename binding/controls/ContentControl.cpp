/*
 * Keeps one child scene object in step with the value of a bound endpoint. The fixed step
 * refreshes the endpoint and, when that returns true, commits it and runs UpdateContent. That puts
 * the current child away, then brings back the cached child for the value's type or instantiates
 * one from a template, and last copies the child's layout settings to the control. The flag
 * m_sceneObjectCached carries over to the next update, where it decides whether the old child is
 * deactivated or removed.
 */
#include "binding/controls/ContentControl.h"

#include "binding/databinding/BindingContext.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"
#include "platform/ui/LayoutElement.h"

namespace Tether::Controls {

DROPSTEP_REFLECT_CLASS(DataTemplate, "Tether.Controls.DataTemplate", engine::Object) {
    type.Field<&DataTemplate::Template>("Template")
        .Field<&DataTemplate::AllowCaching>("AllowCaching")
        .Field<&DataTemplate::DataType>("DataType")
        .Field<&DataTemplate::Key>("Key");
}

DROPSTEP_REFLECT_CLASS(ContentControl, "Tether.Controls.ContentControl", engine::Component) {
    type.Authored<&ContentControl::_contentEndpoint>("_contentEndpoint")
        .Authored<&ContentControl::_templates>("_templates")
        .Property<&ContentControl::ContentEndpoint>("ContentEndpoint")
        .Property<&ContentControl::CurrentSceneObject>("CurrentSceneObject");
}

namespace {

void SetContext(engine::SceneObject& object, const DynamicValue& value) {
    if (const auto context = object.Find<DataBinding::BindingContext>()) context->SetValue(value);
}

}  // namespace

ContentControl::ContentControl() : _contentEndpoint(std::make_shared<DataBinding::BindingEndpoint>()) {}

void ContentControl::OnFixedStep() {
    if (!_contentEndpoint || !_contentEndpoint->Refresh()) return;
    _contentEndpoint->Commit();
    UpdateContent();
}

void ContentControl::UpdateContent() {
    HideCurrent();
    const DynamicValue value = _contentEndpoint ? _contentEndpoint->Value() : DynamicValue();
    if (value.IsNone()) return;
    // A cached object destroyed in the meantime reads as none, so the template path runs and
    // overwrites its entry.
    const auto cached = _cachedContent.find(value.Type());
    if (cached != _cachedContent.end() && cached->second)
        ShowCached(cached->second, value);
    else
        ShowFromTemplate(value);
    if (m_currentSceneObject) MirrorLayout();
}

void ContentControl::HideCurrent() {
    if (engine::SceneObject* current = m_currentSceneObject.get()) {
        if (m_sceneObjectCached) {
            current->Deactivate();
            SetContext(*current, DynamicValue());
        } else {
            engine::Remove(m_currentSceneObject);
        }
    }
    // Both are reset before anything new is shown, because ShowFromTemplate may return without a
    // child and sets the flag only for a caching template.
    m_currentSceneObject = nullptr;
    m_sceneObjectCached = false;
}

void ContentControl::ShowCached(const engine::Ref<engine::SceneObject>& object, const DynamicValue& value) {
    m_currentSceneObject = object;
    // The value is set before activation, so the object does not become active with the none that
    // HideCurrent left in its context.
    SetContext(*object, value);
    object->Activate();
    m_sceneObjectCached = true;
}

void ContentControl::ShowFromTemplate(const DynamicValue& value) {
    // UpdateContent has already returned for a none value, so there is a type to look up here.
    const DataTemplate* chosen = FindTemplate(*value.Type());
    const engine::Ref<engine::SceneObject> original = chosen && chosen->Template ? chosen->Template->Value() : nullptr;
    if (!original) return;
    m_currentSceneObject = engine::Instantiate(original, OwnerRef());
    m_currentSceneObject->Activate();
    SetContext(*m_currentSceneObject, value);
    if (chosen->AllowCaching) {
        _cachedContent[value.Type()] = m_currentSceneObject;
        m_sceneObjectCached = true;
    }
}

// Compares names exactly and takes the first match: a template for a base type does not serve a
// derived one, and a second entry with the same DataType is not reached.
const DataTemplate* ContentControl::FindTemplate(const engine::reflect::TypeInfo& type) const {
    for (const auto& entry : _templates)
        if (entry && entry->DataType == type.Name()) return entry.get();
    return nullptr;
}

void ContentControl::MirrorLayout() {
    const auto childLayout = m_currentSceneObject->Find<engine::LayoutElement>();
    auto ownLayout = Find<engine::LayoutElement>();
    if (!childLayout) {
        if (ownLayout) ownLayout->SetEnabled(false);
        return;
    }
    if (!ownLayout) ownLayout = Owner().Add<engine::LayoutElement>();
    // Needed because an earlier child without a layout element may have left this one disabled.
    ownLayout->SetEnabled(true);
    ownLayout->SetFlexibleHeight(childLayout->FlexibleHeight());
    ownLayout->SetFlexibleWidth(childLayout->FlexibleWidth());
    ownLayout->SetMinHeight(childLayout->MinHeight());
    ownLayout->SetMinWidth(childLayout->MinWidth());
    ownLayout->SetPreferredHeight(childLayout->PreferredHeight());
    ownLayout->SetPreferredWidth(childLayout->PreferredWidth());
    ownLayout->SetIgnoreLayout(childLayout->IgnoreLayout());
}

}  // namespace Tether::Controls
