#pragma once

#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Rendering/Sprite.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"
#include "UI/Image.h"

namespace KorvaltCore::IdleArcade {

/// A world pop-up with an icon, which appears and disappears as the module's settings say.
class IconPopUp : public PopUpView {
public:
    void Describe(Fields& fields) override;

    using PopUpView::AppearAnimation;
    using PopUpView::DisappearAnimation;

    void SetIcon(Sprite* sprite);
    Sequence AppearAnimation(Sequence sequence = Sequence::Create());
    Sequence DisappearAnimation(Sequence sequence = Sequence::Create());
    /// Shows the icon over the point, and plays the appear animation.
    void AppearOver(Transform* point, Sprite* icon);

protected:
    void Start() override;

private:
    Ref<Image> _icon;
};

/// Shows what is wanted somewhere.
class OrderPopUp final : public IconPopUp {};

/// Fills up while a character stands at an item.
class InteractPopUp final : public IconPopUp {
public:
    void Describe(Fields& fields) override;

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);

private:
    std::vector<Ref<Image>> _fillImages;
    float _fillAmount = 0;
};

}
