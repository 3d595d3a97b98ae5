/*
 * Holds callbacks until a later frame and then runs them from the frame loop. Post stamps each
 * with the frame it is due in, and SampleInput takes out those that have come due.
 */
#include "platform/device/MainThreadAnswers.h"

#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"

namespace engine {

namespace {
void InstallAnswers(Engine& engine) { engine.AddSystem(std::make_shared<MainThreadAnswers>()); }
[[maybe_unused]] const bool installed = (Engine::AddExtension(&InstallAnswers), true);
}  // namespace

void MainThreadAnswers::Post(int frames, std::function<void()> answer) {
    Engine& engine = Engine::Current();
    auto* answers = engine.FindSystem<MainThreadAnswers>();
    if (!answers) throw InvalidOperationError("the running engine has no queue for device answers");
    // Zero or a negative count still means the next frame: at frame 100, 0 gives 101 and 3 gives
    // 103.
    answers->waiting_.push_back({engine.Time().CurrentFrame() + std::max(frames, 1), std::move(answer)});
}

// An answer may post another; it waits for a later frame, so the taken list stays whole.
void MainThreadAnswers::SampleInput(Engine& engine) {
    const std::int64_t frame = engine.Time().CurrentFrame();
    const auto notDue = [frame](const Waiting& w) { return w.dueFrame > frame; };
    // Stable, so both groups keep posting order: at frame 5, due frames 5, 9, 5 become 9 | 5, 5.
    const auto firstDue = std::stable_partition(waiting_.begin(), waiting_.end(), notDue);
    std::vector<Waiting> due(std::make_move_iterator(firstDue), std::make_move_iterator(waiting_.end()));
    // The tail holds only moved-from entries now and must go before an answer can post behind it.
    waiting_.erase(firstDue, waiting_.end());
    for (Waiting& w : due) Engine::Guarded(w.answer);
}

}  // namespace engine
