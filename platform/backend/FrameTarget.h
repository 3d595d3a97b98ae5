#pragma once
// Where a frame is drawn before it reaches the window: a multisampled colour and depth
// target (anti-aliased edges whatever the window's own framebuffer offers), resolved into
// a plain colour target that is shown and that screenshots read. Rebuilt when the size
// changes; the GL context must be current.
#include "platform/backend/PngFile.h"

namespace engine {

class FrameTarget {
public:
    static constexpr int kSamples = 4;

    ~FrameTarget() = default;

    // Binds the multisampled target of `width` x `height` for drawing, building it if needed.
    void Begin(int width, int height);
    // Resolves the samples and copies the frame to the window's framebuffer.
    void Present(int windowWidth, int windowHeight);
    // The resolved frame.
    void Read(FrameImage& into) const;

    void Release();
    void Forget();
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Build(int width, int height);

    // GL object names.
    unsigned int sampled_ = 0, sampledColor_ = 0, sampledDepth_ = 0;
    unsigned int resolved_ = 0, resolvedColor_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
