/*
 * Animates a label by rewriting its text from a coroutine. OnFirstFrame must run first: it finds
 * the label and canvas group and saves the authored text, from which StartLoading refills the
 * builder before it starts the loop.
 */
#include "boot/LoadingDots.h"

#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(LoadingDots, "LoadingDots", engine::Component) {
    type.Field<&LoadingDots::m_switchTime>("m_switchTime").Method<&LoadingDots::StartLoading>("StartLoading");
}
DROPSTEP_REFLECT_CLASS(LoadingText, "LoadingText", LoadingDots) {}
namespace Corvane {
// Shares its short name with the game's class, so the namespace in the registered name tells the
// two apart.
DROPSTEP_REFLECT_CLASS(LoadingText, "Corvane.LoadingText", LoadingDots) {}
}  // namespace Corvane

namespace {
constexpr std::size_t kBuilderCapacity = 32;
constexpr int kMostDots = 3;
}  // namespace

void LoadingDots::OnFirstFrame() {
    myText = Find<engine::Text>();
    startText = myText ? myText->GetText() : std::string();
    group = FindAbove<engine::CanvasGroup>();
    textBuilder.reserve(kBuilderCapacity);
    StartLoading();
}

void LoadingDots::StartLoading() {
    textBuilder.clear();
    textBuilder += startText;
    StartRoutine(DotRoutine());
}

engine::Routine LoadingDots::DotRoutine() {
    int n = 0;
    while (true) {
        // A label without a canvas group counts as opaque.
        if (group && !(static_cast<double>(group->Alpha()) > 0.9)) co_return;
        // Here n is the number of dots added since the last cut: "Loading" is shown with one, two
        // and three dots, then with none.
        if (n < kMostDots) {
            textBuilder += '.';
            ++n;
        } else {
            // Capping the cut at the text's length keeps the unsigned subtraction from wrapping.
            textBuilder.erase(textBuilder.size() - std::min<std::size_t>(kMostDots, textBuilder.size()));
            n = 0;
        }
        ShowBuilder();
        co_await engine::RealSeconds{m_switchTime};
    }
}

void LoadingDots::ShowBuilder() const {
    if (myText) myText->SetText(textBuilder);
}
