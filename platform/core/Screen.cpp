/*
 * Keeps one process-wide record of screen size and density, created with its defaults on first use
 * and replaced as a whole by Set.
 */
#include "platform/core/Screen.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 160;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

void Screen::Set(int width, int height, float dpi) { State() = {width, height, dpi}; }

}  // namespace engine
