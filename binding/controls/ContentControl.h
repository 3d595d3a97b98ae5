#pragma once
// Shows one bound value as one child, made from the first DataTemplate whose data type is the
// value's runtime type; the child gets the value as its BindingContext's value. A template
// that allows caching keeps its object for later values of the same type (deactivated while
// another type shows). The control's layout element mirrors the shown child's.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <unordered_map>
#include <vector>

#include "binding/controls/DataTemplate.h"
#include "binding/databinding/BindingEndpoint.h"
#include "platform/core/Component.h"
#include "platform/reflect/TypeInfo.h"

namespace Tether::Controls {

class ContentControl : public engine::Component {
    DROPSTEP_OBJECT(ContentControl)
public:
    ContentControl();

    const std::shared_ptr<DataBinding::BindingEndpoint>& ContentEndpoint() const { return _contentEndpoint; }
    std::vector<std::shared_ptr<DataTemplate>>& Templates() { return _templates; }
    const engine::Ref<engine::SceneObject>& CurrentSceneObject() const { return m_currentSceneObject; }

    void OnFixedStep() override;
    void UpdateContent();

private:
    void HideCurrent();
    void ShowCached(const engine::Ref<engine::SceneObject>& object, const DynamicValue& value);
    void ShowFromTemplate(const DynamicValue& value);
    const DataTemplate* FindTemplate(const engine::reflect::TypeInfo& type) const;
    void MirrorLayout();

    std::shared_ptr<DataBinding::BindingEndpoint> _contentEndpoint;
    std::vector<std::shared_ptr<DataTemplate>> _templates;
    std::unordered_map<const engine::reflect::TypeInfo*, engine::Ref<engine::SceneObject>> _cachedContent;
    engine::Ref<engine::SceneObject> m_currentSceneObject;
    bool m_sceneObjectCached = false;
};

}  // namespace Tether::Controls
