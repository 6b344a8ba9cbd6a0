#pragma once

#include "KorvaltCore.Game/Settings/Settings.h"

namespace KorvaltCore::Game {

/// How finger slides steer, for each user of a slide control by id. A game authors the asset only if it slides.
class SlideControlSettings final : public Settings<SlideControlSettings> {
public:
    struct Settings {
        void Describe(Fields& fields);

        std::string id;
        /// A slide step of this many viewport units...
        Vector2 sensitivityDeltaInput{0, 1};
        /// ...is multiplied by this much, remapped linearly and not clamped.
        Vector2 sensitivityDeltaOutput{1, 10};
        bool clampOffset = true;
        Vector2 offsetMinMax{-4, 4};
    };

    void Describe(Fields& fields) override;

    /// Null if there is none.
    const Settings* GetById(std::string_view id) const;

    std::vector<Settings> settings;
};

}
