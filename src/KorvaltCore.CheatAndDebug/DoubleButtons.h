#pragma once

#include "KorvaltCore.CheatAndDebug/Module.h"
#include "UI/Button.h"

namespace KorvaltCoreModules::CheatAndDebug {

/// The two invisible buttons on which the cheat panel's tap pattern is tapped: 1 is the left one, 2 the right one.
class DoubleButtons final : public Component {
public:
    void Describe(Fields& fields) override;

    Button* btnLeft() const { return _btnLeft.get(); }
    Button* btnRight() const { return _btnRight.get(); }

private:
    Ref<Button> _btnLeft;
    Ref<Button> _btnRight;
};

}
