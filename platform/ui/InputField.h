#pragma once
// A single-line text input. Setting a different text raises onValueChanged with it (line
// breaks are removed and the text is cut to the character limit); ending the edit raises
// onEndEdit with the text.
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable {
    DROPSTEP_OBJECT(InputField)
public:
    std::shared_ptr<UIEventString> onValueChanged = std::make_shared<UIEventString>();
    std::shared_ptr<UIEventString> onEndEdit = std::make_shared<UIEventString>();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit. Counted in bytes of the text's UTF-8 form, cut at a character boundary.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    // Typing: appends text at the end, as SetText does.
    void Append(std::string_view typed);
    // The player is done editing (enter, or focus lost): raises onEndEdit.
    void EndEdit();

private:
    std::string Sanitize(std::string text) const;

    std::string text_;
    int characterLimit_ = 0;
};

}  // namespace engine
