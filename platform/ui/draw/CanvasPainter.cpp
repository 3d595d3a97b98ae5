/*
 * Paint rebuilds the whole mesh and its ranges from the scene each time it is called. It first
 * caches the scale, the hovered object and the held state, sorts the drawn canvases, then walks
 * each tree through PaintObject, which hands components to PaintImage, PaintSlider or PaintText.
 * Ranges are cut as the walk goes: rangeStart_ marks the first vertex not yet in a range, and
 * clip_ is the rectangle in force, so EndRange has to run before clip_ changes.
 */
#include "platform/ui/draw/CanvasPainter.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"

namespace engine::draw {

namespace {

constexpr Color kShadow{0, 0, 0, 0.2f};
constexpr Color kTrack{0, 0, 0, 0.22f};
constexpr float kShadowDrop = 8;   // authored units
constexpr float kShadowBlur = 14;  // authored units

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The weights add up to 1, so white gives 1 and pure green 0.59; PaintText compares the result
// with 0.6.
float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The radius a sprite gives a rectangle.
float RadiusOf(const std::string& sprite, Rect rect) {
    if (sprite == "rounded" || sprite == "circle") return std::min(rect.width, rect.height) / 2;
    return 0;
}

// The overlap of two rectangles (empty when they are apart).
Rect Intersection(Rect a, Rect b) {
    // Rectangles spanning x 0 to 100 and 150 to 250 give x0 = 150 and x1 = 100; the clamp below
    // turns that -50 into width 0.
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The part of `rect` a linear fill reveals.
Rect LinearFill(Rect rect, FillMethod method, float amount) {
    // The origin stays put, so the fill grows from the left or from the bottom: width 200 at
    // amount 0.25 becomes 50. Other methods leave the rectangle whole.
    if (method == FillMethod::Horizontal) rect.width *= amount;
    if (method == FillMethod::Vertical) rect.height *= amount;
    return rect;
}

}  // namespace

void CanvasPainter::Paint(Engine& engine) {
    mesh_.Clear();
    ranges_.clear();
    order_.clear();
    scale_ = Canvas::ScaleFactor();
    UIEventSystem& events = UIEventSystem::Of(engine);
    hovered_ = events.Hovered().get();
    held_ = engine.Input().PrimaryHeld();
    // Insertion in sorting order keeps equal orders in registration order, without the
    // buffer a stable sort allocates (a frame has a handful of canvases).
    for (const Ref<Canvas>& canvas : events.Canvases()) {
        if (!canvas || !canvas->IsDrawn()) continue;
        // Walks back past strictly greater orders only: with 0, 5 and 10 in the list, a new 5
        // lands between the old 5 and the 10.
        auto at = order_.end();
        while (at != order_.begin() && (*(at - 1))->SortingOrder() > canvas->SortingOrder()) --at;
        order_.insert(at, canvas.get());
    }
    rangeStart_ = 0;
    clip_.reset();
    for (const Canvas* canvas : order_) {
        PaintObject(canvas->Owner(), 1, true);
        EndRange();
    }
}

void CanvasPainter::EndRange() {
    // A range without vertices is dropped, so Ranges() never holds an empty draw.
    if (mesh_.Size() > rangeStart_) ranges_.push_back({rangeStart_, mesh_.Size() - rangeStart_, clip_});
    rangeStart_ = mesh_.Size();
}

void CanvasPainter::PaintClipped(const SceneObject& object, Rect view, float alpha) {
    EndRange();
    // The outer clip is kept on the stack and restored at the end, so nested scroll views cut to
    // the overlap of all views around them, and siblings painted later get the outer clip back.
    const std::optional<Rect> outer = clip_;
    clip_ = outer ? Intersection(*outer, view) : view;
    for (const auto& child : object.Children()) PaintObject(*child, alpha, false);
    EndRange();
    clip_ = outer;
}

// Alpha is passed by value, so a group's factor reaches this object and its descendants but not
// its siblings. The first pass over the components gathers every group before anything is painted,
// because a group may come after the image it fades.
void CanvasPainter::PaintObject(const SceneObject& object, float alpha, bool isRoot) {
    if (!object.IsActiveInTree()) return;
    const auto rect = object.Find<LayoutRect>();
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        // A nested canvas draws in its own turn, or not at all while disabled.
        if (!isRoot && dynamic_cast<const Canvas*>(component.get())) return;
        if (!component->Enabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) alpha *= group->Alpha();
    }
    if (alpha <= 0) return;
    // An object without an enabled LayoutRect paints nothing itself and cannot clip, but its
    // children are still visited.
    if (rect && rect->Enabled()) {
        const Rect screen = rect->ScreenRect();
        bool clips = false;
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed() || !component->Enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get()))
                PaintImage(*image, screen, alpha);
            else if (const auto* slider = dynamic_cast<const Slider*>(component.get()))
                PaintSlider(*slider, screen, alpha);
            else if (const auto* text = dynamic_cast<const Text*>(component.get()))
                PaintText(*text, screen, alpha);
            else
                clips = clips || dynamic_cast<const ScrollView*>(component.get());
        }
        // Clipping starts after the object's own components are painted, so a scroll view's own
        // background is not cut by its view.
        if (clips) {
            PaintClipped(object, screen, alpha);
            return;
        }
    }
    for (const auto& child : object.Children()) PaintObject(*child, alpha, false);
}

