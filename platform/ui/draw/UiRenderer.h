#pragma once
// Draws an engine's canvases with GL over whatever is in the bound framebuffer: one vertex
// buffer for the frame's UI quads (uploaded only when the quads changed), one glyph atlas
// texture (its changed rows uploaded), and one draw per canvas.
//
// The GL context must be current on every call; see SceneRenderer for a lost context.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/ui/draw/CanvasPainter.h"
#include "platform/ui/draw/TextPainter.h"
#include "platform/ui/draw/UiMesh.h"

namespace engine {
class Engine;
}

namespace engine::draw {

class UiRenderer {
public:
    explicit UiRenderer(std::filesystem::path fontsFolder);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(Engine& engine, int width, int height);
    void ReleaseGpuObjects();
    void ForgetGpuObjects();

    int DrawCalls() const { return drawCalls_; }
    int Uploads() const { return uploads_; }
    TextPainter& Text() { return text_; }
    // The quads of the last draw.
    const CanvasPainter& Painter() const { return painter_; }

private:
    struct Gpu;
    void EnsureGpu();
    void UploadAtlas();
    void UploadVertices();

    TextPainter text_;
    CanvasPainter painter_;
    std::unique_ptr<Gpu> gpu_;
    std::vector<UiVertex> uploaded_;
    int drawCalls_ = 0;
    int uploads_ = 0;
};

}  // namespace engine::draw
