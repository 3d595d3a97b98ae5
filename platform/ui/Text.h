#pragma once
// A text label.
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
    DROPSTEP_OBJECT(Text)
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

private:
    std::string text_;
    int fontSize_ = 14;
    std::string font_;
};

}  // namespace engine
