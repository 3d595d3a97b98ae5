/*
 * Registers the image, its two enums and its settings with the reflection system, and clamps the
 * fill amount.
 */
#include "platform/ui/Image.h"

namespace engine {

// Pairs each enumerator with its name, so a new enumerator needs an entry here as well.
DROPSTEP_REFLECT_ENUM(ImageType, "Dropstep.UI.ImageType",
                      {{"Simple", ImageType::Simple},
                       {"Sliced", ImageType::Sliced},
                       {"Tiled", ImageType::Tiled},
                       {"Filled", ImageType::Filled}});

DROPSTEP_REFLECT_ENUM(FillMethod, "Dropstep.UI.FillMethod",
                      {{"Horizontal", FillMethod::Horizontal},
                       {"Vertical", FillMethod::Vertical},
                       {"Radial90", FillMethod::Radial90},
                       {"Radial180", FillMethod::Radial180},
                       {"Radial360", FillMethod::Radial360}});

DROPSTEP_REFLECT_CLASS(Image, "Dropstep.UI.Image", Graphic) {
    // The Authored entries point at the members themselves, while the Property entries below go
    // through the getters and setters.
    type.Authored<&Image::sprite_>("m_Sprite")
        .Authored<&Image::type_>("m_Type")
        .Authored<&Image::fillMethod_>("m_FillMethod")
        .Authored<&Image::fillAmount_>("m_FillAmount")
        .Property<&Image::Sprite, &Image::SetSprite>("sprite")
        .Property<&Image::Type, &Image::SetType>("type")
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
        .Property<&Image::FillAmount, &Image::SetFillAmount>("fillAmount");
}

// Out-of-range amounts move to the nearest end: 1.3 is stored as 1 and -0.2 as 0.
void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

}  // namespace engine
