/*
 * Registers the material's name and colour with reflection, both as authored fields and as
 * properties, and builds materials under shared ownership.
 */
#include "platform/render/Material.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Material, "Dropstep.Material", EngineObject) {
    type.Authored<&Material::name_>("m_Name")
        .Authored<&Material::color_>("m_Color")
        .Property<&Material::Name, &Material::SetName>("name")
        .Property<&Material::GetColor, &Material::SetColor>("color");
}

std::shared_ptr<Material> Material::Create(Color color, std::string name) {
    // Each call makes a separate material, even for an equal colour and name.
    return std::make_shared<Material>(color, std::move(name));
}

std::string Material::ToString() const { return name_ + " (" + GetType().FullName() + ")"; }

}  // namespace engine
