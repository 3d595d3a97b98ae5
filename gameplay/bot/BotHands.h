#pragma once
// How the bot's presses reach the game. By default a tap enters the engine's input queue and
// a button is pressed by its click; a windowed run can send both through the window's
// events instead, as a player's would arrive.
namespace engine {
class Button;
class Engine;
}  // namespace engine

class BotHands {
public:
    virtual ~BotHands() = default;
    // A press of the primary pointer away from the UI, seen by the next frame.
    virtual void Tap(engine::Engine& engine);
    // A press on a shown, interactable button; returns whether it was pressed.
    virtual bool Press(engine::Engine& engine, engine::Button& button);

    // The hands used when a bot is given none.
    static BotHands& Direct();
};
