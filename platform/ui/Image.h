#pragma once
// An image (a sprite tinted with the colour). A Filled image shows only `fillAmount` of
// itself, revealed in the fill method's direction.
#include <string>

#include "platform/reflect/Registration.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType : std::int32_t { Simple, Sliced, Tiled, Filled };
DROPSTEP_DECLARE_TYPE(ImageType);
enum class FillMethod : std::int32_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
DROPSTEP_DECLARE_TYPE(FillMethod);

class Image : public Graphic {
    DROPSTEP_OBJECT(Image)
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    engine::FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(engine::FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    engine::FillMethod fillMethod_ = engine::FillMethod::Radial360;
    float fillAmount_ = 1;
};

}  // namespace engine
