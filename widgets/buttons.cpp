/*
 * Buttons are made in layers: a face that carries the button and its click sound, then an icon and
 * a label on top, then the hue. The hue comes last because it changes the label's outline as well
 * as the face. A toggle redraws itself when its signal reports a new state. A click on a tab goes
 * through `Select`, which redraws the whole row and then tells the listeners.
 */
#include "widgets/buttons.h"

#include <algorithm>
#include <array>

#include "engine/animation/tween.h"
#include "widgets/sounds.h"

namespace plume::ui {
namespace {

struct HueLook {
    std::string_view sprite;
    Color textEdge;
};

// Looked up by the value of `Hue`, so the rows must keep the order of that enum: `Hue::Orange` is
// 2 and finds "button_orange". A hue without a row would make `at` throw.
constexpr std::array<HueLook, 7> kHues{{
    {"button_green", Color::Hex(0x2F7A17)},
    {"button_blue", Color::Hex(0x17609F)},
    {"button_orange", Color::Hex(0xB35A0A)},
    {"button_red", Color::Hex(0x9E2622)},
    {"button_purple", Color::Hex(0x5C31A3)},
    {"button_grey", Color::Hex(0x6E675F)},
    {"button_cream", kBrown},
}};

/// A button's lip takes up its bottom, so the middle of its face lies this much higher.
constexpr float kFaceLift = 8;
constexpr float kTabHeight = 110;
// The knob stands this far to either side of the track's middle, so a switch moves it by 70.
constexpr float kKnobTravel = 35;

// Adds the click sound along with the button, so the makers that want a silent one must not go
// through here.
template <class Kind>
Kind& Pressable(Node& node) {
    auto& button = node.Add<Kind>();
    node.Add<ButtonClickAudio>();
    return button;
}

// Leaves `icon` and `label` unset; the caller has to add the content before it uses them. The
// sprite may be empty if `SetHue` follows, which puts one on.
GlossyButton& AddFace(Node& parent, std::string name, std::string_view sprite, Vec2 size) {
    const Built<Image> face = AddImage(parent, sprite).Named(std::move(name)).Sized(size.x, size.y);
    auto& button = Pressable<GlossyButton>(face);
    button.face = face;
    return button;
}

// The button shares the icon and label of the inner widget, so `SetText` and `SetHue` reach them
// directly.
void AddContent(GlossyButton& button, std::string_view icon, const Text& text, const TextStyle& style, Vec2 room) {
    const Built<IconLabel> content = AddIconLabel(button.node(), icon, text, style, room).At(0, kFaceLift);
    button.icon = content->icon;
    button.label = content->label;
}

void AddIconWithCaption(GlossyButton& button, std::string_view icon, const Text& caption, float iconSize,
                        float captionLift) {
    // Read back from the node, so the face must have its final size by now. The icon's lift
    // follows from it: 10 on a button 240 high.
    const Vec2 size = button.node().size;
    button.icon = AddImage(button.node(), icon).Sized(iconSize).At(0, size.y / 24);
    button.label = AddLabel(button.node(), caption, kOutlined.Size(32).OneLine(), {size.x + 20, 40})
                       .Anchor(anchor::kBottom)
                       .At(0, captionLift);
}

}  // namespace

// Needs both `face` and `label`, and replaces whatever sprite the face had.
void GlossyButton::SetHue(Hue hue) {
    const HueLook& look = kHues.at(static_cast<size_t>(hue));
    face->SetSprite(look.sprite);
    label->style.outline = look.textEdge;
}

void GlossyButton::SetAvailable(bool available) {
    interactable = available;
    node().grey = !available;
}

Built<GlossyButton> AddButton(Node& parent, std::string name, const ButtonLook& look) {
    GlossyButton& button = AddFace(parent, std::move(name), "", look.size);
    // The sides take a fifth of the width, but 56 at most: a button 360 wide leaves 304 for its
    // content, one 200 wide leaves 160.
    const Vec2 room{look.size.x - std::min(56.0f, look.size.x / 5), look.size.y * 0.58f};
    AddContent(button, look.icon, look.text, kOutlined.Size(look.size.y * 0.4f), room);
    button.SetHue(look.hue);
    return Built(button);
}

Built<GlossyButton> AddRoundButton(Node& parent, std::string name, std::string_view icon, const Text& caption) {
    GlossyButton& button = AddFace(parent, std::move(name), "button_round", Uniform(130));
    AddIconWithCaption(button, icon, caption, 92, 2);
    return Built(button);
}

Built<GlossyButton> AddTileButton(Node& parent, std::string name, const ButtonLook& look) {
    GlossyButton& button = AddFace(parent, std::move(name), "", look.size);
    // The shorter side sets the icon's size, so it fits flat and tall tiles alike: 240 by 200
    // gives 132.
    AddIconWithCaption(button, look.icon, look.text, 0.66f * std::min(look.size.x, look.size.y), 20);
    button.SetHue(look.hue);
    return Built(button);
}

Built<Button> AddSpriteButton(Node& parent, std::string name, std::string_view sprite) {
    return MakeButton(AddImage(parent, sprite).Named(std::move(name)));
}

Built<Button> MakeButton(Node& node) {
    return Built(Pressable<Button>(node));
}

// Adds a bare `Button` instead of using `Pressable`, which is what keeps it silent.
Built<Button> AddTapArea(Node& parent, std::string name) {
    return Built(parent.AddChild(std::move(name)).Stretch().Add<Button>());
}

Built<Toggle> AddToggle(Node& parent, std::string name) {
    const Built<Image> track = AddImage(parent, "toggle_off").Named(std::move(name));
    Node& knob = AddImage(track, "knob").At(-kKnobTravel, 0);
    auto& toggle = Pressable<Toggle>(track);
    // The track changes its sprite at once, while the knob slides over. Before the first signal
    // both are drawn as off. The knob owns the connection, so the handler does not outlive the
    // node that it moves.
    toggle.onShow.Connect(knob, [track, &knob](bool on) {
        track->SetSprite(on ? "toggle_on" : "toggle_off");
        tween::Move(knob, {on ? kKnobTravel : -kKnobTravel, 0}, 0.15f).RealTime();
    });
    return Built(toggle);
}

// The choice is stored and drawn before the signal goes out, so listeners already find it in
// `Selected`. Choosing the current tab again emits as well.
void Tabs::Select(int index) {
    SelectSilently(index);
    onSelect.Emit(index);
}

// Redraws all the tabs and not just the two that change, so it does not depend on what was shown
// before. An index that matches no tab draws them all as off.
void Tabs::SelectSilently(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->face->SetSprite(i == index ? "tab_on" : "tab_off");
        tabs[i]->label->style.color = i == index ? kBrown : kCream;
        tabs[i]->label->style.outline = i == index ? kClear : kSoftBrown;
    }
}

