#pragma once
// Shares a text with the game's short store link through the native share sheet. The
// author sets the link; without one, starting raises "No Android short store link" (the
// engine logs it) and sharing still works with an empty link.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"

namespace Marlstone::Examples {

class SetupShare : public engine::Component {
    DROPSTEP_OBJECT(SetupShare)
public:
    // The registered instance; when there is none (or it was removed), the first active one
    // in the loaded scenes. May be none.
    static engine::Ref<SetupShare> Instance();

    void OnFirstFrame() override;
    // Shares `text` + " \n" + " " + the store link, with `subject` unless it is empty.
    void ShareText(const std::string& text, const std::string& subject = "");

private:
    static engine::Ref<SetupShare> _instance;

    std::string android_short_store_link;
    std::string ios_short_store_link;  // for the other mobile platform; not read here
};

}  // namespace Marlstone::Examples
