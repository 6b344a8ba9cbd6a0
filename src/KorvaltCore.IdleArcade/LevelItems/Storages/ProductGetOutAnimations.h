#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

class ProductView;

/// How a storage moves while products leave it. Each step calls back when the next may follow.
class ProductGetOutAnimation : public Component {
public:
    virtual void Prepare(const Callback<>& onComplete) { onComplete(); }
    virtual void Play(ProductView* product, const Callback<>& onComplete) = 0;
    virtual void Finish(const Callback<>& onComplete) { onComplete(); }
};

/// The box swells for every product.
class BouncyBoxGetOutAnimation final : public ProductGetOutAnimation {
public:
    void Describe(Fields& fields) override;

    void Play(ProductView* product, const Callback<>& onComplete) override;

private:
    Ref<Transform> _box;
};

class BoxWithLidGetOutAnimation : public ProductGetOutAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    Tween TurnLid(bool open);

private:
    Ref<Transform> _lead;
    Vector3 _closedAngles;
    Vector3 _openAngles;
};

/// The lid stays open for the whole take-out.
class BoxWithLidContinuedProductGetOutAnimation final : public BoxWithLidGetOutAnimation {
public:
    void Prepare(const Callback<>& onComplete) override;
    void Play(ProductView*, const Callback<>& onComplete) override { onComplete(); }
    void Finish(const Callback<>& onComplete) override;
};

/// The lid opens and closes for every product.
class BoxWithLidRepeatableProductGetOutAnimation final : public BoxWithLidGetOutAnimation {
public:
    void Play(ProductView* product, const Callback<>& onComplete) override;

private:
    void HandOver();

    Callback<> _waitingForLid;
};

}
