#pragma once

#include "Core/Data.h"
#include "Core/Describable.h"
#include "Core/Math.h"

#include <map>
#include <vector>

/// One thing that a clip can move: the position, rotation or scale of a named joint.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale };

    std::string joint;
    Property property = Property::Position;

    /// The value that leaves the joint in its rest pose.
    Vector4 neutral() const;
    bool operator==(const AnimationChannel&) const = default;
};

/// Keyframed motion of named joints, relative to their rest pose. The content folder's README gives the format.
///
///     { "type": "AnimationClip", "length": 0.8, "joints": {
///         "LegL": { "rotation": [[30, 0, 0], [-30, 0, 0]] },
///         "LegR": { "rotation": [[30, 0, 0], [-30, 0, 0]], "phase": 0.5 } } }
class AnimationClip final : public Asset {
public:
    /// A channel's motion, sampled evenly from the clip's start to its end. A rotation is a quaternion's x, y, z, w.
    struct Track {
        AnimationChannel channel;
        std::vector<Vector4> samples;

        /// `progress` runs from 0 to 1.
        Vector4 Evaluate(float progress) const;
    };

    void Describe(Fields& fields) override;

    /// In seconds.
    float length() const { return _length; }
    bool loop() const { return _loop; }
    const std::vector<Track>& tracks() const { return _tracks; }

protected:
    void OnLoaded() override;

private:
    struct Joint {
        Data position;
        Data rotation;
        Data scale;
        float phase = 0;
        bool linear = false;

        void Describe(Fields& fields);
    };

    void Bake(AnimationChannel channel, const Data& written, const Joint& joint);

    float _length = 1;
    bool _loop = true;
    std::map<std::string, Joint> _joints;

    std::vector<Track> _tracks;
};