Built<Tabs> AddTabs(Node& parent, const std::vector<Tab>& tabs, float width) {
    constexpr float kGap = 8;
    Node& row = AddRow(parent, {.gap = kGap}).Named("Tabs").Sized(width, kTabHeight);
    auto& widget = row.Add<Tabs>();
    // There is one gap fewer than there are tabs, so one is added before dividing. Four tabs in
    // 800 get 808 / 4 - 8 = 194 each, and 4 × 194 + 3 × 8 is 800 again.
    const float tabWidth = (width + kGap) / static_cast<float>(tabs.size()) - kGap;
    for (const Tab& tab : tabs) {
        GlossyButton& button = AddFace(row, tab.name, "tab_off", {tabWidth, kTabHeight});
        AddContent(button, tab.icon, tab.text, kHeading.Size(38), {tabWidth - 36, 72});
        // The label's parent is the row that holds icon and text. `AddContent` raised it for a
        // button's lip; this puts it where a tab needs it.
        button.label->node().Parent()->At(0, -4);
        button.node().Get<ButtonClickAudio>()->isNotScale = true;
        // The index is the number of tabs so far, so this has to come before the tab is added to
        // the list: the first one gets 0.
        button.onClick.Connect(widget,
                               [&widget, index = static_cast<int>(widget.tabs.size())] { widget.Select(index); });
        widget.tabs.emplace_back(button);
    }
    widget.SelectSilently(0);
    return Built(widget);
}

}  // namespace plume::ui
