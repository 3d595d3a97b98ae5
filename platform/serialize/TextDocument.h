#pragma once
// An asset holding the text of a plain file under the assets root (an Android manifest, a
// licence): files named *.txt or *.xml load as one. Code may replace the text in memory;
// the authoring tool writes edited documents back over their files.
#include <string>

#include "platform/reflect/Object.h"

namespace engine {

class TextDocument : public EngineObject {
    DROPSTEP_OBJECT(TextDocument)
public:
    TextDocument() = default;
    explicit TextDocument(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    // Marks the document edited when the text differs.
    void SetText(std::string text);
    bool IsEdited() const { return edited_; }
    void MarkSaved() { edited_ = false; }

private:
    std::string text_;
    bool edited_ = false;
};

}  // namespace engine
