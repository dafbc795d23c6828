#pragma once

#include "engine/core/single_instance.h"
#include "foundation/data/decoration_state.h"

namespace plume {

/// Owns the furniture's definitions, and changes which skins the player owns and shows.
class DecorationDataController : public SingleInstance<DecorationDataController> {
public:
    /// The beginnings of the preference keys that mark a choice as reported.
    static constexpr std::string_view FIRST_DECOR = "first_decor";
    static constexpr std::string_view REDECOR = "redecor";

    /// Reads the definitions and gives each a saved state of its length. No skin that still exists is lost.
    void LoadData();
    /// Null for an unknown id. Do not keep it: the save may be loaded again.
    DecorationState* GetDecorationState(int id) const;
    /// The first definition stands in for an unknown id.
    const DecorationData& GetDecorationData(int id) const;
    /// Readies a piece for its renovation: nothing is applied, and what is free or paid for is owned.
    void UnlockDecoration(int id);
    /// Applies the skin, tells the furniture, saves, and reports a choice not made before.
    void SetDecorationSkin(int id, int skin, bool isTaskDecoration);
    /// The restaurant of the current level, from 0.
    int GetActiveRestaurant() const;

    DecorationCollection dataDecorationCollection;
};

inline DecorationDataController& Decorations() {
    return DecorationDataController::Instance();
}

}  // namespace plume
