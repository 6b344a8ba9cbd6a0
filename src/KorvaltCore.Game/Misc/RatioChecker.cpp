/*
 * Picks the hint text for a mobile or desktop browser once at the start, then compares the
 * screen's sides on each update to show or hide the overlay.
 */
#include "KorvaltCore.Game/Misc/RatioChecker.h"

#include "KorvaltCore.Plugins/Components/WebGL.h"
#include "Rendering/Screen.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(RatioChecker);

void RatioChecker::Describe(Fields& fields) {
    fields("_overlay", _overlay);
    fields("_portrait", _portrait);
    fields("_textForMobile", _textForMobile);
    fields("_textForDesktop", _textForDesktop);
    fields("_txtLabel", _txtLabel);
    fields("_enableForDesktop", _enableForDesktop);
    fields("_width", _width);
    fields("_height", _height);
}

void RatioChecker::Start() {
    if (KCWebGLHelper::IsMobileBrowser()) {
        _txtLabel->SetText(_textForMobile);
    } else {
        _txtLabel->SetText(_textForDesktop);
        // Only the desktop branch touches the object's active state.
        sceneObject()->SetActive(_enableForDesktop);
    }
}

void RatioChecker::Update() {
    // For portrait, 1920x1080 shows the overlay and 1080x1920 hides it. A square screen hides it
    // in both modes, as the comparisons are strict.
    _overlay->SetActive(_portrait ? Screen::width() > Screen::height() : Screen::height() > Screen::width());
}

}
