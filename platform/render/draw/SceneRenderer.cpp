/*
 * Renders one frame of a scene: Draw creates the GL objects if there are none, picks camera and
 * sky, clears, paints the gradient, sorts the visible visuals into batches and draws the opaque
 * batches before the blended ones. Gpu holds what is independent of the scene, and each Batch
 * holds the vertex array and instance buffer of one mesh and material pair. Batches refer to Gpu's
 * mesh buffers, so the two are always dropped together. Draw expects depth testing to be off on
 * entry and leaves it off.
 */
#include "platform/render/draw/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/VisualSet.h"
#include "platform/render/draw/GlProgram.h"
#include "platform/render/draw/MeshGeometry.h"
#include "platform/render/draw/SceneShaders.h"

namespace engine::draw {

namespace {

// The enumerators of MeshKind must run from 0 to 5, because they are used as indices into
// Gpu::meshes.
constexpr int kMeshKinds = 6;
constexpr Vector3 kLight{0.42f, 0.82f, 0.39f};  // towards the light, normalised below
// Distances from the camera in world units. Fog starts at 22 and peaks at 60, where the shader
// mixes in 85% of the lower sky colour; halfway, at 41, it is 42.5%.
constexpr float kFogStart = 22, kFogEnd = 60;

// Copied to the instance buffer byte for byte, so its layout must match the vertex attributes set
// in BatchFor: four matrix columns, then the colour, each four floats. The comparison lets
// DrawBatches detect a changed frame.
struct Instance {
    std::array<float, 16> placement;
    Color color;
    friend bool operator==(const Instance&, const Instance&) = default;
};

// The vector must not have zero length, as it is divided by its magnitude.
Vector3 Normalised(Vector3 v) { return v / v.Magnitude(); }

}  // namespace

struct SceneRenderer::Gpu {
    GLuint skyProgram = 0, meshProgram = 0;
    GLuint skyTexture = 0, emptyVao = 0;
    GLint skyHeight = -1;
    // A location of -1 means the uniform was not found; GL ignores values set to it.
    GLint viewProjection = -1, light = -1, camera = -1, skyTop = -1, skyBottom = -1, edges = -1, fog = -1;
    struct Mesh {
        GLuint vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    std::array<Mesh, kMeshKinds> meshes;
};

struct SceneRenderer::Batch {
    MeshKind mesh;
    // Serves only as a grouping key and is never dereferenced; the colour comes from each visual.
    const void* material;
    std::vector<Instance> instances;  // this frame's
    std::vector<Instance> uploaded;   // what the instance buffer holds
    GLuint vao = 0, buffer = 0;
    bool transparent = false;
};

SceneRenderer::SceneRenderer() = default;

// Defined here, where Gpu and Batch are complete types, as their unique_ptrs require. It deletes
// no GL objects: that takes a call to ReleaseGpuObjects beforehand, with the context current.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::EnsureGpu() {
    if (gpu_) return;
    // Built in a local and moved to gpu_ at the end, so an exception on the way leaves gpu_ empty
    // and the next draw starts over.
    auto gpu = std::make_unique<Gpu>();
    gpu->skyProgram = BuildProgram("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    gpu->meshProgram = BuildProgram("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    gpu->skyHeight = glGetUniformLocation(gpu->skyProgram, "uHeight");
    const GLuint p = gpu->meshProgram;
    gpu->viewProjection = glGetUniformLocation(p, "uViewProjection");
    gpu->light = glGetUniformLocation(p, "uLightDirection");
    gpu->camera = glGetUniformLocation(p, "uCamera");
    gpu->skyTop = glGetUniformLocation(p, "uSkyTop");
    gpu->skyBottom = glGetUniformLocation(p, "uSkyBottom");
    gpu->edges = glGetUniformLocation(p, "uEdges");
    gpu->fog = glGetUniformLocation(p, "uFog");
    // The core profile refuses to draw without a bound vertex array, even though the sky triangle
    // reads no attributes.
    glGenVertexArrays(1, &gpu->emptyVao);
    gpu->skyTexture = MakeSmoothTexture();
    for (int kind = 0; kind < kMeshKinds; ++kind) {
        const MeshGeometry geometry = MeshGeometry::Build(static_cast<MeshKind>(kind));
        Gpu::Mesh& mesh = gpu->meshes[static_cast<std::size_t>(kind)];
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                     geometry.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
                     geometry.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
    }
    gpu_ = std::move(gpu);
    // The new texture has no content yet, so the next background must upload the gradient even if
    // it is unchanged.
    skyUploaded_ = false;
}

void SceneRenderer::ReleaseGpuObjects() {
    if (!gpu_) return;
    for (auto& batch : batches_) {
        glDeleteVertexArrays(1, &batch->vao);
        glDeleteBuffers(1, &batch->buffer);
    }
    for (auto& mesh : gpu_->meshes) {
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteTextures(1, &gpu_->skyTexture);
    glDeleteVertexArrays(1, &gpu_->emptyVao);
    glDeleteProgram(gpu_->skyProgram);
    glDeleteProgram(gpu_->meshProgram);
    // Clears the deleted names, so a second call does nothing and a later draw builds everything
    // again.
    ForgetGpuObjects();
}

void SceneRenderer::ForgetGpuObjects() {
    gpu_.reset();
    // The batches' vertex arrays belong to the same context and name Gpu's buffers. Fresh batches
    // start with an empty `uploaded`, which forces their instances to be sent again.
    batches_.clear();
}

void SceneRenderer::Draw(Engine& engine, int width, int height) {
    EnsureGpu();
    drawCalls_ = uploads_ = 0;
    // The held camera is kept until it is gone or disabled, so another camera does not take over
    // while it is still enabled. The sky follows the same rule.
    if (!camera_ || !camera_->IsEnabledInTree()) camera_ = Camera::Main();
    if (!sky_ || !sky_->IsEnabledInTree()) sky_ = FindFirstInScenes<GradientSky>();
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    // Clearing depth obeys the depth mask, so writing must be on before glClear.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    if (camera_ && (!sky_ || camera_->ClearFlags() == CameraClear::SolidColor)) {
        const Color c = camera_->BackgroundColor();
        glClearColor(c.r, c.g, c.b, 1);
        // Gives the ambient tint and the fog the plain background colour, so distant meshes fade
        // into what is behind them.
        skyBottom_ = skyTop_ = c;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame stays black and viewProjection_ keeps its last value.
    if (!camera_) return;
    if (sky_ && camera_->ClearFlags() == CameraClear::Skybox) DrawBackground(height);

    const Transform& view = camera_->Owner().Transform();
    // The lower limit of 1 avoids dividing by zero when the height is 0.
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    viewProjection_ =
        Matrix4::Perspective(camera_->FieldOfView(), aspect, camera_->NearClipPlane(), camera_->FarClipPlane()) *
        Matrix4::View(view.Position(), view.Rotation());
    CollectInstances(engine);

    const Gpu& gpu = *gpu_;
    glUseProgram(gpu.meshProgram);
    glUniformMatrix4fv(gpu.viewProjection, 1, GL_FALSE, viewProjection_.m.data());
    const Vector3 light = Normalised(kLight), eye = view.Position();
    glUniform3f(gpu.light, light.x, light.y, light.z);
    glUniform3f(gpu.camera, eye.x, eye.y, eye.z);
    glUniform3f(gpu.skyTop, skyTop_.r, skyTop_.g, skyTop_.b);
    glUniform3f(gpu.skyBottom, skyBottom_.r, skyBottom_.g, skyBottom_.b);
    glUniform2f(gpu.fog, kFogStart, kFogEnd);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    DrawBatches(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended meshes are still hidden by opaque ones in front, but write no depth, so they do not
    // cut each other out.
    glDepthMask(GL_FALSE);
    DrawBatches(true);
    glDepthMask(GL_TRUE);
    // GL writes no depth while the test is off. The next frame's sky relies on this: its triangle
    // lies at middle depth and would otherwise hide meshes behind it.
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void SceneRenderer::DrawBackground(int height) {
    const Gpu& gpu = *gpu_;
    // Bound even when nothing is uploaded, because the draw below samples it.
    glBindTexture(GL_TEXTURE_2D, gpu.skyTexture);
    if (!skyUploaded_ || !(uploadedSky_ == sky_->Gradient())) {
        uploadedSky_ = sky_->Gradient();
        skyUploaded_ = true;
        for (int i = 0; i < 256; ++i) {
            // Texel i holds the gradient at i / 255, and the shader reads texel centres to match:
            // t = 128 / 255 gives (0.5 + 128) / 256, the middle of texel 128.
            const Color c = uploadedSky_.Evaluate(static_cast<float>(i) / 255.0f);
            const std::size_t at = static_cast<std::size_t>(i) * 4;
            skyTexels_[at] = c.r, skyTexels_[at + 1] = c.g, skyTexels_[at + 2] = c.b, skyTexels_[at + 3] = 1;
        }
        // Full precision until the dithered write, so the gradient shows no bands.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 256, 1, 0, GL_RGBA, GL_FLOAT, skyTexels_.data());
        ++uploads_;
        skyBottom_ = uploadedSky_.Evaluate(0);
        skyTop_ = uploadedSky_.Evaluate(1);
    }
    glUseProgram(gpu.skyProgram);
    glUniform1f(gpu.skyHeight, static_cast<float>(height));
    glBindVertexArray(gpu.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void SceneRenderer::CollectInstances(Engine& engine) {
    // Clearing keeps each vector's capacity. Batches that end up empty stay in the list and are
    // skipped when drawing.
    for (auto& batch : batches_) batch->instances.clear();
    for (const Ref<MeshVisual>& ref : VisualSet::Of(engine).Visuals()) {
        const MeshVisual& visual = *ref;
        if (!visual.IsVisible()) continue;
        const Transform& t = visual.Owner().Transform();
        Batch& batch = BatchFor(visual.Mesh(), visual.SharedMaterial().get());
        // Instances follow the order of the visual set, so a mere change of order also counts as
        // changed contents and causes an upload.
        batch.instances.push_back(
            {Matrix4::Placement(t.Position(), t.Rotation(), t.LossyScale()).m, visual.DrawnColor()});
    }
}

// Finds the batch by linear search or creates it, and a null material is a key like any other.
// Needs gpu_, since a new vertex array records the shared mesh buffers.
SceneRenderer::Batch& SceneRenderer::BatchFor(MeshKind mesh, const void* material) {
    for (auto& batch : batches_)
        if (batch->mesh == mesh && batch->material == material) return *batch;
    auto batch = std::make_unique<Batch>();
    batch->mesh = mesh;
    batch->material = material;
    const Gpu::Mesh& geometry = gpu_->meshes[static_cast<std::size_t>(mesh)];
    glGenVertexArrays(1, &batch->vao);
    glBindVertexArray(batch->vao);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    // The vertex array remembers this binding, so it must be made while the array is bound and
    // left in place until it is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    glGenBuffers(1, &batch->buffer);
    // Attribute pointers capture the array buffer bound at the time of the call: 0 and 1 read the
    // mesh, those below read the instances.
    glBindBuffer(GL_ARRAY_BUFFER, batch->buffer);
    // Attributes 2 to 5 are the matrix columns and 6 is the colour, at byte 4 x 16 = 64. The
    // divisor of 1 advances them once per instance instead of once per vertex.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(2 + i);
        glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i * 4 * sizeof(float))));
        glVertexAttribDivisor(2 + i, 1);
    }
    glBindVertexArray(0);
    batches_.push_back(std::move(batch));
    return *batches_.back();
}

void SceneRenderer::DrawBatches(bool transparent) {
    for (auto& batch : batches_) {
        // The first instance's alpha decides for the whole batch: 1 goes to the opaque pass, 0.5
        // to the blended one.
        if (batch->instances.empty() || (batch->instances.front().color.a < 0.999f) != transparent) continue;
        glBindVertexArray(batch->vao);
        if (batch->instances != batch->uploaded) {
            glBindBuffer(GL_ARRAY_BUFFER, batch->buffer);
            const auto bytes = static_cast<GLsizeiptr>(batch->instances.size() * sizeof(Instance));
            // The buffer is at least as large as the last upload, so an equal or smaller list
            // overwrites it in place. A new batch has uploaded nothing, so its first pass
            // allocates the storage.
            if (batch->instances.size() > batch->uploaded.size())
                glBufferData(GL_ARRAY_BUFFER, bytes, batch->instances.data(), GL_DYNAMIC_DRAW);
            else
                glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch->instances.data());
            batch->uploaded = batch->instances;
            ++uploads_;
        }
        glUniform1f(gpu_->edges, batch->mesh == MeshKind::Cube ? 1.0f : 0.0f);
        glDrawElementsInstanced(GL_TRIANGLES, gpu_->meshes[static_cast<std::size_t>(batch->mesh)].indexCount,
                                GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch->instances.size()));
        ++drawCalls_;
    }
}

}  // namespace engine::draw
