#pragma once
// The integration screen's banner button: hides the banner when it is shown and asks for it
// otherwise, naming the next action on the label of its own object.
#include "platform/core/Component.h"

namespace Marlstone::Examples {

class BannerToggle : public engine::Component {
    DROPSTEP_OBJECT(BannerToggle)
public:
    void OnFirstFrame() override { ShowState(); }
    void OnClick();

private:
    void ShowState() const;
};

}  // namespace Marlstone::Examples
