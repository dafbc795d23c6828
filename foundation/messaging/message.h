#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plume {

/// What a message is about. The values it carries are named beside its code.
enum class LarkMessageType {
    OnGameStart = 0,
    OnGameEnd = 1,
    OnWinGame = 2,
    OnLoseGame = 3,
    OnDataChange = 4,
    OnGamePlay = 7,
    OnGamePause = 8,
    OnCollectibleSpend = 12,
    OnWatchAds = 13,
    OnUpgrade = 14,
    OnShareScreenShot = 15,
    OnBuyFurniture = 16,
    OnRelaxProgressChange = 17,
    OnGainExp = 18,
    OnItemServed = 19,
    OnSceneLoaded = 20,
    OnChangeFurnitureSkin = 21,  ///< int furniture id, int skin (-1: the saved one), bool just applied, bool by a task
    OnDecorationStateEnable = 22,
    OnDecorationStateDisable = 23,
    OnLoadingCompleted = 24,
    OnItemMerged = 25,   ///< string id of the new item
    OnItemSpawned = 26,  ///< string item id, ITEM_STATUS
    OnTutorial10000000 = 27,
    ShowTaskPopUp = 28,
    HideTaskPopUp = 29,
    TutorialDialog = 30,       ///< the dialog's data
    OnBannerStateChange = 31,  ///< bool the banner shows
    OnItemOnBoardChange = 32,
    OnBackToMergeScene = 33,
    ActiveSelectSkin = 34,  ///< int furniture id
    OnTutorial20000000 = 35,
    OnBuyDailyPack = 36,
    OnFocusFurniture = 37,
    OnItemCooked = 38,  ///< string id of the ingredient
    OnItemMagic = 39,   ///< string id of the magic item
    OnRemoveAds = 40,
};

/// A notice on the bus: a code and its values. Every kind of text travels as a `std::string`.
struct Message {
    template <class... Values>
    explicit Message(LarkMessageType code, const Values&... values) : type(code), data{Boxed(values)...} {}

    /// Throws when there is no value of that type at `index`.
    template <class T>
    const T& Get(size_t index = 0) const {
        return std::any_cast<const T&>(data.at(index));
    }

    LarkMessageType type;
    std::vector<std::any> data;

private:
    template <class T>
    static std::any Boxed(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }
};

/// A receiver of messages. Whoever implements it is also an `Object`, and its subscriptions end with it.
class IMessageHandle {
public:
    virtual ~IMessageHandle() = default;
    virtual void Handle(const Message& message) = 0;
};

}  // namespace plume
