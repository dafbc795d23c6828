#pragma once

#include <string_view>

/// The ids of the tutorials and stories that the restaurant starts.
namespace plume::restaurant_tutorial {

inline constexpr std::string_view kWelcome = "10000000";
inline constexpr std::string_view kFirstRenovation = "Story_2";
inline constexpr std::string_view kSecondRestaurant = "Story_OpenRes2";
inline constexpr std::string_view kRateUs = "ShowRateUsPrefab";

/// A tutorial that introduces the feature of a level, once its preference has been set to 1.
struct Prompt {
    std::string_view id;
    std::string_view armedKey;
    int level;
};

inline constexpr Prompt kCollection{"ShowCollection", "CanShowCollection", 5};
inline constexpr Prompt kPiggyBank{"ShowPiggyBank", "CanShowPiggyBank", 6};
inline constexpr Prompt kDailyMission{"ShowDailyMission", "CanShowDailyMission", 7};

}  // namespace plume::restaurant_tutorial
