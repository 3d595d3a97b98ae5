/*
 * Combines the settings of the groups along an object's parent chain. One walker visits the
 * enabled groups from the object up to the root, and the three queries differ in what they do at
 * each: multiply the alpha, or stop at the first group whose flag is off. Nothing is cached, so a
 * changed group counts at the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(CanvasGroup, "Dropstep.UI.CanvasGroup", Component) {
    type.Authored<&CanvasGroup::alpha_>("m_Alpha")
        .Authored<&CanvasGroup::interactable_>("m_Interactable")
        .Authored<&CanvasGroup::blocksRaycasts_>("m_BlocksRaycasts")
        .Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha")
        .Property<&CanvasGroup::Interactable, &CanvasGroup::SetInteractable>("interactable")
        .Property<&CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts>("blocksRaycasts");
}

namespace {
// Visits the enabled groups of the object and its ancestors while `visit` returns true.
template <class Visit> bool EveryGroup(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* o = &object; o; o = o->ParentObject())
        for (const auto& group : o->FindAll<CanvasGroup>())
            if (group->Enabled() && !visit(*group)) return false;
    // Also reached when no enabled group exists, so an ungrouped object allows input.
    return true;
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    // Returns true each time so that no group is skipped: 0.5 under 0.5 gives 0.25.
    EveryGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return EveryGroup(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    return EveryGroup(object, [](const CanvasGroup& g) { return g.BlocksRaycasts(); });
}

}  // namespace engine
