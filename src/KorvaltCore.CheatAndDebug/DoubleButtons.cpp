/*
 * Ties the two button references to content fields named like the members.
 */
#include "KorvaltCore.CheatAndDebug/DoubleButtons.h"

namespace KorvaltCoreModules::CheatAndDebug {

CONTENT_TYPE(DoubleButtons);

void DoubleButtons::Describe(Fields& fields) {
    fields("_btnLeft", _btnLeft);
    fields("_btnRight", _btnRight);
}

}
