/*
 * Cleans the text given to its setters, then stores it. SetText, Append and SetCharacterLimit
 * share one path that raises onValueChanged only when the cleaned text differs from the stored
 * one, while SetTextWithoutNotify stores it silently.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(InputField, "Dropstep.UI.InputField", Selectable) {
    type.Authored<&InputField::text_>("m_Text")
        .Authored<&InputField::characterLimit_>("m_CharacterLimit")
        .Field<&InputField::onValueChanged>("onValueChanged")
        .Field<&InputField::onEndEdit>("onEndEdit")
        .Property<&InputField::GetText, &InputField::SetText>("text")
        .Property<&InputField::CharacterLimit, &InputField::SetCharacterLimit>("characterLimit")
        .Method<&InputField::SetTextWithoutNotify>("SetTextWithoutNotify")
        .Method<&InputField::EndEdit>("EndEdit");
}

std::string InputField::Sanitize(std::string text) const {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    const auto limit = static_cast<std::size_t>(characterLimit_);
    if (limit == 0 || text.size() <= limit) return text;
    // Steps back over UTF-8 continuation bytes (10xxxxxx). With a limit of 2, "aé" is three bytes
    // and text[2] lies inside é, so the cut moves to 1 and "a" remains.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // inside a character
    text.resize(cut);
    return text;
}

void InputField::SetText(std::string text) {
    text = Sanitize(std::move(text));
    // Compared after cleaning, so typing into a full field raises nothing.
    if (text == text_) return;
    text_ = std::move(text);
    const std::string value = text_;  // listeners may edit the field while it is raised
    if (onValueChanged) onValueChanged->Invoke(value);
}

void InputField::SetTextWithoutNotify(std::string text) { text_ = Sanitize(std::move(text)); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Runs the current text through again, so a lower limit shortens it and notifies listeners.
    SetText(text_);
}

void InputField::Append(std::string_view typed) { SetText(text_ + std::string(typed)); }

void InputField::EndEdit() {
    const std::string value = text_;
    if (onEndEdit) onEndEdit->Invoke(value);
}

}  // namespace engine
