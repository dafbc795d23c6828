/*
 * Builds the demo's four scenes in code and registers the builders by scene name. A builder lays
 * out nodes with the small helpers above it, adds the controllers as components, and stores
 * references to the widgets in their public fields. The controllers use those fields later, from
 * OnStart or from clicks, so a field must be filled before the builder returns. Sizes and
 * positions are fixed numbers that depend on each other, so moving one element often means moving
 * its neighbours.
 */
#include "game_services/ads/ad_inhouse_controller.h"
#include "game_services/ads/sample_adapters.h"
#include "game_services/ads/views/zuno_ads_icon.h"
#include "game_services/ads/zuno_ad_manager.h"
#include "game_services/ads/zuno_ads_event_controller.h"
#include "game_services/analytics/notification_manager.h"
#include "game_services/demo/demo.h"
#include "game_services/demo/main_sample_controller.h"
#include "game_services/demo/samples.h"
#include "game_services/demo/screen_controllers.h"
#include "widgets/buttons.h"
#include "widgets/fields.h"

namespace plume::zuno::demo {
namespace {

using ui::Hue;

constexpr Color kSky = Color::Hex(0xA6DDF3);
constexpr float kLineWidth = 840;
constexpr Vec2 kWideButton{620, 140};

/// The sky, and a titled panel on it.
Node& AddSheet(Node& scene, const char* title) {
    // Added before the panel so that it lies behind it.
    ui::AddFill(scene, kSky);
    Node& panel = ui::AddImage(scene, "panel").Sized(1000, 1380).At(0, 110);
    Node& ribbon = ui::AddImage(panel, "ribbon_blue").Sized(720, 150).Anchor(anchor::kTop).At(0, -10);
    ui::AddLabel(ribbon, title, ui::kOutlined.Size(56), {500, 90}).At(0, 13);
    return panel;
}

Node& AddSheetWithWayBack(Node& scene, const char* title) {
    Node& panel = AddSheet(scene, title);
    // The controller goes on the scene and gets its button here, because its OnStart connects to
    // backBtn without testing it. The button is a child of the scene too, below the panel and not
    // on it.
    scene.Add<BackController>().backBtn =
        ui::AddButton(scene, "Back", {.hue = Hue::Blue, .text = "Back", .icon = "ui_back"}).At(0, -740);
    return panel;
}

ui::Built<Label> AddLine(Node& parent, const Text& text, float height = 64, const TextStyle& style = ui::kBody) {
    return ui::AddLabel(parent, text, style.Aligned(Align::Left), {kLineWidth, height});
}

Node& AddPage(Node& panel, std::string name) {
    // The inset of 270 at the top keeps the page clear of the ribbon and of the tabs, which
    // BuildMainScene places 170 below the panel's top edge.
    return ui::AddColumn(panel, {.gap = 22, .justify = Justify::Start}).Stretch({0, 270, 0, 50}).Named(std::move(name));
}

// Writes the labels straight into the controller's own MainGameUI through the reference. This page
// is the only one not hidden at once, which makes it the one on show when the scene opens.
Node& AddStatusPage(Node& panel, MainGameUI& elements) {
    Node& page = AddPage(panel, "Status");
    elements.status = AddLine(page, "Not logged in", 80, ui::kHeading);
    elements.update = AddLine(page, "Waiting for the server");
    // Goes through pointers to the fields, so that each assignment lands in the struct and not in
    // a copy. The order in this list is the order on the screen.
    for (Ref<Label>* fact :
         {&elements.deviceId, &elements.os, &elements.version, &elements.packageName, &elements.sdkVersion}) {
        *fact = AddLine(page, "", 56, ui::kBody.Size(36).OneLine());
    }
    for (const auto& [caption, label] : {std::pair{"Properties", &elements.properties}, {"Log", &elements.logLine}}) {
        // The box is 40 wider than a line, which leaves 20 on either side. Its height of 200 runs
        // from 100 down to -100: the caption at 62 fills 84 to 40, and the text at -24 fills 31 to
        // -79, so they do not touch.
        Node& box = ui::AddImage(page, "inset").Sized(kLineWidth + 40, 200);
        AddLine(box, caption, 44, ui::kNote).At(6, 62);
        *label = AddLine(box, "", 110, ui::kBody.Size(36)).At(6, -24);
    }
    return page;
}

// The table is only text for the player. What a key does is decided in OnKey and OnLetter of the
// sample on the page, so a change there has to be repeated here.
Node& AddKeyPage(Node& panel, std::string name, std::initializer_list<std::pair<const char*, const char*>> keys) {
    Node& page = AddPage(panel, std::move(name)).SetActive(false);
    AddLine(page, "Press a key, and watch the log.", 64, ui::kNote);
    for (const auto& [key, meaning] : keys) {
        // A row of 840 reaches from -420 to 420. The key's box, 250 wide at -295, covers -420 to
        // -170, and the meaning, 560 wide at 140, covers -140 to 420, which leaves a gap of 30.
        Node& row = page.AddChild(key).Sized(kLineWidth, 96);
        ui::AddLabel(ui::AddImage(row, "inset").Sized(250, 96).At(-295, 0), key, ui::kHeading.Size(38));
        ui::AddLabel(row, meaning, ui::kBody.Aligned(Align::Left), {560, 96}).At(140, 0);
    }
    return page;
}

Node& AddServicesPage(Node& panel) {
    Node& page = AddKeyPage(panel, "Services",
                            {{"Escape", "Send an event score"},
                             {"Backspace", "Ask for the running events"},
                             {"Return", "Claim the finished events"},
                             {"S", "Start a stopwatch"},
                             {"E", "Stop it"}});
    // Sits on the page itself, so hiding the page also takes the sample off the keyboard.
    auto& sample = page.Add<ZunoSample>();
    ui::AddButton(page, "Sample", {.text = "Try every service", .size = kWideButton})
        .OnClick(sample, &ZunoSample::Sample);
    ui::AddButton(page, "SetPropertyLater", {.hue = Hue::Blue, .text = "Set a property", .size = kWideButton})
        .OnClick(sample, &ZunoSample::SetPropertyLater);
    return page;
}

Node& AddTasksPage(Node& panel) {
    Node& page = AddKeyPage(panel, "Tasks", {{"S", "Start a task"}, {"C", "It can be done"}, {"E", "It is done"}});
    // Listens for S and E just as ZunoSample does. The two don't clash because the tabs show one
    // page at a time.
    page.Add<ZunoDurationSample>();
    return page;
}

Node& AddBatchPage(Node& panel) {
    Node& page = AddPage(panel, "Batch").SetActive(false);
    auto& batch = page.Add<TestEventBatch>();
    AddLine(page, "Each press logs two level records. They wait until a batch is full, and then leave together.", 200);
    ui::AddButton(page, "Login", {.hue = Hue::Blue, .text = "Log in again", .size = kWideButton})
        .OnClick(batch, &TestEventBatch::Login);
    // SendEvent is static, so this passes a plain function pointer, with the batch component still
    // given as the owner.
    ui::AddButton(page, "SendEvent", {.text = "Log two records", .size = kWideButton})
        .OnClick(batch, &TestEventBatch::SendEvent);
    return page;
}

void BuildMainScene(Node& scene) {
    Node& panel = AddSheet(scene, "Zuno");
    MainGameUI& elements = scene.Add<MainSampleController>().ui;
    scene.Add<NotificationManager>();
    scene.Add<Test>();

    // A braced list is evaluated from left to right, so the pages are created in the order of
    // their tabs, and a tab's index is also its page's index.
    const std::vector<Node*> pages{&AddStatusPage(panel, elements), &AddServicesPage(panel), &AddTasksPage(panel),
                                   &AddBatchPage(panel)};
    std::vector<ui::Tab> tabs;
    // The page's name does double duty: "Status" gives a tab named "StatusTab" with the caption
    // "Status".
    for (const Node* page : pages) tabs.push_back({page->name + "Tab", page->name});
    // The handler copies the vector, which is local to this function. The nodes it points to
    // belong to the scene.
    ui::AddTabs(panel, tabs, 880).Anchor(anchor::kTop).At(0, -170)->onSelect.Connect(panel, [pages](int chosen) {
        // Hides every page before showing the chosen one. KeyboardSample turns the shared
        // wantsText flag off when hidden and on when shown, so in the other order the page that
        // leaves could switch off text input for the one that arrives.
        for (Node* page : pages) page->SetActive(false);
        pages.at(chosen)->SetActive(true);
    });

    // The panel's lower edge is at 110 - 690 = -580 and this row's upper edge at -740 + 120 =
    // -620, so 40 stay free. Three tiles of 260 with two gaps of 50 take 880 of the 1000.
    Node& row = ui::AddRow(scene, {.gap = 50}).Sized(1000, 240).At(0, -740);
    const auto addTile = [&row](const char* name, const char* text, const char* icon, Hue hue) {
        return ui::AddTileButton(row, name, {.hue = hue, .text = text, .icon = icon, .size = {260, 220}});
    };
    // The tiles get no click handler here; they are only handed to the controller.
    elements.inHouseAds = addTile("InHouseAds", "Ads", "ui_video", Hue::Blue);
    elements.leaderboard = addTile("Leaderboard", "Leaderboard", "ui_trophy", Hue::Green);
    elements.notification = addTile("Notification", "Notification", "ui_bell", Hue::Purple);
}

void BuildAdsScene(Node& scene) {
    Node& panel = AddSheetWithWayBack(scene, "In-house ads");
    // The manager, its two sample adapters and the event controller share one node.
    // TestAdsController gets no reference to the manager and reaches it through
    // CustomAdsController::Instance().
    auto& manager = scene.AddChild("CustomAdsController").Add<CustomAdsController>();
    manager.node().Add<SampleIronSourceAdsController>();
    manager.node().Add<SampleMAXAdsController>();
    manager.node().Add<ZunoAdsEventController>();
    manager.adInhouseController = manager.node().AddChild("AdInhouseController").Add<AdInhouseController>();

    auto& ads = scene.Add<TestAdsController>();
    ui::AddLabel(panel, "Seconds played", ui::kBody, {kLineWidth, 60}).At(0, 480);
    ads.timeText = ui::AddLabel(panel, "", ui::kAmount.Size(130), {kLineWidth, 180}).At(0, 350);
    ui::AddButton(panel, "ShowInterstitial", {.text = "Interstitial", .size = kWideButton})
        .At(0, 110)
        .OnClick(ads, &TestAdsController::ShowInterstitial);
    ui::AddButton(panel, "ShowVideoAds",
                  {.hue = Hue::Blue, .text = "Rewarded video", .icon = "ui_video", .size = kWideButton})
        .At(0, -70)
        .OnClick(ads, &TestAdsController::ShowVideoAds);
    ZunoAdsIcon& icon = AddAdsIcon(panel);
    icon.node().At(0, -380);
    icon.delay = 3;
}

void BuildLeaderboardScene(Node& scene) {
    Node& panel = AddSheetWithWayBack(scene, "Leaderboard");
    auto& board = scene.Add<LeaderboardController>();
    // A copy of the shared style, so setting fromTop affects this list alone. It keeps the first
    // entry at the top however many lines follow.
    TextStyle rows = ui::kHeading.Aligned(Align::Left);
    rows.fromTop = true;
    // The margin of 44 on all sides leaves 772 by 732 of the inset for the text.
    board.list = ui::AddLabel(ui::AddImage(panel, "inset").Sized(860, 820).At(0, 150), "", rows)
                     .Stretch(Insets::All(44))
                     .Named("List");
    board.scoreInput = ui::AddTextField(panel, "Score", "Your score", {860, 120}).At(0, -360);
    // Two buttons of 410 at -225 and 225 cover -430 to -20 and 20 to 430, which lines their outer
    // edges up with the 860 wide field above.
    ui::AddButton(panel, "Reload", {.hue = Hue::Blue, .text = "Reload", .size = {410, 140}})
        .At(-225, -540)
        .OnClick(board, &LeaderboardController::Reload);
    ui::AddButton(panel, "UpdateScore", {.text = "Send", .size = {410, 140}})
        .At(225, -540)
        .OnClick(board, &LeaderboardController::UpdateScore);
}

void BuildNotificationScene(Node& scene) {
    Node& panel = AddSheetWithWayBack(scene, "Notification");
    ui::AddImage(panel, "ui_bell").Sized(200).At(0, 380);
    // Repeats kNotificationDelay from the screen controllers in words, so change both together.
    ui::AddLabel(panel, "Due in ten seconds, with the id", ui::kBody, {kLineWidth, 60}).At(0, 170);
    // No button is needed here: the controller schedules from its OnStart, so opening the screen
    // is enough. The label stays empty until that is done.
    scene.Add<SendNotificationController>().idText =
        ui::AddLabel(panel, "", ui::kAmount.Size(130), {kLineWidth, 180}).At(0, 40).Named("NotificationId");
    ui::AddLabel(panel, "Open the app from it, and the main screen's log reports the tap.", ui::kNote, {700, 140})
        .At(0, -180);
}

}  // namespace

// Stores the builders without running them. It has to come before the first load of any of these
// scenes, including the return to kMainScene through BackController.
void RegisterScenes() {
    scenes::Register(kMainScene, &BuildMainScene);
    scenes::Register(kAdsScene, &BuildAdsScene);
    scenes::Register(kLeaderboardScene, &BuildLeaderboardScene);
    scenes::Register(kNotificationScene, &BuildNotificationScene);
}

}  // namespace plume::zuno::demo
