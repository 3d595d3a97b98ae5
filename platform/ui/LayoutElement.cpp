/*
 * Registers the size requests of a UI object by name, each reachable as a field under its m_ name
 * and as a property through its accessors. No layout is computed here: the component only stores
 * the values.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(LayoutElement, "Dropstep.UI.LayoutElement", Component) {
    // A new setting needs an Authored and a Property entry to be reachable both ways. The setters
    // store values as given and request no layout pass; that request is a separate call,
    // LayoutRect::MarkForRebuild.
    type.Authored<&LayoutElement::minWidth_>("m_MinWidth")
        .Authored<&LayoutElement::minHeight_>("m_MinHeight")
        .Authored<&LayoutElement::preferredWidth_>("m_PreferredWidth")
        .Authored<&LayoutElement::preferredHeight_>("m_PreferredHeight")
        .Authored<&LayoutElement::flexibleWidth_>("m_FlexibleWidth")
        .Authored<&LayoutElement::flexibleHeight_>("m_FlexibleHeight")
        .Authored<&LayoutElement::ignoreLayout_>("m_IgnoreLayout")
        .Property<&LayoutElement::MinWidth, &LayoutElement::SetMinWidth>("minWidth")
        .Property<&LayoutElement::MinHeight, &LayoutElement::SetMinHeight>("minHeight")
        .Property<&LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth>("preferredWidth")
        .Property<&LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight>("preferredHeight")
        .Property<&LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth>("flexibleWidth")
        .Property<&LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight>("flexibleHeight")
        .Property<&LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout>("ignoreLayout");
}

}  // namespace engine
