/*
 * Exercises cameras, mesh visuals, materials and the sky as live objects in the fixture's engine,
 * then looks the same types up by name. Objects come from MakeObject and are changed through their
 * components, and the expectations read the effect back from another side, such as a renderer's
 * drawn colour after its material changed. The last test needs no scene object; it depends on the
 * types having been registered.
 */
#include <gtest/gtest.h>

#include "platform/reflect/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/GradientSky.h"
#include "platform/render/MeshVisual.h"
#include "tests/support/EngineFixture.h"

using engine::Color;

namespace {

class ModelTest : public testing_support::EngineTest {};

TEST_F(ModelTest, RenderersShareTheirMaterial) {
    auto material = engine::Material::Create({1, 0, 0, 1}, "Ball");
    auto a = MakeObject("a")->Add<engine::MeshVisual>();
    auto b = MakeObject("b")->Add<engine::MeshVisual>();
    // Without a material the drawn colour is white, the same fallback as after the material is
    // gone.
    EXPECT_EQ(a->DrawnColor(), Color::White());
    a->SetSharedMaterial(engine::Ref<engine::Material>(material));
    b->SetSharedMaterial(a->SharedMaterial());
    material->SetColor({0, 1, 0, 1});
    EXPECT_EQ(a->DrawnColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(b->DrawnColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(material->ToString(), "Ball (Dropstep.Material)");
    b->SetEnabled(false);
    EXPECT_FALSE(b->IsVisible());
    // The renderers do not keep the material alive: dropping the test's own pointer ends it, and
    // their references then read as empty.
    material.reset();
    EXPECT_FALSE(a->SharedMaterial());
    EXPECT_EQ(a->DrawnColor(), Color::White());
}

TEST_F(ModelTest, TheMainCameraIsTheFirstEnabledOne) {
    EXPECT_FALSE(engine::Camera::Main());
    auto first = MakeObject("first")->Add<engine::Camera>();
    auto second = MakeObject("second")->Add<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), first);
    // Disabling is enough to pass the role on; the first camera still exists.
    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), second);
}

TEST_F(ModelTest, TheSkyPaintsItsGradientBottomToTop) {
    auto sky = MakeObject("sky")->Add<engine::GradientSky>();
    sky->SetGradient(engine::Gradient::Through({{0, 0, 1, 1}, {1, 1, 1, 1}}));
    EXPECT_EQ(sky->ColorAt(0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(sky->ColorAt(1), Color::White());
}

TEST_F(ModelTest, TypesAreReachableByTheirNames) {
    const std::pair<const char*, const char*> members[] = {
        {"Dropstep.Material", "color"},
        {"Dropstep.MeshVisual", "sharedMaterial"},
        {"Dropstep.Camera", "fieldOfView"},
        {"Dropstep.GradientSky", "gradient"},
        {"Dropstep.AnimationController", "m_States"},
    };
    // ASSERT_NE stops the test at an unknown type name, before the null info would be
    // dereferenced.
    for (const auto& [type, member] : members) {
        const auto* info = engine::reflect::TypeRegistry::Find(type);
        ASSERT_NE(info, nullptr) << type;
        // A member counts whether it was registered as a property or as a field.
        EXPECT_TRUE(info->FindProperty(member) || info->FindField(member)) << type << "." << member;
    }
    EXPECT_NE(engine::reflect::TypeRegistry::Find("Dropstep.AnimationCurve"), nullptr);
    EXPECT_NE(engine::reflect::TypeRegistry::Find("Dropstep.Gradient"), nullptr);
    auto material = engine::reflect::TypeRegistry::Find("Dropstep.Material")->Create();
    EXPECT_NE(dynamic_cast<engine::Material*>(material.get()), nullptr);
}

}  // namespace
