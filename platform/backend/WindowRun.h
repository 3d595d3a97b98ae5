#pragma once
// Running an engine in its window: on the real clock until the window closes, or offscreen
// on 1/60 s frames until the frame to save as a picture has been drawn.
#include <ostream>
#include <string>

#include "platform/backend/WindowBackend.h"
#include "platform/core/EngineSystem.h"

namespace engine {

// Saves the window's frame once the run has drawn `frames` frames (it draws after the
// window). A picture that cannot be written ends the attempt too, reported on `out` after
// `program`'s name, so the run stops.
class ScreenshotAt final : public EngineSystem {
public:
    ScreenshotAt(WindowBackend& window, std::string file, int frames, std::string program, std::ostream& out);

    void Render(Engine& engine) override;
    void Save(Engine& engine);
    bool Done() const { return done_; }
    // The exit code the picture gives the run.
    int Status() const { return saved_ ? 0 : 1; }

private:
    WindowBackend& window_;
    std::string file_;
    int frames_;
    std::string program_;
    std::ostream& out_;
    int drawn_ = 0;
    bool done_ = false;
    bool saved_ = false;
};

// Frames on the real clock until the engine is asked to quit (closing the window asks).
void RunUntilClosed(Engine& engine);
// Frames of 1/60 s until `screenshot` is done or the engine quits; the picture's exit code.
int RunToScreenshot(Engine& engine, const ScreenshotAt& screenshot);

}  // namespace engine
