#pragma once

#include "KorvaltCore.Game/Views/UI/Controls/SingleButtonView.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::IdleArcade {

/// The drop-all button, which fades out instead of shrinking.
class ButtonDropAll final : public SingleButtonView {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    void Show() override;
    void Hide() override;

private:
    Ref<CanvasGroup> _group;
};

}
