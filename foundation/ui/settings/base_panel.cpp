/*
 * Keeps one shared stack of panels, the last of which is the current one. OnShow pushes, OnHide
 * pops, and the queries read it, all through CurrentUI.
 */
#include "foundation/ui/settings/base_panel.h"

#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"

namespace plume {

std::vector<Ref<BasePanel>>& BasePanel::CurrentUI() {
    auto& stack = Shared<std::vector<Ref<BasePanel>>>();
    // Panels that are gone leave null entries. They must go first, because IsShowing reads through
    // each entry without a check.
    std::erase(stack, nullptr);
    return stack;
}

bool BasePanel::IsTutorialOnTop() {
    const BasePanel* top = GetCurrentBasePanel();
    return top != nullptr && top->PanelType == PanelType::Tutorial;
}

void BasePanel::OnShow(plume::PanelType type) {
    // Passing none keeps the type that the panel already has.
    if (type != PanelType::none) PanelType = type;
    if (!IsTutorialOnTop()) CurrentUI().emplace_back(this);
}

void BasePanel::OnHide() {
    Data().showPopup = false;
    if (CurrentUI().empty() || (IsTutorialOnTop() && PanelType != PanelType::Tutorial)) return;
    CurrentUI().pop_back();
}

bool BasePanel::IsShowing(plume::PanelType type) {
    return FindIf(CurrentUI(), [type](const Ref<BasePanel>& panel) { return panel->PanelType == type; }) != nullptr;
}

BasePanel* BasePanel::GetCurrentBasePanel() {
    return CurrentUI().empty() ? nullptr : CurrentUI().back().Get();
}

}  // namespace plume
