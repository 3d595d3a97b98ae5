#pragma once
// A material: the look shared by every renderer that references it. An asset: asset files
// define materials and renderers reference them, so recolouring a material recolours all of
// its renderers at once.
#include <memory>
#include <string>

#include "platform/reflect/Math.h"
#include "platform/reflect/Object.h"

namespace engine {

class Material : public EngineObject {
    DROPSTEP_OBJECT(Material)
public:
    Material() = default;
    explicit Material(Color color, std::string name = "Material") : name_(std::move(name)), color_(color) {}

    // A new material, owned by the caller (assets are owned by the asset files' loader).
    static std::shared_ptr<Material> Create(Color color, std::string name = "Material");

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    std::string ToString() const override;

private:
    std::string name_ = "Material";
    Color color_ = Color::White();
};

}  // namespace engine
