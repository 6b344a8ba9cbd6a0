#pragma once

#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

class SoftCurrencyDisplay;

/// A label, such as an earned amount.
class TextPopUpView : public PopUpView {
public:
    void Describe(Fields& fields) override;

    void SetText(std::string_view text) { _text->SetText(text); }
    /// As "3/10".
    void SetText(int value, int max) { SetText(fmt::format("{0}/{1}", value, max)); }
    /// A bubble that shows only its own art hides it.
    Text* text() const { return _text; }

private:
    Ref<Text> _text;
};

/// A picture, such as an emoji over a visitor.
class ImagePopUpView : public PopUpView {
public:
    void Describe(Fields& fields) override;

    void SetSprite(Sprite* sprite) { _image->sprite = sprite; }
    void SetSize(float width, float height) { rectTransform()->SetSize({width, height}); }

private:
    Ref<Image> _image;
};

/// Money that flies into the balance. Its anchor must not update by itself, or it would pull the flight back.
class SoftCurrencyPopUpView final : public PopUpView {
public:
    /// To where the display's icon is now.
    Sequence Fly(SoftCurrencyDisplay* display, Vector3 worldPos, Sequence sequence = Sequence::Create());
};

/// Letters that come up one by one and vanish together, over and over.
class ZzzPopUpView final : public PopUpView {
public:
    void Describe(Fields& fields) override;

    void Play();

private:
    void Start() override { HideLetters(); }
    void OnDisable() override { Tween::Kill(this); }
    void HideLetters();

    std::vector<Ref<Graphic>> _zzzs;
};

}
