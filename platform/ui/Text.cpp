/*
 * Registers the text label and the enums of its settings for reflection, so that each setting can
 * be reached by name. Every setting has two entries: an m_ name bound straight to the private
 * field, and a property name that goes through the getter and setter. The setters only store their
 * argument, so both routes leave the same state.
 */
#include "platform/ui/Text.h"

#include "platform/reflect/Registration.h"

namespace engine {

// The strings are separate from the C++ names: renaming an enumerator leaves its string as it was,
// and a new enumerator needs its own entry here.
DROPSTEP_REFLECT_ENUM(TextStyle, "Dropstep.UI.TextStyle",
                      {{"Normal", TextStyle::Normal},
                       {"Bold", TextStyle::Bold},
                       {"Italic", TextStyle::Italic},
                       {"BoldItalic", TextStyle::BoldItalic}});
// The values run row by row, three to a row: BottomLeft is 6, so its row is 6 / 3 = 2 and its
// column 6 % 3 = 0, both counted from 0.
DROPSTEP_REFLECT_ENUM(TextAlignment, "Dropstep.UI.TextAlignment",
                      {{"TopLeft", TextAlignment::TopLeft},
                       {"Top", TextAlignment::Top},
                       {"TopRight", TextAlignment::TopRight},
                       {"Left", TextAlignment::Left},
                       {"Centre", TextAlignment::Centre},
                       {"Right", TextAlignment::Right},
                       {"BottomLeft", TextAlignment::BottomLeft},
                       {"Bottom", TextAlignment::Bottom},
                       {"BottomRight", TextAlignment::BottomRight}});
DROPSTEP_REFLECT_ENUM(LineBreaking, "Dropstep.UI.LineBreaking",
                      {{"Wrap", LineBreaking::Wrap}, {"Overflow", LineBreaking::Overflow}});
// Overflow is also a LineBreaking name; the two enums are distinct types, each with its own table.
DROPSTEP_REFLECT_ENUM(LineClipping, "Dropstep.UI.LineClipping",
                      {{"Truncate", LineClipping::Truncate}, {"Overflow", LineClipping::Overflow}});

// &Text::LineBreaking and &Text::LineClipping are the getters here; inside the class they hide the
// enums of the same names.
DROPSTEP_REFLECT_CLASS(Text, "Dropstep.UI.Text", Graphic) {
    type.Authored<&Text::text_>("m_Text")
        .Authored<&Text::fontSize_>("m_FontSize")
        .Authored<&Text::font_>("m_Font")
        .Property<&Text::GetText, &Text::SetText>("text")
        .Property<&Text::FontSize, &Text::SetFontSize>("fontSize")
        .Authored<&Text::style_>("m_Style")
        .Authored<&Text::bestFit_>("m_BestFit")
        .Authored<&Text::minSize_>("m_MinSize")
        .Authored<&Text::maxSize_>("m_MaxSize")
        .Authored<&Text::alignment_>("m_Alignment")
        .Authored<&Text::alignToGlyphs_>("m_AlignToGlyphs")
        .Authored<&Text::richText_>("m_RichText")
        .Authored<&Text::lineBreaking_>("m_LineBreaking")
        .Authored<&Text::lineClipping_>("m_LineClipping")
        .Authored<&Text::lineSpacing_>("m_LineSpacing")
        .Property<&Text::Font, &Text::SetFont>("font")
        .Property<&Text::Style, &Text::SetStyle>("style")
        .Property<&Text::BestFit, &Text::SetBestFit>("bestFit")
        .Property<&Text::BestFitMinSize, &Text::SetBestFitMinSize>("bestFitMinSize")
        .Property<&Text::BestFitMaxSize, &Text::SetBestFitMaxSize>("bestFitMaxSize")
        .Property<&Text::Alignment, &Text::SetAlignment>("alignment")
        .Property<&Text::AlignToGlyphs, &Text::SetAlignToGlyphs>("alignToGlyphs")
        .Property<&Text::RichText, &Text::SetRichText>("richText")
        .Property<&Text::LineBreaking, &Text::SetLineBreaking>("lineBreaking")
        .Property<&Text::LineClipping, &Text::SetLineClipping>("lineClipping")
        .Property<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing");
}

}  // namespace engine
