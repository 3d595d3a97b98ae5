/*
 * Turns the painted UI quads into GL draws. Each Draw makes the GL objects if there are none,
 * paints the canvases into the mesh, brings the atlas texture and vertex buffer up to date, then
 * issues one draw per range. Painting comes before the uploads because laying out text can add
 * glyphs to the atlas. `uploaded_` mirrors what the vertex buffer holds, so it is cleared whenever
 * the GL objects go, and the next Draw then rebuilds everything.
 */
#include "platform/ui/draw/UiRenderer.h"

#include <cmath>
#include <cstring>

#include "platform/render/draw/GlProgram.h"
#include "platform/ui/draw/UiShaders.h"

namespace engine::draw {

struct UiRenderer::Gpu {
    GLuint program = 0, vao = 0, buffer = 0, atlas = 0;
    GLint screen = -1;
    std::size_t capacity = 0;  // vertices the buffer holds
};

UiRenderer::UiRenderer(std::filesystem::path fontsFolder) : text_(std::move(fontsFolder)), painter_(text_) {}

// Defined here because the unique_ptr can only destroy Gpu where that type is complete. It deletes
// no GL objects; ReleaseGpuObjects does that, while the context is current.
UiRenderer::~UiRenderer() = default;

void UiRenderer::EnsureGpu() {
    if (gpu_) return;
    auto gpu = std::make_unique<Gpu>();
    gpu->program = BuildProgram("ui", shaders::kUiVertex, shaders::kUiFragment);
    gpu->screen = glGetUniformLocation(gpu->program, "uScreen");
    glGenVertexArrays(1, &gpu->vao);
    glBindVertexArray(gpu->vao);
    glGenBuffers(1, &gpu->buffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->buffer);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, rgba)));
    glEnableVertexAttribArray(3);
    // Reads four floats starting at `kind`, so kind, halfWidth, halfHeight and radius must stay
    // adjacent and in this order in UiVertex. The next attribute needs the same of softness and
    // fill.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, kind)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, softness)));
    glBindVertexArray(0);
    gpu->atlas = MakeSmoothTexture();
    // Atlas rows are packed single bytes; GL's default alignment of 4 would misread rows whose
    // width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GlyphAtlas& atlas = text_.Atlas();
    // Sends the whole atlas, not just its dirty rows: glyphs uploaded to an earlier context are no
    // longer marked dirty, yet this new texture lacks them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Pixels());
    text_.Atlas().MarkUploaded();
    gpu_ = std::move(gpu);
    uploaded_.clear();
}

void UiRenderer::ReleaseGpuObjects() {
    if (!gpu_) return;
    glDeleteProgram(gpu_->program);
    glDeleteVertexArrays(1, &gpu_->vao);
    glDeleteBuffers(1, &gpu_->buffer);
    glDeleteTextures(1, &gpu_->atlas);
    ForgetGpuObjects();
}

// Drops the object names without any GL call, for a context that has already taken its objects
// with it.
void UiRenderer::ForgetGpuObjects() {
    gpu_.reset();
    uploaded_.clear();
}

void UiRenderer::UploadAtlas() {
    GlyphAtlas& atlas = text_.Atlas();
    if (atlas.DirtyBegin() == atlas.DirtyEnd()) return;
    glBindTexture(GL_TEXTURE_2D, gpu_->atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int first = atlas.DirtyBegin();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kSize, atlas.DirtyEnd() - first, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Pixels() + static_cast<std::size_t>(first) * GlyphAtlas::kSize);
    atlas.MarkUploaded();
    ++uploads_;
}

void UiRenderer::UploadVertices() {
    const std::vector<UiVertex>& vertices = painter_.Mesh().Vertices();
    const std::size_t bytes = vertices.size() * sizeof(UiVertex);
    // The same count and the same bytes mean the buffer already holds this frame.
    if (vertices.size() == uploaded_.size() && std::memcmp(vertices.data(), uploaded_.data(), bytes) == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->buffer);
    if (vertices.size() > gpu_->capacity) {
        // Takes the vector's capacity rather than its size, so a UI that grows by a few quads next
        // frame can still fit without a new allocation.
        gpu_->capacity = vertices.capacity();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu_->capacity * sizeof(UiVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    uploaded_ = vertices;
    ++uploads_;
}

void UiRenderer::Draw(Engine& engine, int width, int height) {
    EnsureGpu();
    drawCalls_ = uploads_ = 0;
    painter_.Paint(engine);
    if (painter_.Ranges().empty()) return;
    UploadAtlas();
    glBindVertexArray(gpu_->vao);
    UploadVertices();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage accumulates in the target: 0.5 drawn over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would leave it at 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(gpu_->program);
    glUniform2f(gpu_->screen, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu_->atlas);
    for (const CanvasPainter::Range& range : painter_.Ranges()) {
        if (range.clip) {
            glEnable(GL_SCISSOR_TEST);
            const Rect& clip = *range.clip;
            glScissor(static_cast<GLint>(std::floor(clip.x)), static_cast<GLint>(std::floor(clip.y)),
                      static_cast<GLsizei>(std::ceil(clip.width)), static_cast<GLsizei>(std::ceil(clip.height)));
        } else {
            // The range before may have left its clip switched on.
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.first), static_cast<GLsizei>(range.count));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine::draw
