/*
 * Checks the values and the geometry of single widgets by setting properties and reading them
 * back, without stepping frames. Sliders, images and groups must bring values outside their range
 * back into it, and layout rects must work out their place from the parent's rect or the screen.
 * The last test reaches widgets by type and property name through reflection. The screen size
 * belongs to Canvas as a whole and not to one object, so a test that changes it has to set it
 * back.
 */
#include <gtest/gtest.h>

#include "platform/reflect/TypeInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

using engine::Rect;
using engine::Vector2;

namespace {

class WidgetTest : public testing_support::EngineTest {};

TEST_F(WidgetTest, ASliderClampsItsValueToItsRange) {
    auto slider = MakeObject("bar")->Add<engine::Slider>();
    // A new slider runs from 0 to 1. NaN is neither below nor above a bound, so comparing with the
    // limits does not catch it, yet it must still end as 0.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}, {0, 0}, {NAN, 0}};
    for (const auto& [set, expected] : cases) {
        slider->SetValue(set);
        EXPECT_FLOAT_EQ(slider->Value(), expected) << set;
    }
}

TEST_F(WidgetTest, ASliderRaisesOnlyChangesAndFollowsItsRange) {
    auto slider = MakeObject("bar")->Add<engine::Slider>();
    std::vector<float> raised;
    slider->onValueChanged->AddListener(engine::HandlerKey::Token(this, "v"), [&](float v) { raised.push_back(v); });
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValue(3);
    slider->SetValueWithoutNotify(0.5f);
    // The repeated 0.25 and the silent 0.5 are absent, and the 3 is raised as the clamped 1.
    EXPECT_EQ(raised, (std::vector<float>{0.25f, 1}));
    // The maximum goes up first; a minimum of 2 under the old maximum of 1 would turn the range
    // upside down.
    slider->SetMaxValue(10);
    slider->SetMinValue(2);  // the value follows the new range
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    slider->SetNormalizedValue(0.5f);
    // Half of the range from 2 to 10 is 2 + 0.5 * 8 = 6.
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    slider->SetWholeNumbers(true);
    slider->SetValue(4.6f);
    // 4.6 goes to the nearest whole number; cutting it off would give 4.
    EXPECT_FLOAT_EQ(slider->Value(), 5);
}

TEST_F(WidgetTest, AnImageFillsBetweenZeroAndOne) {
    auto image = MakeObject("ball")->Add<engine::Image>();
    image->SetType(engine::ImageType::Filled);
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {2, 1}, {-1, 0}};
    for (const auto& [set, expected] : cases) {
        image->SetFillAmount(set);
        EXPECT_FLOAT_EQ(image->FillAmount(), expected);
    }
}

TEST_F(WidgetTest, CanvasGroupsCombineDownTheHierarchy) {
    auto outer = MakeObject("outer");
    auto inner = MakeObject("inner", outer);
    outer->Add<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto group = inner->Add<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    group->SetBlocksRaycasts(false);
    // The alphas multiply down the tree, 0.5 * 0.5, while the outer object keeps its own 0.5.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(*inner), 0.25f);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(*outer), 0.5f);
    EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(*inner));
    // Blocking is switched off on the inner group only and does not spread upwards.
    EXPECT_TRUE(engine::CanvasGroup::AllowsRaycasts(*outer));
    group->SetAlpha(3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(WidgetTest, LayoutRectsPlaceThemselvesInTheirParents) {
    engine::Canvas::SetScreenSize({1000, 2000});
    auto panel = MakeObject("panel")->Add<engine::LayoutRect>();
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-100, -200});  // inset by 50 and 100 on each side
    // Stretched anchors add the size delta to the parent's size: 1000 - 100 = 900 and 2000 - 200 =
    // 1800, centred on the screen.
    EXPECT_EQ(panel->ScreenRect(), (Rect{50, 100, 900, 1800}));
    auto button = MakeObject("button", panel->OwnerRef())->Add<engine::LayoutRect>();
    button->SetSizeDelta({200, 100});
    button->SetAnchoredPosition({0, -300});
    // Anchors and pivot start in the middle. The panel's centre (500, 1000) moved down by 300 is
    // (500, 700), and half the size off gives the corner (400, 650).
    EXPECT_EQ(button->ScreenRect(), (Rect{400, 650, 200, 100}));
    button->SetPivot({0, 1});
    button->SetAnchorMin({0, 1});
    button->SetAnchorMax({0, 1});
    button->SetAnchoredPosition({10, -10});
    // Anchor and pivot are now top left. The panel's corner (50, 1900) plus (10, -10) is the
    // button's top left, (60, 1890), and its lower edge is 100 below that.
    EXPECT_EQ(button->ScreenRect(), (Rect{60, 1790, 200, 100}));
    // Puts back the size that the pointer tests count on, since it outlives this test.
    engine::Canvas::SetScreenSize({1080, 1920});
}

TEST_F(WidgetTest, WidgetsAreReachableByTheirNames) {
    const std::pair<const char*, const char*> properties[] = {
        {"Dropstep.UI.Text", "text"},
        {"Dropstep.UI.InputField", "text"},
        {"Dropstep.UI.Image", "fillAmount"},
        {"Dropstep.UI.Slider", "value"},
        {"Dropstep.UI.Canvas", "enabled"},
        {"Dropstep.UI.CanvasGroup", "alpha"},
        {"Dropstep.UI.LayoutRect", "anchoredPosition"},
        {"Dropstep.UI.Button", "interactable"},
        {"Dropstep.UI.Text", "color"},
    };
    for (const auto& [type, property] : properties) {
        const auto* info = engine::reflect::TypeRegistry::Find(type);
        // A missing type ends the test here, because the next line uses the pointer.
        ASSERT_NE(info, nullptr) << type;
        EXPECT_NE(info->FindProperty(property), nullptr) << type << "." << property;
    }
    auto text = MakeObject("label")->Add<engine::Text>();
    const auto* property = text->GetType().FindProperty("text");
    EXPECT_TRUE(property->Set(static_cast<engine::Object*>(text.get()), engine::reflect::Value("LEVEL 3")));
    // The value set by name must arrive in the widget itself, so it is read back both directly and
    // through the property.
    EXPECT_EQ(text->GetText(), "LEVEL 3");
    EXPECT_EQ(property->Get(static_cast<engine::Object*>(text.get())).ToString(), "LEVEL 3");
}

}  // namespace
