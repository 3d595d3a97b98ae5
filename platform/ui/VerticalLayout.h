#pragma once
// Stacks the active children of a UI object from the top down, each at its preferred height
// (its layout element's, else its own), centred, with spacing between them; optionally the
// object's own height becomes the stack's. Children are placed again whenever the set of
// active children changed or a rebuild was asked for (LayoutRect::MarkForRebuild).
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/ui/LayoutRect.h"

namespace engine {

class VerticalLayout : public Component {
    DROPSTEP_OBJECT(VerticalLayout)
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

    void OnAfterFrame() override;
    // Places the children now.
    void Arrange();

private:
    // What the last arrangement saw: changes to it call for a new one.
    struct Seen {
        std::size_t children = 0;
        std::size_t active = 0;
        const void* first = nullptr;
        const void* last = nullptr;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen Look() const;

    float spacing_ = 8;
    float padding_ = 0;
    bool fitHeight_ = false;
    Seen seen_;
};

}  // namespace engine
