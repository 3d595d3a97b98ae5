#pragma once
// Picks a colour scheme for every level: a sky gradient for the background and a matching
// colour for the ball's material, never the same scheme twice in a row, remembered across
// runs under "PrevGradient".
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"

class BackGroundsGradients : public engine::Component {
    DROPSTEP_OBJECT(BackGroundsGradients)
public:
    static constexpr const char* kPrevGradientKey = "PrevGradient";

    void OnFirstFrame() override;
    void OnRemove() override;

    void SetRandomGradient();

private:
    int DrawScheme() const;

    engine::Ref<engine::Material> m_ballMaterial;
    std::vector<engine::Gradient> _gradients;  // scheme i's sky
    std::vector<engine::Color> _colors;        // scheme i's ball colour
};
