/*
 * Binds the members of each settings type to the names under which `Fields` knows them. The types
 * do not depend on one another here, and apart from one check on the paying settings there is no
 * logic. A value that is not supplied keeps the default from its declaration.
 */
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(GraduallyPayingSettings);
CONTENT_TYPE(IdleArcadeSettings);
CONTENT_TYPE(InteractSettings);
CONTENT_TYPE(ProductsSettings);
CONTENT_TYPE(VisitorSettings);
CONTENT_TYPE(SnakeRunFollowSettings);

void GraduallyPayingSettings::Describe(Fields& fields) {
    // The quoted name is separate from the member: renaming the member alone leaves the name that
    // `Fields` sees unchanged.
    fields("timeout", timeout);
    fields("minRate", minRate);
    fields("maxDuration", maxDuration);
    // Stands after the three fields so that it judges the values they were given. The defaults 1
    // and 2 pass; a 0 or a negative number in either one does not. `timeout` is not part of the
    // condition.
    fields.Require(minRate > 0 && maxDuration > 0, "minRate and maxDuration must be above 0");
}

void IdleArcadeSettings::Describe(Fields& fields) {
    fields("softCurrencyIconCodeText", softCurrencyIconCodeText);
    fields("confettiVfxId", confettiVfxId);
    fields("processingIcon", processingIcon);
    fields("popUpAppearDuration", popUpAppearDuration);
    fields("popUpAppearEase", popUpAppearEase);
    fields("popUpDisappearDuration", popUpDisappearDuration);
    fields("popUpDisappearEase", popUpDisappearEase);
    fields("popUpMinRepeatInterval", popUpMinRepeatInterval);
    fields("forwardPointer", forwardPointer);
    fields("downPointer", downPointer);
    fields("defaultPaymentConfig", defaultPaymentConfig);
    fields("popUpTemplates", popUpTemplates);
}

void InteractSettings::Describe(Fields& fields) {
    fields("interactTimeout", interactTimeout);
    fields("repeatTimeout", repeatTimeout);
    fields("enableDropAll", enableDropAll);
}

void ProductsSettings::Describe(Fields& fields) {
    fields("dataConfigs", dataConfigs);
}

void VisitorSettings::Describe(Fields& fields) {
    fields("defaultVisitorTemplate", defaultVisitorTemplate);
    fields("spawnTimeMinMax", spawnTimeMinMax);
    // With the upper end excluded, a pair of 1 and 4 means batches of 1, 2 or 3.
    fields("spawnAmountAtOnceMinMax", spawnAmountAtOnceMinMax);
    fields("spawnAmountAtOnceDelayBetweenEachMinMax", spawnAmountAtOnceDelayBetweenEachMinMax);
    fields("maxAmountWaitVisitors", maxAmountWaitVisitors);
    fields("runningSpeed", runningSpeed);
    fields("walkingSpeed", walkingSpeed);
}

void SnakeRunFollowSettings::Describe(Fields& fields) {
    fields("distance", distance);
    fields("speed", speed);
}

}
