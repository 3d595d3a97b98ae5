#pragma once
// What the two ad trigger scripts share: at the first frame they find their show button and
// status text by scene-object name, and from then on colour the status label once a second,
// blue while their kind of ad is ready and red otherwise.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Marlstone::Examples::IS {

class AdButtonScript : public engine::Component {
    DROPSTEP_OBJECT(AdButtonScript)
public:
    static constexpr engine::Color kReady{0, 0, 1, 1};
    static constexpr engine::Color kNotReady{1, 0, 0, 1};

    void OnFirstFrame() override;
    engine::Routine CheckAvailable();

protected:
    // The names of the button and the status text, and whether the script's ad is ready.
    virtual const char* ButtonName() const = 0;
    virtual const char* StatusName() const = 0;
    virtual bool IsAvailable() const = 0;

    engine::Ref<engine::SceneObject> showButton;
    engine::Ref<engine::Text> statusText;

private:
    void Colour(engine::Color color) const;
};

}  // namespace Marlstone::Examples::IS
