#pragma once

#include "foundation/ui/settings/base_panel.h"

namespace plume {

/// One language to choose, beside a `Toggle`.
class LanguageElement : public Component {
public:
    /// One of `DataController::LANGUAGE`.
    std::string language = "English";
    bool isInited = false;

    void OnToggleClick(bool state) const;

private:
    void OnStart() override;
    std::string_view Code() const;
    void ShowWhetherCurrent() const;
};

/// The choice of language, which takes effect at once.
class LanguagesPanel : public BasePanel {
public:
    static Node& Build(Node& parent);

    std::vector<Ref<Toggle>> toogles;

    void OnClickClose() { ClosePopup(); }
};

}  // namespace plume
