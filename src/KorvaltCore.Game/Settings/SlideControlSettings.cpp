/*
 * Describes the slide settings of each user and finds them by id.
 */
#include "KorvaltCore.Game/Settings/SlideControlSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SlideControlSettings);

void SlideControlSettings::Settings::Describe(Fields& fields) {
    fields("id", id);
    fields("sensitivityDeltaInput", sensitivityDeltaInput);
    // A linear remap divides by the width of the input range, so equal ends would divide by zero.
    // A reversed range is allowed. With the initial ranges, 0.5 between 0 and 1 becomes 5.5
    // between 1 and 10.
    fields.Require(sensitivityDeltaInput.x != sensitivityDeltaInput.y, "sensitivityDeltaInput must be a range");
    fields("sensitivityDeltaOutput", sensitivityDeltaOutput);
    fields("clampOffset", clampOffset);
    fields("offsetMinMax", offsetMinMax);
}

void SlideControlSettings::Describe(Fields& fields) {
    fields("settings", settings);
}

// The first match wins if ids repeat. The pointer leads into the vector, so it is dangling once
// the vector grows or is replaced.
const SlideControlSettings::Settings* SlideControlSettings::GetById(std::string_view id) const {
    const auto found = std::ranges::find(settings, id, &Settings::id);
    return found == settings.end() ? nullptr : &*found;
}

}
