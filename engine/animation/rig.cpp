/*
 * Turns a JSON description into a Rig and works out its poses. Parse reads the bones first, then
 * slots, skins and animations, because the later steps rely on what the earlier ones have filled
 * in. A pose is one flat list of floats; tracks hold ready indexes into it, so Sample changes
 * values without a search by name, and PlaceBones then turns the bone values into placements.
 * GetRig keeps the parsed rigs, which its callers share.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/data/record.h"
#include "engine/graphics/atlas.h"
#include "engine/platform/assets.h"

namespace plume {
namespace {

struct BoneRecord {
    std::string name;
    std::string parent;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    PLUME_FIELDS(name, parent, x, y, rotation, scaleX, scaleY)
};

struct SlotRecord {
    std::string name;
    std::string bone;
    std::string sprite;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;
    float alpha = 1;
    PLUME_FIELDS(name, bone, sprite, x, y, rotation, scale, alpha)
};

// Each key is a pair of seconds and value. An ease other than "linear" or "step", an empty one
// included, gives the smooth curve.
struct TrackRecord {
    std::string target;
    std::string property;
    std::vector<std::vector<float>> keys;
    std::string ease;
    PLUME_FIELDS(target, property, keys, ease)
};

struct AnimationRecord {
    float length = 0;
    std::vector<TrackRecord> tracks;
    PLUME_FIELDS(length, tracks)
};

// A skin maps slot names to sprite names, and needs to list only the slots that it changes.
struct RigRecord {
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::map<std::string, std::map<std::string, std::string>> skins;
    std::map<std::string, AnimationRecord> animations;
    PLUME_FIELDS(bones, slots, skins, animations)
};

template <class Record>
size_t IndexOf(const std::vector<Record>& records, const std::string& name) {
    const auto found = std::ranges::find(records, name, &Record::name);
    if (found == records.end()) throw std::invalid_argument("there is no bone or slot \"" + name + "\"");
    return static_cast<size_t>(found - records.begin());
}

const Sprite* SpriteOrNone(const std::string& name) {
    return name.empty() ? nullptr : GetSprite(name);
}

std::vector<Rig::Property> PropertiesNamed(const std::string& name) {
    using enum Rig::Property;
    if (name == "x") return {X};
    if (name == "y") return {Y};
    if (name == "rotation") return {Rotation};
    if (name == "scaleX") return {ScaleX};
    if (name == "scaleY") return {ScaleY};
    if (name == "scale") return {ScaleX, ScaleY};
    if (name == "alpha") return {Alpha};
    throw std::invalid_argument("there is no property \"" + name + "\"");
}

Rig::Track ReadTrack(const TrackRecord& source, Rig::Property property, const RigRecord& record, const Rig& rig) {
    using enum Rig::Track::Curve;
    // ValueAt reads a key without checking that there is one.
    if (source.keys.empty()) throw std::invalid_argument("a track of \"" + source.target + "\" has no keys");
    Rig::Track track{.property = property};
    // With 3 bones, the rotation of bone 2 lies at 2 * 5 + 2 = 12 and the alpha of slot 1 at 3 * 5
    // + 1 = 16. The first five properties must keep the order in which Parse writes a bone's rest
    // values.
    track.index = property == Rig::Property::Alpha
                      ? rig.AlphaIndex(IndexOf(record.slots, source.target))
                      : IndexOf(record.bones, source.target) * Rig::kValuesPerBone + static_cast<size_t>(property);
    if (source.ease == "linear") track.curve = Linear;
    if (source.ease == "step") track.curve = Step;
    for (const std::vector<float>& key : source.keys) track.keys.push_back({key.at(0), key.at(1)});
    return track;
}

Rig::Animation ReadAnimation(const std::string& name, const RigRecord& record, const Rig& rig) {
    const AnimationRecord& source = record.animations.at(name);
    Rig::Animation animation{.name = name, .length = source.length};
    for (const TrackRecord& track : source.tracks) {
        for (const Rig::Property property : PropertiesNamed(track.property)) {
            animation.tracks.push_back(ReadTrack(track, property, record, rig));
        }
    }
    return animation;
}

}  // namespace

float Rig::Track::ValueAt(float seconds) const {
    // Finds the first key later than the given time, for which the keys must be in rising order of
    // time. Of several keys at one time the last becomes the start, so the division below has no
    // zero divisor.
    const auto to = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end() || curve == Curve::Step) return from.value;
    const float t = (seconds - from.seconds) / (to->seconds - from.seconds);
    // With keys of 0 at 0 s and 10 at 2 s, 0.5 s gives t = 0.25: 2.5 on the linear curve and
    // 1.5625 on the smooth one.
    return Lerp(from.value, to->value, curve == Curve::Smooth ? t * t * (3 - 2 * t) : t);
}

Rig Rig::Parse(std::string_view text) {
    const auto record = FromJson<RigRecord>(text);
    Rig rig;
    for (const BoneRecord& bone : record.bones) {
        const int parent = bone.parent.empty() ? -1 : static_cast<int>(IndexOf(record.bones, bone.parent));
        // Rejects a bone that hangs on itself or on a later one. PlaceBones relies on this, since
        // it goes through the bones only once.
        if (parent >= std::ssize(rig.parents)) throw std::invalid_argument(bone.name + " comes before its parent");
        rig.parents.push_back(parent);
        for (const float value : {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY}) rig.rest.push_back(value);
    }
    for (const SlotRecord& slot : record.slots) {
        rig.slots.push_back({IndexOf(record.bones, slot.bone), SpriteOrNone(slot.sprite),
                             Affine::From({slot.x, slot.y}, slot.rotation, Uniform(slot.scale))});
        // The alphas follow all the bone values, where AlphaIndex expects them.
        rig.rest.push_back(slot.alpha);
    }
    for (const auto& [skinName, changes] : record.skins) {
        Skin& skin = rig.skins[skinName];
        // A skin starts with the slots' own sprites, and the listed changes then replace some of
        // them; an empty sprite name leaves that slot showing nothing.
        for (const Slot& slot : rig.slots) skin.push_back(slot.sprite);
        for (const auto& [slot, sprite] : changes) skin[IndexOf(record.slots, slot)] = SpriteOrNone(sprite);
    }
    for (const auto& entry : record.animations) rig.animations[entry.first] = ReadAnimation(entry.first, record, rig);
    return rig;
}

// Starts from the rest pose on each call, so changes do not pile up from frame to frame. Alpha
// replaces the rest value, scales multiply it and the others add to it: a track value of 10 turns
// a rest rotation of 30 into 40, and a value of 2 turns a rest scale of 0.5 into 1.
void Rig::Sample(const Animation& animation, float seconds, Pose& pose) const {
    pose = rest;
    for (const Track& track : animation.tracks) {
        const float value = track.ValueAt(seconds);
        if (track.property == Property::Alpha) {
            pose[track.index] = value;
        } else if (track.property == Property::ScaleX || track.property == Property::ScaleY) {
            pose[track.index] *= value;
        } else {
            pose[track.index] += value;
        }
    }
}

void Rig::PlaceBones(const Pose& pose, std::vector<Affine>& places) const {
    using enum Property;
    places.resize(parents.size());
    for (size_t bone = 0; bone < parents.size(); ++bone) {
        const auto value = [&](Property property) {
            return pose[bone * kValuesPerBone + static_cast<size_t>(property)];
        };
        const Affine onParent = Affine::From({value(X), value(Y)}, value(Rotation), {value(ScaleX), value(ScaleY)});
        // The parent comes earlier in the list, so its place has already been worked out for this
        // pose.
        places[bone] = parents[bone] < 0 ? onParent : places[parents[bone]] * onParent;
    }
}

const Rig* GetRig(std::string_view name) {
    auto& rigs = Shared<std::map<std::string, Rig, std::less<>>>();
    if (const auto found = rigs.find(name); found != rigs.end()) return &found->second;
    const std::optional<std::string> text = assets::Read(fmt::format("assets/rigs/{}.json", name));
    if (!text) {
        // Nothing is stored for a missing rig, so the next call tries to read it again.
        log::Missing("rig", name);
        return nullptr;
    }
    // A map keeps its entries where they are, so the pointers handed out stay valid as more rigs
    // are added. Text that does not parse throws before an entry is made.
    Rig& rig = rigs.emplace(name, Rig::Parse(*text)).first->second;
    rig.name = name;
    return &rig;
}

}  // namespace plume
