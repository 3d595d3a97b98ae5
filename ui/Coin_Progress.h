#pragma once
// A small display that mirrors the score into a text field.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/Text.h"

class Coin_Progress : public engine::Component {
    DROPSTEP_OBJECT(Coin_Progress)
public:
    engine::Ref<engine::Text> text;
    int score = 0;  // authored; the display does not read it

    void OnFirstFrame() override;
    // Unsubscribes, so a display removed before the score manager is not called any more.
    void OnRemove() override;

private:
    void ShowScore(int newScore);
};
