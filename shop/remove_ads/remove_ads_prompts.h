#pragma once

#include "foundation/messaging/message.h"
#include "foundation/ui/popup_controller.h"

/// What leads a player who has never paid to the remove-ads panel.
namespace plume {

/// The restaurant's round button, which is there for as long as the offer is.
class RemoveAdsIcon : public Component, public IMessageHandle {
public:
    static Node& Build(Node& parent);
    static bool IsRemoveAdsActive();

    Template removeAdsPanelPrefab{"RemoveAdsPanel"};

    void OnClick() const { removeAdsPanelPrefab.Instantiate(); }
    void Handle(const Message& /*message*/) override { node().SetActive(IsRemoveAdsActive()); }

private:
    void OnCreate() override;
};

/// The question that the restaurant asks once a day.
class RemoveAdsPopup : public PopupController {
public:
    static constexpr std::string_view REMOVE_ADS_POPUP_TIMESTAMP = "remove_ads_popup_timestamp";

    static Node& Build(Node& parent);
    static bool ShouldShowRemovePopUp();

    Template removeAdsPanelPrefab{"RemoveAdsPanel"};

    void OnClickClose() { ClosePopup(); }
    void OnClickContinue();

private:
    void OnCreate() override;
};

/// A line among the priced packs which says that any of them ends the ads, until one is bought.
class RemoveAdsBannerController : public Component, public IMessageHandle {
public:
    static Node& Build(Node& parent, float width);

    /// Starts it hidden.
    bool falseOverride = false;

    void Handle(const Message& message) override;

private:
    void OnCreate() override;
};

}  // namespace plume
