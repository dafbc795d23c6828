/*
 * Builds the nodes of the two dialog presenters and defines the animator states that they play by
 * name. Both Build functions add the presenter, give it a panel through AddPanel, and finish with
 * AddLine, which hangs the text and the continue sign on a card inside that panel. The
 * conversation also gets two characters, whose parts are copied into the presenter's fields. State
 * names here must match those in DialogPresenter and ShowStatus.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "tutorials/dialog/portraits.h"
#include "tutorials/dialog/presenters.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Vec2 kSoloSize{1040, 340};
constexpr float kSoloCardHeight = 250;
constexpr Vec2 kPortraitSize{420, 520};
// The portrait comes out at about 260 by 322. Standing 12 above the bottom it reaches 334, so it
// rises over the 250 card yet stays within the presenter's 340.
constexpr float kSoloPortraitScale = 0.62f;
constexpr Vec2 kConversationCardSize{1020, 300};
constexpr float kListenerScale = 0.92f;
constexpr Color kListenerShade = Color::Hex(0xB2B0BE);

/// Gives the presenter its panel, which springs up and sinks away, and returns that.
Node& AddPanel(DialogPresenter& presenter, int type) {
    using namespace portrait;
    presenter.dialogType = type;
    presenter.sprNPC = {kChef, kHappyChef, kWorriedChef, kGrandma, kHappyGrandma, kBuilder};
    presenter.node().letsTouchesThrough = true;
    // "Box" must remain the presenter's first child, because DialogController bounces that one.
    // The states below scale the panel inside it, so the bounce and the poses do not overwrite
    // each other's scale.
    Node& panel = presenter.node().AddChild("Box").Stretch().AddChild("DialogPanel").Stretch();
    presenter.dialogPanel = panel;

    auto& animator = presenter.node().Add<Animator>();
    animator.onRealTime = true;
    // Opacity is full after a third of the time, 0.1 seconds, while the scale goes on past 1 and
    // settles back.
    animator.AddState("Appear", {.length = 0.3f, .pose = [&panel](float t) {
                                     panel.Scaled(Lerp(0.8f, 1, Eased(Ease::OutBack, t))).alpha = Clamp01(3 * t);
                                 }});
    animator.AddState("Disappear",
                      {.length = 0.18f, .pose = [&panel](float t) { panel.Scaled(Lerp(1, 0.9f, t)).alpha = 1 - t; }});
    presenter.animator = animator;
    return panel;
}

void AddLine(DialogPresenter& presenter, Node& card, Insets margins, const TextStyle& style) {
    presenter.dialog = ui::AddLabel(card, "", style).Named("DialogLine").Stretch(margins);
    // The sign starts hidden; DialogPresenter::OnUpdate decides on each update whether it shows.
    Node& sign = ui::AddImage(card, "arrow_down").Sized(64).Anchor(anchor::kBottomRight).At(-70, 34).Hidden();
    tween::Move(sign, {-70, 18}, 0.45f).Eased(Ease::InOutSine).Yoyo().RealTime();
    presenter.continueSign = sign;
}

struct Character {
    Node& node;
    Animator& animator;
    Image& image;
    Image& twin;
};

// The character's origin lies 40 below the panel's top edge and the image stands on it by its
// bottom, so scaling keeps the feet in place. The node starts inactive until ShowStatus turns it
// on.
Character AddCharacter(Node& panel, std::string name, float x) {
    Node& character = panel.AddChild(std::move(name)).Anchor(anchor::kTop).At(x, -40).SetActive(false);
    const auto image = ui::AddImage(character, "").Sized(kPortraitSize.x, kPortraitSize.y).Pivot(anchor::kBottom);
    // The twin is a child of the image and so shares its scale and opacity. Its own alpha is only
    // the strength of the dimming: 0 for a speaker, 1 for a listener.
    const auto twin = ui::AddImage(image, "").Stretch().Tinted(kListenerShade);
    const auto pose = [&body = image.node(), &shade = twin.node()](float scale, float shading, float opacity) {
        body.Scaled(scale).alpha = opacity;
        shade.alpha = shading;
    };
    auto& animator = character.Add<Animator>();
    animator.onRealTime = true;
    const auto add = [&animator](std::string state, std::function<void(float)> play) {
        animator.AddState(std::move(state), {.length = 0.3f, .pose = std::move(play)});
    };
    // It starts from the listener's scale, so one who listened grows into the speaker without a
    // jump in size.
    add("NPC1Appear", [pose](float t) { pose(Lerp(kListenerScale, 1, Eased(Ease::OutBack, t)), 0, 1); });
    add("NPC1AppearListen", [pose](float t) { pose(kListenerScale, 1, t); });
    // Halfway through, the scale is 0.96 and the dimming 0.5.
    add("NPC1Listen", [pose](float t) { pose(Lerp(1, kListenerScale, t), t, 1); });
    return {character, animator, *image, *twin};
}

}  // namespace

DialogController& DialogController::Build(Node& parent) {
    auto& presenter = parent.AddChild("DialogController").Sized(kSoloSize).Add<DialogController>();
    Node& panel = AddPanel(presenter, dialog_type::kSolo);
    Node& card = ui::AddImage(panel, "speech").StretchAcross(anchor::kBottom, kSoloCardHeight);
    presenter.NPCImage = ui::AddImage(card, portrait::kChef)
                             .Sized(kPortraitSize.x, kPortraitSize.y)
                             .Scaled(kSoloPortraitScale)
                             .Anchor(anchor::kBottomLeft)
                             .Pivot(anchor::kBottom)
                             .At(166, 12);
    // The portrait is centred at 166 and about 260 wide, so it ends near 296, and the margin of
    // 316 keeps the text clear of it.
    AddLine(presenter, card, {316, 26, 44, 36}, ui::kBody.Size(44).Aligned(Align::Left));
    return presenter;
}

ConversationDialogController& ConversationDialogController::Build(Node& parent) {
    Node& node = parent.AddChild("ConversationDialogController").Sized(kConversationCardSize).At(0, -560);
    auto& presenter = node.Add<ConversationDialogController>();
    Node& panel = AddPanel(presenter, dialog_type::kConversation);
    const Character left = AddCharacter(panel, "NPC1", -270);
    const Character right = AddCharacter(panel, "NPC2", 270);
    presenter.goNPC1 = left.node;
    presenter.aniNPC1 = left.animator;
    presenter.NPCImage1 = left.image;
    presenter.NPCImage1_off = left.twin;
    presenter.goNPC2 = right.node;
    presenter.aniNPC2 = right.animator;
    presenter.NPCImage2 = right.image;
    presenter.NPCImage2_off = right.twin;
    // The card is added after the characters, so it comes later among the panel's children, and it
    // fills the whole panel.
    AddLine(presenter, ui::AddImage(panel, "speech").Stretch(), {60, 30, 60, 40}, ui::kBody.Size(50));
    return presenter;
}

}  // namespace plume
