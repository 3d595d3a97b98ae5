#pragma once
// Asks the platform for the advertising identifier when it starts, then shows the answer on
// its label (when there is one) and logs it.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace Vesper {

class AdvertisingIDText : public engine::Component {
    DROPSTEP_OBJECT(AdvertisingIDText)
public:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Text> AdvertisingIdentifierText;
};

}  // namespace Vesper
