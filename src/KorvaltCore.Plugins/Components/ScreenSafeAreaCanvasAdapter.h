#pragma once

#include "UI/RectTransform.h"

namespace KorvaltCore::Tools {

/// Fits a panel to the screen's safe area, and covers the strip above it with an image.
class ScreenSafeAreaCanvasAdapter final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<RectTransform> safePanel;
    Ref<RectTransform> unsafeAreaFillingOutImage;

private:
    void Start() override;
    void Fit();
};

}
