#pragma once

#include "engine/controls/button.h"
#include "widgets/basics.h"

/// Everything that is pressed. A button is named after the operation that it calls, gives under the finger, clicks,
/// and catches touches over at least `kTouchTarget` however small it is drawn.
namespace plume::ui {

/// Green for yes and for buying, blue for videos and the neutral choice, orange to draw the eye, red for danger.
enum class Hue { Green, Blue, Orange, Red, Purple, Grey, Cream };

/// A glossy button with a text, an icon, or both.
class GlossyButton : public Button {
public:
    Ref<Image> face;
    Ref<Image> icon;
    Ref<Label> label;

    void SetHue(Hue hue);
    void SetText(const Text& text) const { label->SetText(text); }
    /// A button that is not available is grey and does not answer.
    void SetAvailable(bool available);
};

struct ButtonLook {
    Hue hue = Hue::Green;
    Text text;
    std::string_view icon;
    Vec2 size{360, 130};
};

/// `ui::AddButton(body, "OnClickBuy", {.text = 5, .icon = "icon_Gem"}).OnClick(shop, &Shop::OnClickBuy)`
Built<GlossyButton> AddButton(Node& parent, std::string name, const ButtonLook& look);
/// An icon on a cream disc, with a caption over its lower edge.
Built<GlossyButton> AddRoundButton(Node& parent, std::string name, std::string_view icon, const Text& caption = {});
/// An icon on a glossy square, with a caption over its lower edge.
Built<GlossyButton> AddTileButton(Node& parent, std::string name, const ButtonLook& look);
/// A sprite that is a button all by itself: "button_close", "button_plus", "button_info".
Built<Button> AddSpriteButton(Node& parent, std::string name, std::string_view sprite);
/// Turns a node that has its size and look already, such as a card, into a button.
Built<Button> MakeButton(Node& node);
/// An invisible, silent button all over the parent.
Built<Button> AddTapArea(Node& parent, std::string name);

Built<Toggle> AddToggle(Node& parent, std::string name);

/// A row of tabs of which one is chosen.
class Tabs : public Component {
public:
    /// The player, or `Select`, chose a tab.
    Signal<int> onSelect;
    std::vector<Ref<GlossyButton>> tabs;

    int Selected() const { return selected_; }
    void Select(int index);
    /// Only shows the choice.
    void SelectSilently(int index);

private:
    int selected_ = 0;
};

struct Tab {
    std::string name;
    Text text;
    std::string_view icon;
};
/// The tabs share `width` evenly, and are 110 high. The first is chosen.
Built<Tabs> AddTabs(Node& parent, const std::vector<Tab>& tabs, float width);

}  // namespace plume::ui
