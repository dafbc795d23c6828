#pragma once

#include "board/information/information_popup.h"

namespace plume {

class Formula;

/// Tells which appliance cooks a dish, and from what.
class ListItemCookInfoPanelController : public InformationPopup {
public:
    static ListItemCookInfoPanelController& Spawn(const std::string& itemID);
    static Node& Build(Node& parent);

    void SetUpData(const std::string& ID);

    std::string Id;
    Ref<Formula> recipe;
};

}  // namespace plume
