/*
 * Builds the gift code pop-up as one state machine with three states and hands the panel the
 * references its handlers use later. The order of the `addState` calls matters: a redeem moves on
 * with `Next`, from the input to the wait, while a refusal goes to the failure by its node,
 * `failState`.
 */
#include "engine/core/state_machine.h"
#include "foundation/ui/gift_code/gift_code_panel.h"
#include "foundation/ui/prompts/prompt_layout.h"

namespace plume {

Node& GiftCodePanel::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<GiftCodePanel>(
        parent, "GiftCodePanel",
        {.title = Localized("setting_gift_code"), .size = {920, 840}, .ribbon = "ribbon_purple"});
    ui::Built(*popup.closeButton).OnClick(panel, &GiftCodePanel::OnClickClose);
    auto& states = popup.body->Add<StateMachine>();
    panel.stateMachine = states;
    // Each state holds a vertical stack, so its parts line up in the order they are added, 22
    // apart.
    const auto addState = [&states](std::string name) -> Node& {
        return states.AddState(std::move(name)).Add<Stack>(Axis::Vertical, StackOptions{.gap = 22}).node();
    };

    Node& input = addState("InputState");
    prompt::AddPicture(input, "ui_gift");
    prompt::AddWords(input, Localized("gift_code_text"), 110);
    panel.inputField = ui::AddTextField(input, "InputField", Localized("gift_code_placeholder"));
    panel.redeemBtn = prompt::AddButton(input, "OnClickRedeem", ui::Hue::Green, Localized("gift_code_redeem"))
                          .OnClick(panel, &GiftCodePanel::OnClickRedeem);

    prompt::AddWaiting(addState("WaitingState"), Localized("gift_code_waiting"));

    Node& failure = addState("FailState");
    panel.failState = failure;
    ui::AddImage(failure, "ui_warning").Sized(168);
    ui::AddLabel(failure, Localized("gift_code_failed"), ui::kHeading, {prompt::kWidth, 70});
    // Starts empty, since `OnRedeemFailed` writes the reason here each time.
    panel.failMessage = prompt::AddWords(failure, "", 200).Named("FailMessage");
    return popup.node();
}

}  // namespace plume
