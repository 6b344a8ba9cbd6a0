/*
 * Works out the part of the screen that the safe area and the banner leave free, and checks that a
 * window's elements stay within it.
 */
#include "InterfaceChecks.h"

#include "Rendering/Screen.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/RectTransform.h"
#include "UI/Text.h"

#include <gtest/gtest.h>

namespace InterfaceChecks {

float BannerTop() {
    float top = 0;
    for (RectTransform* strip : Scenes::Get().FindComponents<RectTransform>()) {
        if (strip->name() == "Banner" && strip->sceneObject()->activeInHierarchy()) {
            top = std::max(top, strip->screenRect().max().y);
        }
    }
    return top;
}

Rect InterfaceArea() {
    const Rect safe = Screen::safeArea();
    // The higher of the two lower edges wins: a safe area from 34 and a banner top of 120 start
    // the area at 120.
    return Rect::FromMinMax({safe.min().x, std::max(safe.min().y, BannerTop())}, safe.max());
}

void ExpectInside(const Component& root, const Rect& area) {
    int checked = 0;
    for (RectTransform* element : root.GetComponentsInChildren<RectTransform>()) {
        const auto* text = element->GetComponent<Text>();
        const bool words = text && !text->text().empty();
        if (!words && element->name() != "Panel" && !element->GetComponent<Button>()) {
            continue;
        }
        const Rect rect = element->screenRect();
        ++checked;
        float left = rect.min().x;
        float right = rect.max().x;
        if (words) {
            // Half the letters' width, capped at the box's and scaled to the screen: letters 100
            // wide in a box of 200 that covers 400 on the screen give 100 to each side of the
            // centre. The floor of 1 avoids a division by zero.
            const float half = std::min(text->layout().size().x, element->size().x) * 0.5f *
                               (rect.size.x / std::max(element->size().x, 1.0f));
            left = rect.center().x - half;
            right = rect.center().x + half;
        }
        EXPECT_GE(left, area.min().x - 0.5f) << element->name();
        EXPECT_LE(right, area.max().x + 0.5f) << element->name();
        EXPECT_LE(rect.max().y, area.max().y + 0.5f) << element->name() << " under the notch";
        EXPECT_GE(rect.min().y, area.min().y - 0.5f) << element->name() << " behind the banner";
    }
    EXPECT_GT(checked, 0);
}

}
