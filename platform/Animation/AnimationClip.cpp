/*
 * Turns the keys written for each joint into evenly spaced samples when a clip loads, so that
 * playing it takes no more than a lookup and a blend of two neighbours. Loading fills the length,
 * the loop flag and the joints; baking then reads the keys, lays a curve through each axis and
 * samples the three curves together. Tracks are kept in the order they are baked, which users of a
 * clip may index by.
 */
#include "Animation/AnimationClip.h"

#include "Core/Curve.h"
#include "Core/Fields.h"

CONTENT_TYPE(AnimationClip);

namespace {

constexpr float SamplesPerSecond = 60;
// At 60 samples a second this holds a track to 36,001 samples, counting both ends.
constexpr float MaxLength = 600;

struct Key {
    float time = 0;
    Vector3 value;
};

// Accepts one bare value, which becomes a single key at time 0, or a list of keys. The first key's
// width decides for the whole list: four numbers mean a time and then the value.
std::vector<Key> ReadKeys(const Source& source, bool loop) {
    const std::vector<Data>& items = source.data.items();
    if (items.empty() || !items.front().Is(Data::Kind::List)) {
        Key held;
        PlainField::Read(held.value, source);
        return {held};
    }
    const bool timed = items.front().items().size() == 4;
    // Untimed keys are spread evenly. Two keys fall at 0 and 1 in a plain clip, but at 0 and 0.5
    // in a loop, where the last span leads back to the first key.
    const auto spans = static_cast<float>(loop ? items.size() : std::max<std::size_t>(items.size() - 1, 1));
    std::vector<Key> keys(items.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Source item = source.Item(i);
        if (!timed) {
            keys[i].time = static_cast<float>(i) / spans;
            PlainField::Read(keys[i].value, item);
            continue;
        }
        Vector4 written;
        PlainField::Read(written, item);
        keys[i] = {written.x, {written.y, written.z, written.w}};
        if (written.x < 0 || written.x > 1 || (i > 0 && written.x <= keys[i - 1].time)) {
            item.Fail("key times must rise, from 0 to at most 1");
        }
    }
    return keys;
}

/// One axis of the keys. A loop is laid out three times over, so that it is smooth where it wraps.
Curve CurveOf(const std::vector<Key>& keys, int axis, bool loop, bool linear) {
    // Keys that already fill the whole run, from 0 to 1, are not repeated, since the end of one
    // lap would land on the start of the next.
    const bool wraps = loop && keys.back().time - keys.front().time < 1;
    Curve curve{.linear = linear};
    for (int lap = wraps ? -1 : 0; lap <= (wraps ? 1 : 0); ++lap) {
        for (const Key& key : keys) {
            curve.keys.emplace_back(key.time + static_cast<float>(lap), key.value[axis]);
        }
    }
    return curve;
}

}

Vector4 AnimationChannel::neutral() const {
    // Positions are added to the rest pose and scales multiply it, hence 0 and 1. For a rotation
    // the comparison gives w = 1, the identity quaternion.
    return property == Property::Scale ? Vector4(1, 1, 1, 0) : Vector4(0, 0, 0, property == Property::Rotation);
}

Vector4 AnimationClip::Track::Evaluate(float progress) const {
    // With one sample there is no pair to blend, and the size minus 2 below would wrap round.
    if (samples.size() == 1) {
        return samples.front();
    }
    const float place = progress * static_cast<float>(samples.size() - 1);
    // The cap keeps the next index in range at the end: with 31 samples, progress 1 gives place
    // 30, index 29 and a fraction of 1.
    const auto index = std::min(static_cast<std::size_t>(place), samples.size() - 2);
    return Math::LerpUnclamped(samples[index], samples[index + 1], place - static_cast<float>(index));
}

void AnimationClip::Joint::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("phase", phase);
    fields("linear", linear);
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", _length);
    fields.Require(_length > 0 && _length <= MaxLength, "length must be above 0 and at most 600");
    fields("loop", _loop);
    fields("joints", _joints);
}

void AnimationClip::OnLoaded() {
    for (const auto& [name, joint] : _joints) {
        Bake({name, AnimationChannel::Property::Position}, joint.position, joint);
        Bake({name, AnimationChannel::Property::Rotation}, joint.rotation, joint);
        Bake({name, AnimationChannel::Property::Scale}, joint.scale, joint);
    }
}

void AnimationClip::Bake(AnimationChannel channel, const Data& written, const Joint& joint) {
    // A property that is not written gets no track, so the clip leaves that part of the joint
    // alone.
    if (written.Is(Data::Kind::Null)) {
        return;
    }
    const auto keys = ReadKeys({written, fmt::format("{} of {}", EnumName(channel.property), channel.joint)}, _loop);
    const std::array curves{CurveOf(keys, 0, _loop, joint.linear), CurveOf(keys, 1, _loop, joint.linear),
                            CurveOf(keys, 2, _loop, joint.linear)};
    // A single key is constant and needs one sample. Otherwise a clip of 0.5 s gets 30 spans and
    // so 31 samples.
    const int spans = keys.size() == 1 ? 0 : Math::CeilToInt(_length * SamplesPerSecond);

    Track& track = _tracks.emplace_back(std::move(channel));
    for (int i = 0; i <= spans; ++i) {
        const float shifted = static_cast<float>(i) / static_cast<float>(std::max(spans, 1)) + joint.phase;
        // In a loop with phase 0.5, the sample at 0.75 reads the curve at 0.25. Without a loop the
        // phase is not wrapped, so the time may pass 1.
        const float time = _loop ? Math::Repeat(shifted, 1) : shifted;
        Vector4 sample(curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time), 0);
        if (track.channel.property == AnimationChannel::Property::Rotation) {
            // The curves run on the angles, so keys of 0 and 360 degrees make a full turn, which
            // quaternion keys could not express.
            const Quaternion rotation = Math::Euler(Vector3(sample));
            sample = {rotation.x, rotation.y, rotation.z, rotation.w};
            // A quaternion and its negative are the same rotation. Keeping neighbours on the same
            // side lets the plain blend between samples take the short way.
            sample *= i > 0 && glm::dot(sample, track.samples.back()) < 0 ? -1 : 1;
        }
        track.samples.push_back(sample);
    }
}
