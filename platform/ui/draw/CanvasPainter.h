#pragma once
// Turns the drawn canvases of an engine into UI quads, lowest sorting order first (equal
// orders in registration order), each canvas's objects parent before children. Images are
// shapes by their sprite ("rounded" a pill, "circle" a disc, any other a rectangle) with
// fill amount; buttons tint their image with the colour of their state (normal,
// highlighted under the pointer, pressed, disabled) and cast a soft shadow; sliders are a
// track and a fill; texts are glyphs laid out by their own settings. Canvas groups multiply their alpha down the tree,
// and a subtree at alpha 0 adds nothing. Each canvas's quads are one range, one draw; a
// scroll view's descendants are a range of their own, clipped to the view's rectangle.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/draw/TextPainter.h"
#include "platform/ui/draw/UiMesh.h"

namespace engine {
class Canvas;
class Engine;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace engine::draw {

class CanvasPainter {
public:
    struct Range {
        std::size_t first = 0, count = 0;  // vertices
        std::optional<Rect> clip;          // screen pixels the quads are cut to
    };

    explicit CanvasPainter(TextPainter& text) : text_(text) {}

    void Paint(Engine& engine);
    const UiMesh& Mesh() const { return mesh_; }
    const std::vector<Range>& Ranges() const { return ranges_; }

private:
    void PaintObject(const SceneObject& object, float alpha, bool isRoot);
    // Paints the children of a scroll view in a range clipped to its rectangle.
    void PaintClipped(const SceneObject& object, Rect view, float alpha);
    // Ends the range of the quads added since the last one ended.
    void EndRange();
    void PaintImage(const Image& image, Rect rect, float alpha);
    void PaintSlider(const Slider& slider, Rect rect, float alpha);
    void PaintText(const Text& text, Rect rect, float alpha);

    TextPainter& text_;
    UiMesh mesh_;
    std::vector<Range> ranges_;
    std::vector<Canvas*> order_;
    const SceneObject* hovered_ = nullptr;
    bool held_ = false;
    float scale_ = 1;
    std::size_t rangeStart_ = 0;
    std::optional<Rect> clip_;
};

}  // namespace engine::draw
