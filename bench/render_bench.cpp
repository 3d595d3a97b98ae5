// The renderer's costs on the gameplay scene in the middle of a 500-cube level with its HUD,
// drawn offscreen: draw calls per frame, the CPU time to build and submit a frame against a
// hand-written GL loop drawing the same instances and quads, allocations per frame, and
// laying out a label against writing its glyph quads from a table.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PlayingCourse.h"
#include "platform/backend/WindowBackend.h"
#include "platform/core/Log.h"
#include "platform/render/VisualSet.h"
#include "platform/render/draw/GlProgram.h"
#include "platform/render/draw/Matrix4.h"
#include "platform/render/draw/MeshGeometry.h"
#include "platform/render/draw/SceneShaders.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/ui/draw/UiShaders.h"

namespace render_bench {

namespace {

using bench::course::PlayingScene;
namespace draw = engine::draw;

engine::WindowSettings Offscreen() {
    engine::WindowSettings settings;
    settings.offscreen = true;
    return settings;
}

// The scene advances a frame between measured draws, so every draw has moved instances to
// send, as in play. The window is not one of the engine's systems: only DrawFrame draws.
struct RenderedCourse {
    // The members are built before this body runs, scene first and window second, and they are
    // destroyed in the opposite order.
    RenderedCourse() { engine::Log::SetConsoleEnabled(false); }
    // Moves the scene on one step with the clock stopped. It must be called inside the benchmark
    // loop while timing is on, since it pauses first and resumes last. Restarting a finished
    // course lets a run go on for any number of iterations.
    void Advance(benchmark::State& state) {
        state.PauseTiming();
        glFinish();  // the previous frame's rasterising is not the next frame's submission
        scene.Frame();
        if (scene.Over()) scene.Restart();
        state.ResumeTiming();
    }
    PlayingScene scene;
    engine::WindowBackend window{Offscreen()};
};

void DrawCalls(benchmark::State& state) {
    RenderedCourse course;
    for (auto _ : state) {
        course.Advance(state);
        course.window.DrawFrame(course.scene.Engine());
    }
    // Read once after the loop, so the counter describes the state after the last frame and is not
    // a sum made here.
    state.counters["count"] = course.window.DrawCalls();
}

void FrameSubject(benchmark::State& state) {
    RenderedCourse course;
    for (auto _ : state) {
        course.Advance(state);
        course.window.DrawFrame(course.scene.Engine());
    }
}

void FrameAllocations(benchmark::State& state) {
    RenderedCourse course;
    // Warm: the glyphs, the shaped texts and the batches' buffers reach their sizes in play.
    for (int i = 0; i < 600; ++i) {
        course.scene.Frame();
        if (course.scene.Over()) course.scene.Restart();
        course.window.DrawFrame(course.scene.Engine());
    }
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        course.Advance(state);
        // Taken after Advance, so allocations made by stepping the scene stay out of the
        // difference.
        const std::size_t before = bench::AllocationCount();
        course.window.DrawFrame(course.scene.Engine());
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    // A mean per drawn frame: 50 allocations over 200 frames give 0.25. The lower bound of 1 keeps
    // the division defined when no frame ran.
    state.counters["count"] = static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

// The same frame drawn by hand: plain arrays of what each visual shows, filled by the game
// (here copied from the scene between frames), turned into instance matrices and sent every
// frame; the UI quads sent as they are.
class HandWrittenFrame {
public:
    // Needs the GL context that the course's window owns. Meshes are built here because BatchFor,
    // first reached from Refresh, copies their buffer names into new vertex arrays. The course
    // must outlive this object, which holds only a reference to it.
    explicit HandWrittenFrame(RenderedCourse& course) : course_(course) {
        course.window.DrawFrame(course.scene.Engine());  // builds the frame target and fills the UI quads
        sky_ = draw::BuildProgram("sky", draw::shaders::kSkyVertex, draw::shaders::kSkyFragment);
        mesh_ = draw::BuildProgram("mesh", draw::shaders::kMeshVertex, draw::shaders::kMeshFragment);
        ui_ = draw::BuildProgram("ui", draw::shaders::kUiVertex, draw::shaders::kUiFragment);
        viewProjection_ = glGetUniformLocation(mesh_, "uViewProjection");
        glGenVertexArrays(1, &empty_);
        // The bound 6 matches the sizes of meshBuffers_ and indexCounts_, which are indexed by
        // mesh kind; a further kind needs all three changed.
        for (int kind = 0; kind < 6; ++kind) BuildMesh(kind);
        BuildUi();
    }

    // Between frames: what the game changed, into the plain arrays.
    void Refresh() {
        // Only the items go. The batches keep their vertex arrays and vector capacity, so a batch
        // whose visuals have all vanished stays in the list empty and Draw skips it.
        for (auto& batch : batches_) batch.items.clear();
        for (const auto& visual : engine::VisualSet::Of(course_.scene.Engine()).Visuals()) {
            if (!visual->IsVisible()) continue;
            const engine::Transform& t = visual->Transform();
            // The reference is fetched anew for each visual because BatchFor may append to
            // batches_ and move the elements.
            Batch& batch = BatchFor(static_cast<int>(visual->Mesh()), visual->SharedMaterial().get());
            batch.items.push_back({t.Position(), t.Rotation(), t.LossyScale(), visual->DrawnColor()});
        }
        const auto& painter = course_.window.Ui().Painter();
        vertices_ = painter.Mesh().Vertices();
        ranges_ = painter.Ranges();
    }

    // Sends the frame from the arrays Refresh filled: sky, then depth-tested meshes, then blended
    // UI on top. It sets neither a framebuffer nor a blend function, so it uses whatever the
    // context holds when called. Depth testing and blending are both off again when it returns.
    void Draw() {
        glViewport(0, 0, 540, 960);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(sky_);
        // No attribute arrays are enabled in this vertex array, so the three sky vertices take no
        // data from buffers.
        glBindVertexArray(empty_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glUseProgram(mesh_);
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, course_.window.Scene().ViewProjection().m.data());
        glEnable(GL_DEPTH_TEST);
        for (auto& batch : batches_) {
            if (batch.items.empty()) continue;
            // Clearing keeps the capacity, so the matrices are rebuilt each frame without growing
            // the vector again once it has reached its size.
            batch.instances.clear();
            for (const Item& item : batch.items)
                batch.instances.push_back(
                    {draw::Matrix4::Placement(item.position, item.rotation, item.scale).m, item.color});
            glBindVertexArray(batch.vao);
            glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
            // Respecifies the whole store each frame, so its size follows the current instance
            // count and the previous frame's contents need not be kept.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(Instance)),
                         batch.instances.data(), GL_STREAM_DRAW);
            // The null pointer is offset 0 in the index buffer recorded in the batch's vertex
            // array. One call draws every instance of the batch.
            glDrawElementsInstanced(GL_TRIANGLES, indexCounts_[static_cast<std::size_t>(batch.kind)], GL_UNSIGNED_SHORT,
                                    nullptr, static_cast<GLsizei>(batch.instances.size()));
        }
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glUseProgram(ui_);
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(draw::UiVertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        // All ranges index the one vertex buffer uploaded above, with a draw call for each.
        for (const auto& range : ranges_)
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.first), static_cast<GLsizei>(range.count));
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

private:
    struct Item {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        engine::Color color;
    };
    // Uploaded as raw bytes, so member order matters: BatchFor points the attributes at 16 floats
    // of placement followed by the colour at byte 64.
    struct Instance {
        std::array<float, 16> placement;
        engine::Color color;
    };
    // One instanced draw, keyed by mesh kind and material. The material pointer serves only for
    // identity comparison; it is not dereferenced and owns nothing.
    struct Batch {
        int kind;
        const void* material;
        std::vector<Item> items;
        std::vector<Instance> instances;
        GLuint vao = 0, buffer = 0;
    };

    // Uploads the shared geometry of one kind and records its buffer names and index count.
    // Indices are two bytes each, which the GL_UNSIGNED_SHORT in Draw has to match.
    void BuildMesh(int kind) {
        const auto geometry = draw::MeshGeometry::Build(static_cast<engine::MeshKind>(kind));
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(draw::MeshVertex)),
                     geometry.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * 2),
                     geometry.indices.data(), GL_STATIC_DRAW);
        meshBuffers_[static_cast<std::size_t>(kind)] = {buffers[0], buffers[1]};
        indexCounts_[static_cast<std::size_t>(kind)] = static_cast<GLsizei>(geometry.indices.size());
    }

    // Finds the batch by linear search or appends one with its own vertex array and instance
    // buffer. The same mesh under two materials gives two batches. The returned reference holds
    // only until the next append.
    Batch& BatchFor(int kind, const void* material) {
        for (auto& batch : batches_)
            if (batch.kind == kind && batch.material == material) return batch;
        Batch& batch = batches_.emplace_back();
        batch.kind = kind;
        batch.material = material;
        glGenVertexArrays(1, &batch.vao);
        glBindVertexArray(batch.vao);
        // glVertexAttribPointer captures the array buffer bound at that moment, so the mesh buffer
        // is bound for attributes 0 and 1 and the instance buffer before attributes 2 to 6.
        glBindBuffer(GL_ARRAY_BUFFER, meshBuffers_[static_cast<std::size_t>(kind)][0]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(draw::MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        // The normal-sized second attribute starts at byte 12, after the three floats of attribute
        // 0.
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(draw::MeshVertex), reinterpret_cast<void*>(12));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshBuffers_[static_cast<std::size_t>(kind)][1]);
        glGenBuffers(1, &batch.buffer);
        glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
        // Five groups of four floats: i = 0 to 3 read the placement at bytes 0, 16, 32 and 48 into
        // attributes 2 to 5, and i = 4 reads the colour at byte 64 into attribute 6.
        for (GLuint i = 0; i < 5; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(static_cast<std::uintptr_t>(i * 16)));
            // A divisor of 1 advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(2 + i, 1);
        }
        glBindVertexArray(0);
        return batch;
    }

    void BuildUi() {
        glGenVertexArrays(1, &uiVao_);
        glBindVertexArray(uiVao_);
        glGenBuffers(1, &uiBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
        const GLsizei stride = sizeof(draw::UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(draw::UiVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(draw::UiVertex, u)));
        glEnableVertexAttribArray(2);
        // Normalised bytes: 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(draw::UiVertex, rgba)));
        glEnableVertexAttribArray(3);
        // Reads four floats starting at kind, so the members laid out directly after it belong to
        // this attribute too.
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(draw::UiVertex, kind)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(draw::UiVertex, softness)));
        glBindVertexArray(0);
    }

    RenderedCourse& course_;
    GLuint sky_ = 0, mesh_ = 0, ui_ = 0, empty_ = 0, uiVao_ = 0, uiBuffer_ = 0;
    GLint viewProjection_ = -1;
    std::array<std::array<GLuint, 2>, 6> meshBuffers_{};
    std::array<GLsizei, 6> indexCounts_{};
    std::vector<Batch> batches_;
    std::vector<draw::UiVertex> vertices_;
    std::vector<draw::CanvasPainter::Range> ranges_;
};

