/*
 * Registers the text document type with one reflected property read through Text(), and tracks
 * replacement of its text.
 */
#include "platform/serialize/TextDocument.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(TextDocument, "Dropstep.TextDocument", EngineObject) {
    type.Property<&TextDocument::Text>("text");
}

void TextDocument::SetText(std::string text) {
    // The comparison is with the current text, not the saved one: changing "a" to "b" and back
    // leaves the document edited.
    if (text == text_) return;
    text_ = std::move(text);
    edited_ = true;
}

}  // namespace engine
