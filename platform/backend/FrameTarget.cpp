/*
 * A frame passes through two framebuffers: Begin binds the multisampled one for drawing, and
 * Present resolves it into a plain one and stretches that onto the window. Read takes its pixels
 * from the plain one, so it returns the frame of the last Present. Both are built together on
 * first use or when the size changes, and all calls except Forget and the size getters may use GL.
 */
#include "platform/backend/FrameTarget.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void FrameTarget::Build(int width, int height) {
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Keeps the count between 1 and what the driver offers: a maximum of 8 gives 4, a maximum of 2
    // gives 2.
    const GLsizei samples = std::min(kSamples, std::max(maxSamples, 1));
    glGenRenderbuffers(1, &sampledColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &sampledDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &sampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sampledDepth_);
    glGenRenderbuffers(1, &resolvedColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the frame target cannot be built");
    // Stored only once the build has succeeded. After a throw they are still 0, so the next Begin
    // with a real size builds again, and its Release frees what was left half made.
    width_ = width;
    height_ = height;
}

void FrameTarget::Begin(int width, int height) {
    if (width != width_ || height != height_ || sampled_ == 0) Build(width, height);
    // Needed on every frame, since Build and Present both leave another framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
}

void FrameTarget::Present(int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // GL does not scale while resolving multisampled colour, so this copy keeps the size and the
    // next one stretches to the window.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Read(FrameImage& into) const {
    into.width = width_;
    into.height = height_;
    into.rgb.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
    // Nothing has been built yet: the size is 0 x 0 and the image stays empty.
    if (resolved_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    // Image rows have no padding: a width of 5 takes 15 bytes, which does not fit GL's default
    // alignment of 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's rows run from the bottom; the image's from the top.
    for (int row = 0; row < height_; ++row)
        glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGB, GL_UNSIGNED_BYTE,
                     into.rgb.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void FrameTarget::Release() {
    if (sampled_ == 0 && resolved_ == 0) return;
    glDeleteFramebuffers(1, &sampled_);
    glDeleteFramebuffers(1, &resolved_);
    glDeleteRenderbuffers(1, &sampledColor_);
    glDeleteRenderbuffers(1, &sampledDepth_);
    glDeleteRenderbuffers(1, &resolvedColor_);
    Forget();
}

// Drops the names without any GL call, for when their context is gone; deleting them later could
// hit new objects that were given the same numbers. The zeroed size and names make the next Begin
// build afresh.
void FrameTarget::Forget() {
    sampled_ = sampledColor_ = sampledDepth_ = resolved_ = resolvedColor_ = 0;
    width_ = height_ = 0;
}

}  // namespace engine