void CanvasPainter::PaintImage(const Image& image, Rect rect, float alpha) {
    Color color = image.GetColor();
    const auto button = image.Owner().Find<Button>();
    if (button) {
        const ColorBlock& block = button->Colors();
        Color state = block.normalColor;
        // Disabled wins over the pointer: a button that is not interactable keeps its disabled
        // colour even when hovered and held.
        if (!button->IsInteractable())
            state = block.disabledColor;
        else if (hovered_ == &image.Owner())
            state = held_ ? block.pressedColor : block.highlightedColor;
        color = Times(color, state);
        color = {color.r * block.colorMultiplier, color.g * block.colorMultiplier, color.b * block.colorMultiplier,
                 color.a};
    }
    const float radius = RadiusOf(image.Sprite(), rect);
    // Added before the image so that it lies beneath. Screen y points up, so the drop is
    // subtracted. The shadow fades with the tinted image: at image alpha 0.5 and tree alpha 1 its
    // own 0.2 becomes 0.1.
    if (button && radius > 0) {
        const Rect below{rect.x, rect.y - kShadowDrop * scale_, rect.width, rect.height};
        mesh_.AddShape({below, WithAlpha(kShadow, alpha * color.a), radius, kShadowBlur * scale_});
    }
    UiShape shape{rect, WithAlpha(color, alpha), radius, 1.0f, 1};
    // Horizontal and vertical fills shorten the rectangle; the other methods keep it whole and
    // pass the amount on in the shape's fill.
    if (image.Type() == ImageType::Filled) {
        const FillMethod method = image.GetFillMethod();
        if (method == FillMethod::Horizontal || method == FillMethod::Vertical)
            shape.rect = LinearFill(rect, method, image.FillAmount());
        else
            shape.fill = image.FillAmount();
        if (image.FillAmount() <= 0) return;
    }
    mesh_.AddShape(shape);
}

void CanvasPainter::PaintSlider(const Slider& slider, Rect rect, float alpha) {
    const float radius = rect.height / 2;
    mesh_.AddShape({rect, WithAlpha(kTrack, alpha), radius, 1.0f, 1});
    const float value = slider.NormalizedValue();
    if (value <= 0) return;
    // The fill keeps its round ends: it is never narrower than it is high.
    const float inset = std::max(2.0f, rect.height * 0.12f);
    Rect fill{rect.x + inset, rect.y + inset, 0, rect.height - 2 * inset};
    // For a 200 by 20 slider the inset is 2.4, the fill 15.2 high and the full span 195.2. Value
    // 0.5 gives a width of 97.6, while 0.05 would give 9.76 and is raised to 15.2.
    fill.width = std::max(fill.height, (rect.width - 2 * inset) * value);
    mesh_.AddShape({fill, WithAlpha(Color::White(), alpha), fill.height / 2, 1.0f, 1});
}

void CanvasPainter::PaintText(const Text& text, Rect rect, float alpha) {
    const Color color = WithAlpha(text.GetColor(), alpha);
    const float size = static_cast<float>(text.FontSize()) * scale_;
    TextStyle style{text.Font(), size, color, Luminance(color) > 0.6f};
    style.alignment = text.Alignment();
    style.breaking = text.LineBreaking();
    style.clipping = text.LineClipping();
    style.lineSpacing = text.LineSpacing();
    // Authored sizes become pixels here: size 40 with minimum 10 at scale 1.5 gives 60 and 15. The
    // minimum is capped at the normal size so that the range ChooseScale searches is not inverted.
    // Without best fit, largestSize keeps its default.
    style.smallestSize = std::min(static_cast<float>(text.BestFitMinSize()) * scale_, size);
    if (text.BestFit()) style.largestSize = static_cast<float>(text.BestFitMaxSize()) * scale_;
    text_.Paint(mesh_, text.GetText(), rect, style);
}

}  // namespace engine::draw
