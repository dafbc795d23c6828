/*
 * Fills the table that leads from a template's address to the function that builds it.
 * RegisterTemplates hands over pointers to builders, not finished panels, and ends by letting the
 * tutorials register themselves. StartGame calls it before any manager is added, and the
 * cross-promotion bench keeps the same order. A new panel takes an include and one Register line
 * in its group.
 */
#include "app/game.h"
#include "board/cooking/cancel_cook_panel_controller.h"
#include "board/information/list_item_cook_info_panel_controller.h"
#include "board/information/list_item_info_panel_controller.h"
#include "board/information/magic_info_panel_controller.h"
#include "bridges/ui/login_panel_controller.h"
#include "bridges/ui/rumo_ad_views.h"
#include "engine/core/scenes.h"
#include "foundation/tools/developer/cheat_controller.h"
#include "foundation/ui/gift_code/gift_code_panel.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/prompts/gdpr_popup.h"
#include "foundation/ui/prompts/update_version_panel.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "foundation/ui/settings/clear_all_data_controller.h"
#include "foundation/ui/settings/languages_panel.h"
#include "foundation/ui/settings/rate_us_controller.h"
#include "foundation/ui/settings/setting_panel_controller.h"
#include "minigames/hub/mini_game_panel_controller.h"
#include "restaurant/daily_tasks/info_daily_task_controller.h"
#include "restaurant/discovery/discovery_rewards_panel.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/missions/daily_mission_panel_controller.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "shop/daily_offer/daily_offer_panel_controller.h"
#include "shop/daily_pack/daily_offer_icon.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/energy/hourglass_canvas.h"
#include "shop/exchange/cash_exchange_controller.h"
#include "shop/inventory_pack/inventory_pack_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/relax_corner/relax_corner_controller.h"
#include "shop/remove_ads/remove_ads_panel.h"
#include "shop/remove_ads/remove_ads_prompts.h"
#include "shop/starter/starter_pack_icon.h"
#include "tutorials/catalogue.h"

namespace plume {

void RegisterTemplates() {
    // Rewards.
    Template::Register("RewardPanelController", &RewardPanelController::Build);
    Template::Register("DiscoveryRewardsPanel", &DiscoveryRewardsPanel::Build);
    // Address and class are not tied together by the compiler: renaming the class leaves the
    // string as it was, and a misspelt address still compiles. Whoever looks a template up must
    // use the exact text given here.
    Template::Register("ItemDoneTaskController", &ItemDoneTaskController::Build);

    // The board's panels.
    Template::Register("ListItemInfoPanelController", &ListItemInfoPanelController::Build);
    Template::Register("ListItemCookInfoPanelController", &ListItemCookInfoPanelController::Build);
    Template::Register("MagicInfoPanelController", &MagicInfoPanelController::Build);
    Template::Register("CancelCookPanelController", &CancelCookPanelController::Build);

    // Orders and daily tasks.
    Template::Register("InfoDailyTaskController", &InfoDailyTaskController::Build);

    // The restaurant's panels.
    Template::Register("PanelLevelController", &PanelLevelController::Build);
    Template::Register("TaskPanelController", &TaskPanelController::Build);
    Template::Register("TaskDetailPanel", &TaskDetailPanel::Build);

    // Missions.
    Template::Register("DailyMissionPanelController", &DailyMissionPanelController::Build);

    // The shop.
    Template::Register("ShopPanelController", &ShopPanelController::Build);
    Template::Register("BuyEnergyController", &BuyEnergyController::Build);
    Template::Register("CashExchangeController", &CashExchangeController::Build);
    Template::Register("HourglassCanvas", &HourglassCanvas::Build);
    Template::Register("RemoveAdsPanel", &RemoveAdsPanel::Build);
    Template::Register("RemoveAdsPopup", &RemoveAdsPopup::Build);
    // Here the two names differ: the address ends in Notice, the class in Noti. A search for one
    // does not find the other, and lookups go by RemoveAdsNotice.
    Template::Register("RemoveAdsNotice", &RemoveAdsNoti::Build);

    // Offers.
    Template::Register("StarterPackPanel", &BuildStarterPackPanel);
    // The starter pack above is built by a free function, this panel by its class's Build.
    // Register takes both, so a template does not need a class of its own.
    Template::Register("DailyOfferPanelController", &DailyOfferPanelController::Build);
    // The daily pack and the daily offer are separate templates with separate classes, though
    // their addresses differ by a single word.
    Template::Register("DailyPackPanelController", &DailyPackPanelController::Build);
    Template::Register("InventoryPackController", &InventoryPackController::Build);
    Template::Register("PiggyBankPanelController", &PiggyBankPanelController::Build);
    Template::Register("RelaxCornerController", &RelaxCornerController::Build);

    // Settings and services.
    Template::Register("SettingPanelController", &SettingPanelController::Build);
    Template::Register("LanguagesPanel", &LanguagesPanel::Build);
    Template::Register("RateUsController", &RateUsController::Build);
    Template::Register("FeedbackController", &FeedbackController::Build);
    Template::Register("GiftCodePanel", &GiftCodePanel::Build);
    Template::Register("UpdateVersionPanel", &UpdateVersionPanel::Build);
    Template::Register("GDPRPopup", &GDPRPopup::Build);
    Template::Register("CheatController", &CheatController::Build);
    Template::Register("ClearAllDataController", &ClearAllDataController::Build);
    Template::Register("LoginPanelController", &LoginPanelController::Build);
    // A second template from the class above: LoginPanelController leads to Build and LogOutPanel
    // to BuildLogOut. A change to the class can therefore touch both panels.
    Template::Register("LogOutPanel", &LoginPanelController::BuildLogOut);
    Template::Register("RumoInterstitialAds", &RumoInterstitialAds::Build);
    // One class serves two addresses, and the part after the slash tells the layouts apart:
    // Vertical leads to BuildVertical, Landscape to BuildLandscape. This list has no entry for a
    // bare RumoVideoAds, so the caller has to choose a layout and give the whole address.
    Template::Register("RumoVideoAds/Vertical", &RumoVideoAds::BuildVertical);
    Template::Register("RumoVideoAds/Landscape", &RumoVideoAds::BuildLandscape);

    // Mini-games.
    Template::Register("MiniGamePanelController", &MiniGamePanelController::Build);

    // Tutorials are kept in their own catalogue, and new ones belong there. Because the call sits
    // inside this function, a caller that runs only RegisterTemplates, as the cross-promotion
    // bench does, gets them too.
    RegisterTutorials();
}

}  // namespace plume
