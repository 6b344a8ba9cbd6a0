#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Collider.h"
#include "Rendering/WorldText.h"
#include "Scene/Component.h"
#include "Scene/SceneObject.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

class NoMoneyAnimationItem;

/// The mark on the floor where something is paid for: its price, its lock, or its video badge.
class PaySpot final : public Component {
public:
    void Describe(Fields& fields) override;

    bool locked() const { return _locked; }
    void SetLocked(bool value);
    bool isRv() const { return _isRv; }
    void SetAsRv(bool value);
    void SetPrice(int price);
    void SetTextAtPriceField(std::string text);
    /// Nothing more is sold here: "MAX" where the price was, with no lock, money icon or video badge, and it no longer
    /// swells under the player. A later `SetLocked` or `SetAsRv` lays it out afresh; "MAX" stays until `SetPrice`.
    void ShowMaxed();
    void NoMoney();
    bool IsScaleOnTouch() const { return _isScaleOnTouch; }

    /// Cleared when there is nothing more to buy here.
    bool active = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSensorEnter(const Collider* other);
    void OnSensorExit(const Collider* other);
    void SetScaled(bool scaled);
    /// The price with its money icon, or the video badge, while the spot is open.
    void ShowPaymentKind();

    Ref<SceneObject> _lock;
    Ref<WorldText> _txtPrice;
    Ref<SceneObject> _rv;
    std::vector<Ref<SceneObject>> _activeOnLock;
    std::vector<Ref<SceneObject>> _activeOnUnlock;
    /// Shown like the price: while it is open and takes money rather than a video.
    std::vector<Ref<SceneObject>> _activeOnMoney;
    bool _isScaleOnTouch = false;
    Ref<Collider> _scaleOnTouchSensor;
    Ref<Transform> _whatToScaleOnTouch;
    Vector3 _scaleOnTouch;
    float _scaleOnTouchDuration = 0.3f;
    Ease _scaleOnTouchEase = Ease::OutBack;
    Ref<NoMoneyAnimationItem> _noMoneyAnimationItem;
    bool _locked = false;
    bool _isRv = false;
    bool _scaled = false;
};

}
