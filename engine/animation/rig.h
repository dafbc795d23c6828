#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"

namespace plume {

/// A cut-out figure: bones, the sprites that hang on them, and its animations. `art/README.md` describes the format.
struct Rig {
    /// The values of a pose. Each bone has the first five, each slot an alpha.
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha };
    static constexpr size_t kValuesPerBone = 5;
    /// Every bone's values, then every slot's.
    using Pose = std::vector<float>;

    struct Slot {
        size_t bone = 0;
        const Sprite* sprite = nullptr;
        Affine onBone;
    };

    struct Track {
        enum class Curve { Smooth, Linear, Step };
        struct Key {
            float seconds = 0;
            float value = 0;
        };

        /// Outside its keys a track holds the nearest one.
        float ValueAt(float seconds) const;

        Property property = Property::X;
        /// Of the value that it moves in a pose.
        size_t index = 0;
        Curve curve = Curve::Smooth;
        std::vector<Key> keys;
    };

    struct Animation {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
    };

    /// What each slot shows; null for nothing.
    using Skin = std::vector<const Sprite*>;

    /// Throws when the text is no rig.
    static Rig Parse(std::string_view text);

    /// The rest pose as `animation` has changed it after `seconds`.
    void Sample(const Animation& animation, float seconds, Pose& pose) const;
    /// Where each bone lies in the figure.
    void PlaceBones(const Pose& pose, std::vector<Affine>& places) const;
    size_t AlphaIndex(size_t slot) const { return parents.size() * kValuesPerBone + slot; }

    std::string name;
    /// For each bone, the earlier bone that it hangs on, or -1.
    std::vector<int> parents;
    /// From the back to the front.
    std::vector<Slot> slots;
    Pose rest;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

/// The baked rig of that name. A missing one is reported, and null.
const Rig* GetRig(std::string_view name);

}  // namespace plume
