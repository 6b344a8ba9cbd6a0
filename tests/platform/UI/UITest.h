#pragma once

#include "TestSupport/AppTest.h"
#include "UI/Canvas.h"

/// Runs on the default 540x960 screen, where a canvas unit is half a pixel.
class UITest : public AppTest {
protected:
    /// Makes an overlay canvas that takes pointers, with these objects as its children.
    void MakeCanvas(std::string_view children) {
        canvas = Spawn(fmt::format(
            R"({{"components": {{"Canvas": {{}}, "CanvasScaler": {{}}, "EventSystem": {{}}}}, "children": [{}]}})",
            children));
        Step();
    }

    template <class T = RectTransform>
    T* At(std::string_view path) const {
        return canvas->transform()->Find(path)->GetComponent<T>();
    }

    Ref<SceneObject> canvas;
};

inline auto IsAt(float x, float y) {
    return IsNear(Vector2(x, y), 1e-2f);
}

inline auto Covers(float left, float bottom, float right, float top) {
    return testing::AllOf(testing::Property(&Rect::min, IsAt(left, bottom)),
                          testing::Property(&Rect::max, IsAt(right, top)));
}
