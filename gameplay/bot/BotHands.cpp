/*
 * Both presses go straight to the engine's own calls, and one shared instance serves callers that
 * supply none.
 */
#include "gameplay/bot/BotHands.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

void BotHands::Tap(engine::Engine& engine) { engine.Input().QueuePrimaryPress(); }

bool BotHands::Press(engine::Engine&, engine::Button& button) { return button.Click(); }

BotHands& BotHands::Direct() {
    static BotHands hands;  // stateless
    return hands;
}
