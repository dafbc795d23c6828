#pragma once

#include "engine/core/scenes.h"
#include "foundation/data/pref_keys.h"
#include "foundation/messaging/message.h"
#include "shop/starter/starter_offer.h"

namespace plume {

class Image;
class Label;

/// The starter offer's button, in the restaurant and on the board. Other screens push the offer through it.
class StarterPackIcon : public Component, public IMessageHandle {
public:
    static constexpr std::string_view SHOULD_OPEN_STARTER = pref_key::kShouldOpenStarter;

    static Node& Build(Node& parent);
    /// The board's copy, which only shows the offer and opens it.
    static Node& BuildOnBoard(Node& parent);
    /// The scene's icon, shown or not; null in a scene without one.
    static StarterPackIcon* Find() { return FindByType<StarterPackIcon>(Search::All); }
    static bool IsStarterPackActive() { return starter_offer::IsStarterPackActive(); }
    static int GetActivePack() { return starter_offer::GetActivePack(); }

    /// The board's icon only shows the offer, with neither sale nor countdown; it is the restaurant's that starts its
    /// time.
    bool isInMergePlay = false;
    Template starterPackPrefab{"StarterPackPanel"};
    Ref<Image> picture;
    /// The restaurant's icon only.
    Ref<Label> saleText;
    Ref<Label> coundownText;

    /// Opens the offer unless it showed within the last half minute. False when it did not open; the action is then
    /// never called.
    bool OnClick(Action callbackWhenClose = {}) const;
    bool OnClickOnIcon(Action callbackWhenClose = {}) const;
    void OnClickOpen() const { OnClickOnIcon(); }
    /// Opens it when a launch or the level-up has asked for that.
    void CheckOpenPanelStater() const;
    /// Seconds left on the countdown.
    double GetLifeTime() const;
    /// Seconds left on the running countdown, which steps down with each second of game time.
    double packLifeTime = 0;

    /// Shows the icon exactly while the offer runs.
    void Refresh() const { node().SetActive(IsStarterPackActive()); }
    void Handle(const Message& /*message*/) override { Refresh(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowActivePack() const;
    Routine CountDown();
};

/// The countdown in the starter pop-up, which goes when the time has run out.
class PackCountDown : public Component {
public:
    Ref<Label> coundownText;
    Ref<Node> countDownRoot;
    double packLifeTime = 0;

private:
    void OnCreate() override;
    Routine CountDown();
};

/// The pop-up that sells the active starter pack.
Node& BuildStarterPackPanel(Node& parent);

}  // namespace plume