void FrameBaseline(benchmark::State& state) {
    RenderedCourse course;
    HandWrittenFrame frame(course);
    for (auto _ : state) {
        course.Advance(state);
        state.PauseTiming();
        // Drawn by the window first, untimed, because Refresh and Draw read its results. The
        // glFinish below keeps that work out of the timed part, which is Draw alone.
        course.window.DrawFrame(course.scene.Engine());  // the camera and the UI quads of this frame
        glFinish();
        frame.Refresh();
        state.ResumeTiming();
        frame.Draw();
    }
}

constexpr const char* kLabel = "Level 12 complete: 9 of 10 coins, 3 stars";  // 40 characters

// Painting once in the constructor leaves a laid-out label in mesh, from which the baseline takes
// its table, and keeps the first layout out of both timed loops.
struct Label {
    Label() : text(engine::DefaultAssetsRoot() / "fonts") { text.Paint(mesh, kLabel, kRect, kStyle); }
    static constexpr engine::Rect kRect{20, 900, 1000, 120};
    static constexpr draw::TextStyle kStyle{"", 56, engine::Color::White(), false};
    draw::TextPainter text;
    draw::UiMesh mesh;
};

void TextLayoutSubject(benchmark::State& state) {
    Label label;
    for (auto _ : state) {
        // Without clearing, each iteration would add another copy of the label to the mesh.
        label.mesh.Clear();
        label.text.Paint(label.mesh, kLabel, Label::kRect, Label::kStyle);
        benchmark::DoNotOptimize(label.mesh.Vertices().data());
    }
}

