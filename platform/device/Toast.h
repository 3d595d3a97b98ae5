#pragma once
// A short message shown near the top of the game window for a few seconds (a notification
// that came due, "Copied to the clipboard"). Toasts shown together stack downwards.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"

namespace engine {

class Toast : public Component {
    DROPSTEP_OBJECT(Toast)
public:
    static constexpr double ShowSeconds = 3.0;

    // Builds the toast's UI objects in the current engine.
    static Ref<Toast> Show(const std::string& message);

    const std::string& Message() const { return message_; }
    void OnFrame() override;

private:
    std::string message_;
    double shownFor_ = 0;
};

}  // namespace engine
