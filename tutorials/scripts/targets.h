#pragma once

#include <string>

#include "engine/core/scenes.h"
#include "tutorials/overlay/target_frame.h"

/// The ways in which a script names what a step points at.
namespace plume::target {

/// The first node of that name that is switched on, in the scene or inside another target.
Target Named(std::string name);
Target Named(std::string name, Target inside);
/// The close button of the pop-up of that name.
Target CloseButton(std::string popup);
/// The second only while the first is not shown.
Target Either(Target first, Target second);

/// The node of the first `T`.
template <class T>
Target Of() {
    return []() -> Node* {
        const T* found = FindByType<T>();
        return found != nullptr ? &found->node() : nullptr;
    };
}

/// The node, or the node of the component, that the first `T` keeps in that field.
template <class T, class Part>
Target PartOf(Ref<Part> T::*field) {
    return [field]() -> Node* {
        const T* found = FindByType<T>();
        if (found == nullptr || !(found->*field)) return nullptr;
        if constexpr (std::is_same_v<Part, Node>) {
            return (found->*field).Get();
        } else {
            return &(found->*field)->node();
        }
    };
}

}  // namespace plume::target
