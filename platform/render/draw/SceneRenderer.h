#pragma once
// Draws an engine's 3D view with GL 3.3 core: the background (the gradient sky of the
// loaded scenes, else the camera's background colour), then every visible mesh visual
// through the main camera, lit by one directional light and an ambient term tinted by the
// sky. Visuals of the same mesh and material are one instanced draw; an instance buffer is
// uploaded only in frames where its contents changed. Buffers keep their capacity, so a
// steady frame allocates nothing.
//
// The GL context must be current on every call. A context lost with the window (a resize on
// some platforms) is survived by ForgetGpuObjects: the next draw builds everything anew.
#include <array>
#include <memory>
#include <vector>

#include "platform/reflect/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/GradientSky.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/draw/Matrix4.h"

namespace engine {
class Engine;
}

namespace engine::draw {

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into the bound framebuffer, `width` x `height` pixels.
    void Draw(Engine& engine, int width, int height);
    // Deletes the GL objects; the context must be current.
    void ReleaseGpuObjects();
    // The context holding the GL objects is gone: drops their names without deleting.
    void ForgetGpuObjects();

    // What the last draw did, for tests and benchmarks.
    int DrawCalls() const { return drawCalls_; }
    int Uploads() const { return uploads_; }
    // World to clip space of the last draw (identity before one).
    const Matrix4& ViewProjection() const { return viewProjection_; }

private:
    struct Gpu;
    struct Batch;

    void EnsureGpu();
    void DrawBackground(int height);
    void CollectInstances(Engine& engine);
    void DrawBatches(bool transparent);
    Batch& BatchFor(MeshKind mesh, const void* material);

    std::unique_ptr<Gpu> gpu_;
    std::vector<std::unique_ptr<Batch>> batches_;
    Ref<Camera> camera_;
    Ref<GradientSky> sky_;
    Gradient uploadedSky_;
    bool skyUploaded_ = false;
    std::array<float, 256 * 4> skyTexels_{};
    Color skyBottom_, skyTop_;
    Matrix4 viewProjection_ = Matrix4::Identity();
    int drawCalls_ = 0;
    int uploads_ = 0;
};

}  // namespace engine::draw