// The glyph quads of the label from a table made in advance: rectangle and atlas region.
void TextLayoutBaseline(benchmark::State& state) {
    Label label;
    struct Quad {
        engine::Rect rect;
        float uv[4];
    };
    std::vector<Quad> table;
    const auto& v = label.mesh.Vertices();
    // Six vertices make a quad. The second gives the right edge and the third the other vertical
    // edge: x 20 and 50 with y 900 and 940 become {20, 900, 30, 40}. Writing i + 5 < size also
    // handles an empty mesh, where size - 5 would wrap around.
    for (std::size_t i = 0; i + 5 < v.size(); i += 6)
        table.push_back(
            {{v[i].x, v[i].y, v[i + 1].x - v[i].x, v[i + 2].y - v[i].y}, {v[i].u, v[i + 2].v, v[i + 1].u, v[i].v}});
    for (auto _ : state) {
        label.mesh.Clear();
        for (const Quad& q : table) label.mesh.AddGlyph(q.rect, q.uv, engine::Color::White(), 0);
        benchmark::DoNotOptimize(label.mesh.Vertices().data());
    }
}

}  // namespace

// The scene moves a frame per iteration, so a fixed count also fixes which frame's draw calls are
// reported.
BENCHMARK(DrawCalls)->Name("render_draw_calls/subject")->Iterations(30);
BENCHMARK(FrameSubject)->Name("render_frame/subject");
BENCHMARK(FrameBaseline)->Name("render_frame/baseline");
BENCHMARK(FrameAllocations)->Name("render_frame_allocs/subject")->Iterations(200);
BENCHMARK(TextLayoutSubject)->Name("text_layout/subject");
BENCHMARK(TextLayoutBaseline)->Name("text_layout/baseline");

}  // namespace render_bench
