#pragma once

#include "KorvaltCore.Game/Module.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

/// Shows an overlay while the screen is held the wrong way round.
class RatioChecker final : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void Update() override;

    Ref<SceneObject> _overlay;
    bool _portrait = false;
    std::string _textForMobile;
    std::string _textForDesktop;
    Ref<Text> _txtLabel;
    bool _enableForDesktop = false;
    int _width = 0;
    int _height = 0;
};

}
