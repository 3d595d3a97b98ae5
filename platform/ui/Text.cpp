#include "platform/ui/Text.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Text, "Dropstep.UI.Text", Graphic) {
    type.Authored<&Text::text_>("m_Text")
        .Authored<&Text::fontSize_>("m_FontSize")
        .Authored<&Text::font_>("m_Font")
        .Property<&Text::GetText, &Text::SetText>("text")
        .Property<&Text::FontSize, &Text::SetFontSize>("fontSize")
        .Property<&Text::Font, &Text::SetFont>("font");
}

}  // namespace engine
