#pragma once

#include <string>

#include "engine/core/node.h"

namespace plume {

/// Shows a text with dots that come and go, in the label on its node.
class TextAnimation : public Component {
public:
    /// Seconds of game time for each step.
    float Time = 0.3f;
    bool OnShowAtStart = false;
    std::string ShowText = "Loading";
    /// When set, the text is that of the key `Label`.
    bool isUseLanguage = false;
    std::string Label;

    /// Starts over from no dots.
    void OnShow();
    void SetText(std::string text);
    void OnHide();

private:
    void OnEnable() override { OnShow(); }
    void OnStart() override;
    Routine Steps();
    void Show(const std::string& text) const;
};

}  // namespace plume
