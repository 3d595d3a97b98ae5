/*
 * Keeps the text form of the data it is given and shows it.
 */
#include "binding/controls/TextItemPresenter.h"

#include "platform/reflect/Registration.h"
#include "platform/ui/Text.h"

namespace Tether::Controls {

DROPSTEP_REFLECT_CLASS(TextItemPresenter, "Tether.Controls.TextItemPresenter", engine::Component) {
    type.Property<&TextItemPresenter::GetData>("Data");
}

void TextItemPresenter::SetData(const DynamicValue& data) {
    const std::string* text = data.AsString();
    m_data = text ? *text : data.ToString();
    // Without a text component the text is still kept, so GetData returns it.
    if (const auto label = Find<engine::Text>()) label->SetText(m_data);
}

}  // namespace Tether::Controls
