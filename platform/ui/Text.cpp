#include "platform/ui/Text.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_ENUM(FontStyle, "Dropstep.UI.FontStyle",
                      {{"Normal", FontStyle::Normal},
                       {"Bold", FontStyle::Bold},
                       {"Italic", FontStyle::Italic},
                       {"BoldAndItalic", FontStyle::BoldAndItalic}});
DROPSTEP_REFLECT_ENUM(TextAnchor, "Dropstep.UI.TextAnchor",
                      {{"UpperLeft", TextAnchor::UpperLeft},
                       {"UpperCenter", TextAnchor::UpperCenter},
                       {"UpperRight", TextAnchor::UpperRight},
                       {"MiddleLeft", TextAnchor::MiddleLeft},
                       {"MiddleCenter", TextAnchor::MiddleCenter},
                       {"MiddleRight", TextAnchor::MiddleRight},
                       {"LowerLeft", TextAnchor::LowerLeft},
                       {"LowerCenter", TextAnchor::LowerCenter},
                       {"LowerRight", TextAnchor::LowerRight}});
DROPSTEP_REFLECT_ENUM(HorizontalWrapMode, "Dropstep.UI.HorizontalWrapMode",
                      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
DROPSTEP_REFLECT_ENUM(VerticalWrapMode, "Dropstep.UI.VerticalWrapMode",
                      {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});

DROPSTEP_REFLECT_CLASS(Text, "Dropstep.UI.Text", Graphic) {
    type.Authored<&Text::text_>("m_Text")
        .Authored<&Text::fontSize_>("m_FontSize")
        .Authored<&Text::font_>("m_Font")
        .Property<&Text::GetText, &Text::SetText>("text")
        .Property<&Text::FontSize, &Text::SetFontSize>("fontSize")
        .Authored<&Text::fontStyle_>("m_FontStyle")
        .Authored<&Text::bestFit_>("m_BestFit")
        .Authored<&Text::minSize_>("m_MinSize")
        .Authored<&Text::maxSize_>("m_MaxSize")
        .Authored<&Text::alignment_>("m_Alignment")
        .Authored<&Text::alignByGeometry_>("m_AlignByGeometry")
        .Authored<&Text::richText_>("m_RichText")
        .Authored<&Text::horizontalOverflow_>("m_HorizontalOverflow")
        .Authored<&Text::verticalOverflow_>("m_VerticalOverflow")
        .Authored<&Text::lineSpacing_>("m_LineSpacing")
        .Property<&Text::Font, &Text::SetFont>("font")
        .Property<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle")
        .Property<&Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit>("resizeTextForBestFit")
        .Property<&Text::ResizeTextMinSize, &Text::SetResizeTextMinSize>("resizeTextMinSize")
        .Property<&Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize>("resizeTextMaxSize")
        .Property<&Text::Alignment, &Text::SetAlignment>("alignment")
        .Property<&Text::AlignByGeometry, &Text::SetAlignByGeometry>("alignByGeometry")
        .Property<&Text::SupportRichText, &Text::SetSupportRichText>("supportRichText")
        .Property<&Text::HorizontalOverflow, &Text::SetHorizontalOverflow>("horizontalOverflow")
        .Property<&Text::VerticalOverflow, &Text::SetVerticalOverflow>("verticalOverflow")
        .Property<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing");
}

}  // namespace engine
