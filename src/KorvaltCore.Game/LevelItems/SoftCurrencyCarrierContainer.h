#pragma once

#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Tiny/BoundsMbs/BoundsMBArrangeChildren.h"
#include "KorvaltCore.Haptic/IHapticService.h"

namespace KorvaltCore::Game {

/// A place on a character where picked money is carried.
class SoftCurrencyCarrierContainer : public LevelItem {
public:
    static constexpr int Unlimited = -1;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    const std::vector<Ref<SoftCurrencyView>>& items() const { return _items; }
    bool HasSpace() const { return _maxAmount == Unlimited || std::ssize(_items) < _maxAmount; }

    /// Takes the view, but does not move it to its place.
    void Add(SoftCurrencyView* view, bool resetAngles = true);
    void Add(const std::vector<SoftCurrencyView*>& views);
    void AddWithAnimation(SoftCurrencyView* view, Callback<> onAnimationComplete = {});

    /// Null when it is empty.
    SoftCurrencyView* GetLast() const { return _items.empty() ? nullptr : _items.back().get(); }
    SoftCurrencyView* GetOutLast();
    void GetOut(SoftCurrencyView* view);

protected:
    virtual void AddInternal(SoftCurrencyView* view) = 0;
    virtual void GetOutInternal(SoftCurrencyView* view) = 0;
    virtual void Arrange(bool animate) = 0;
    /// The local position of the view that was just added.
    virtual Vector3 GetPositionForNew(SoftCurrencyView* view) = 0;

    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<IHapticService> hapticService;

private:
    int _maxAmount = Unlimited;
    Vector2 _angleYMinMax;
    std::vector<Ref<SoftCurrencyView>> _items;
};

/// Carries the money as a stack.
class StackingSoftCurrencyCarrierContainer final : public SoftCurrencyCarrierContainer {
public:
    void Describe(Fields& fields) override;

private:
    void AddInternal(SoftCurrencyView* view) override;
    void GetOutInternal(SoftCurrencyView* view) override;
    void Arrange(bool animate) override;
    Vector3 GetPositionForNew(SoftCurrencyView* view) override;

    Ref<BoundsMBArrangeChildren> _arrangeChildrenContainer;
};

}
