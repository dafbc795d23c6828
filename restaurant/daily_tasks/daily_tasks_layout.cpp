/*
 * Builds the nodes of the daily order card and of the popup that explains it. The card starts from
 * the frame shared with the other orders, and gets a clock on top that DailytaskUIController later
 * writes to through the Refs set here. The popup stacks a row of guests, three rules and a closing
 * button, and hands its taps to InfoDailyTaskController.
 */
#include "engine/animation/skeleton.h"
#include "foundation/data/resource_helper.h"
#include "restaurant/daily_tasks/dailytask_ui_controller.h"
#include "restaurant/daily_tasks/info_daily_task_controller.h"
#include "restaurant/orders/order_card_layout.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Color kDeepPurple = Color::Hex(0x5C31A3);

// The whole clock is the button that opens the explanation. The label starts empty and gets its
// text from ShowTimeLeft.
void AddClock(DailytaskUIController& card, Node& row) {
    Node& clock = row.AddChild("OnBtnInfoClick").Sized(132, 112);
    ui::MakeButton(clock).OnClick(card, &DailytaskUIController::OnBtnInfoClick);
    Node& face = ui::AddImage(clock, "clock_face").At(0, 20).Scaled(1.15f);
    card.imgProgressTimeCOuntDown = ui::AddImage(face, "clock_fill");
    // ShowTimeLeft writes the share of time used up as the fill amount, so the face fills as the
    // limit runs out.
    card.imgProgressTimeCOuntDown->fill = Image::Fill::Radial;
    ui::AddImage(face, "clock_hands");
    ui::AddImage(clock, "button_info").Sized(36).At(44, 38);
    card.txtTimeCountDown =
        ui::AddLabel(clock, "", ui::kHeading.Size(30).Colored(kDeepPurple).OneLine(), {136, 38}).At(0, -34);
    card.Clock = clock;
}

void AddWaitingGuests(Node& body) {
    constexpr float kSpacing = 240;
    const std::vector<std::string>& guests = Resources().SDACustomerDaily;
    Node& counter = body.AddChild("Guests").Anchor(anchor::kTop).At(0, -250);
    ui::AddShine(counter, 420).At(0, 90);
    // Centres the row around 0: three guests stand at -240, 0 and 240, two at -120 and 120.
    float x = -kSpacing * static_cast<float>(guests.size() - 1) / 2;
    for (const std::string& guest : guests) {
        counter.AddChild("Guest").At(x, 0).Scaled(1.2f).Add<Skeleton>(guest, "idle").onRealTime = true;
        x += kSpacing;
    }
    Node& tray = ui::AddImage(counter, "card_daily").Sized(800, 150).At(0, -55);
    ui::AddLabel(tray, Localized("daily_info_intro"), ui::kHeading.Size(38).Colored(kDeepPurple), {730, 106});
}

void AddRule(Node& list, std::string_view icon, std::string textKey) {
    Node& rule = ui::AddImage(list, "inset").Sized(790, 140);
    ui::AddImage(rule, icon).Sized(100).Anchor(anchor::kLeft).At(80, 0);
    // The first inset, 156, keeps the text clear of the icon, which is 100 wide and sits 80 from
    // the left edge.
    ui::AddLabel(rule, Localized(std::move(textKey)), ui::kBody.Size(36).Aligned(Align::Left))
        .Stretch({156, 12, 24, 12});
}

}  // namespace

Node& DailytaskUIController::Build(Node& container) {
    const order_card::Frame frame = order_card::AddFrame(container, "DailytaskUIController");
    auto& card = frame.root.Add<DailytaskUIController>();
    // Both settings go in before Furnish receives the card, so that whatever it builds from them
    // gets the daily values.
    card.IsDailyTask = true;
    card.sprBgTaskRequire.front() = "card_daily";
    order_card::Furnish(card, frame);
    // Must happen before SetUpData, which uses the clock, its label and its fill without a check.
    AddClock(card, frame.row);
    return frame.root;
}

Node& InfoDailyTaskController::Build(Node& parent) {
    const ui::PopupLook look{.title = Localized("daily_info_title"),
                             .size = {920, 1230},
                             .ribbon = "ribbon_purple",
                             .closeButton = "OnHide"};
    auto [popup, info] = AddPopupWith<InfoDailyTaskController>(parent, "InfoDailyTaskController", look);
    // Gives the popup's own close button the same OnHide as the button at the bottom, so both ways
    // out can start the tutorial.
    popup.closeButton->onClick.Connect(info, [&info = info] { info.OnHide(); });
    AddWaitingGuests(*popup.body);

    Node& rules = ui::AddColumn(*popup.body, {.gap = 16}).At(0, -108);
    AddRule(rules, "ui_gift", "daily_info_serve");
    AddRule(rules, "ui_hourglass", "daily_info_miss");
    AddRule(rules, "ui_calendar", "daily_info_midnight");
    ui::AddButton(*popup.body, "OnHide", {.text = Localized("daily_info_close"), .size = {400, 130}})
        .Anchor(anchor::kBottom)
        .At(0, 70)
        .OnClick(info, &InfoDailyTaskController::OnHide);
    return popup.node();
}

}  // namespace plume
