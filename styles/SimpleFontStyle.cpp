/*
 * Copies a stored text style onto the text of a scene object, and decides whether a dynamic value
 * holds something that can apply itself. ResourceBinding asks AsApplyResource first; a null answer
 * means the value is written into the target member instead.
 */
#include "styles/SimpleFontStyle.h"

namespace Hueset {

DROPSTEP_REFLECT_RECORD(FontData, "Hueset.FontData") {
    type.Field<&FontData::font>("font")
        .Field<&FontData::fontSize>("fontSize")
        .Field<&FontData::fontStyle>("fontStyle")
        .Field<&FontData::bestFit>("bestFit")
        .Field<&FontData::minSize>("minSize")
        .Field<&FontData::maxSize>("maxSize")
        .Field<&FontData::alignment>("alignment")
        .Field<&FontData::alignByGeometry>("alignByGeometry")
        .Field<&FontData::richText>("richText")
        .Field<&FontData::horizontalOverflow>("horizontalOverflow")
        .Field<&FontData::verticalOverflow>("verticalOverflow")
        .Field<&FontData::lineSpacing>("lineSpacing");
}

DROPSTEP_REFLECT_RECORD(SimpleFontStyle, "Hueset.SimpleFontStyle") {
    // The properties read and write the same m_FontData and m_Color as the two fields, so setting
    // FontSize also changes m_FontData.fontSize.
    type.Field<&SimpleFontStyle::m_FontData>("m_FontData")
        .Field<&SimpleFontStyle::m_Color>("m_Color")
        .Property<&SimpleFontStyle::Font, &SimpleFontStyle::SetFont>("Font")
        .Property<&SimpleFontStyle::SupportRichText, &SimpleFontStyle::SetSupportRichText>("SupportRichText")
        .Property<&SimpleFontStyle::ResizeTextForBestFit, &SimpleFontStyle::SetResizeTextForBestFit>(
            "ResizeTextForBestFit")
        .Property<&SimpleFontStyle::ResizeTextMinSize, &SimpleFontStyle::SetResizeTextMinSize>("ResizeTextMinSize")
        .Property<&SimpleFontStyle::ResizeTextMaxSize, &SimpleFontStyle::SetResizeTextMaxSize>("ResizeTextMaxSize")
        .Property<&SimpleFontStyle::Alignment, &SimpleFontStyle::SetAlignment>("Alignment")
        .Property<&SimpleFontStyle::AlignByGeometry, &SimpleFontStyle::SetAlignByGeometry>("AlignByGeometry")
        .Property<&SimpleFontStyle::FontSize, &SimpleFontStyle::SetFontSize>("FontSize")
        .Property<&SimpleFontStyle::HorizontalOverflow, &SimpleFontStyle::SetHorizontalOverflow>("HorizontalOverflow")
        .Property<&SimpleFontStyle::VerticalOverflow, &SimpleFontStyle::SetVerticalOverflow>("VerticalOverflow")
        .Property<&SimpleFontStyle::LineSpacing, &SimpleFontStyle::SetLineSpacing>("LineSpacing")
        .Property<&SimpleFontStyle::GetFontStyle, &SimpleFontStyle::SetFontStyle>("FontStyle")
        .Property<&SimpleFontStyle::Color, &SimpleFontStyle::SetColor>("Color");
}

void SimpleFontStyle::Apply(engine::SceneObject* target) const {
    // ResourceBinding passes null when its endpoint has no object.
    if (!target) return;
    const auto text = target->Find<engine::Text>();
    if (!text) return;
    // Every setting is written, even those at their defaults, so nothing from an earlier style
    // remains. A new FontData field needs a line here as well as its registration above.
    text->SetFont(m_FontData.font);
    text->SetFontSize(m_FontData.fontSize);
    text->SetStyle(m_FontData.fontStyle);
    text->SetBestFit(m_FontData.bestFit);
    text->SetBestFitMinSize(m_FontData.minSize);
    text->SetBestFitMaxSize(m_FontData.maxSize);
    text->SetAlignment(m_FontData.alignment);
    text->SetAlignToGlyphs(m_FontData.alignByGeometry);
    text->SetRichText(m_FontData.richText);
    text->SetLineBreaking(m_FontData.horizontalOverflow);
    text->SetLineClipping(m_FontData.verticalOverflow);
    text->SetLineSpacing(m_FontData.lineSpacing);
    text->SetColor(m_Color);
}

const IApplyResource* AsApplyResource(const Tether::DynamicValue& value) {
    // Covers objects that implement the interface themselves. The cast gives null for a null
    // object, and the record test follows.
    if (const auto* object = dynamic_cast<const IApplyResource*>(value.AsObject())) return object;
    const auto* record = value.TryGet<engine::reflect::RecordValue>();
    // The type must match exactly before the cast, because static_cast does not check what the
    // record's data really is. Another record, such as a colour block, gives null. A further
    // self-applying record type would need its own test here.
    if (record && record->type == &engine::reflect::TypeOf<SimpleFontStyle>())
        return static_cast<const SimpleFontStyle*>(record->data.get());
    return nullptr;
}

}  // namespace Hueset
