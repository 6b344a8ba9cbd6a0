#pragma once

#include "KorvaltCore.Game/Views/UI/WorldSpaceToCanvasSpace.h"
#include "Tweening/Tween.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::Game {

/// A pooled, short-lived label or icon. Its object also carries a `WorldSpaceToCanvasSpace` and a `CanvasGroup`. Each
/// animation ends the pop-up's earlier one, builds on the sequence it is given, and returns it.
class PopUpView : public UIComponent {
public:
    void Describe(Fields& fields) override;

    /// Tells the templates of one class apart.
    const std::string& id() const { return _id; }
    bool IsIdEnabled() const { return _enableId; }
    WorldSpaceToCanvasSpace* worldSpace() const { return _worldSpaceCached.value(); }
    CanvasGroup* group() const { return _groupCached.value(); }

    /// Ties it to an owner, by which it can be despawned.
    void SetLink(Owner owner) { _links.push_back(std::move(owner)); }
    bool HasLink(const Owner& owner) const { return std::ranges::find(_links, owner) != _links.end(); }
    void ClearLink() { _links.clear(); }

    void Despawn() { onComplete.Dispatch(); }

    /// Fades in, rises by that many canvas units, fades out and despawns.
    virtual Sequence FlyUpAnimation(float endValueRelative, Sequence sequence = Sequence::Create());
    /// The same, above a point of the world that it keeps following.
    virtual Sequence FlyUpAnimation(float endValueRelative, Vector3 worldPosition, Vector3 worldOffset,
                                    Sequence sequence = Sequence::Create());
    /// These two scale it from whatever size it has, and do not despawn it.
    virtual Sequence AppearAnimation(float duration, Ease ease, Sequence sequence = Sequence::Create());
    virtual Sequence DisappearAnimation(float duration, Ease ease, Sequence sequence = Sequence::Create());

    /// It has finished, and its pool takes it back.
    TheSignal<> onComplete;

protected:
    /// Makes the sequence the pop-up's only running animation.
    Sequence Begin(const Sequence& sequence);

private:
    Sequence RiseAndFade(const Sequence& sequence, const Tween& rise);

    bool _enableId = false;
    std::string _id;

    std::vector<Owner> _links;
    CachedComponent<WorldSpaceToCanvasSpace> _worldSpaceCached{this};
    CachedComponent<CanvasGroup> _groupCached{this};
};

}
