#pragma once

#include "widgets/kit.h"

/// The parts of a pop-up that is one column: a picture, a few words, some buttons.
namespace plume::prompt {

inline constexpr float kWidth = 780;

/// A column in the pop-up's body. The frame keeps to its height as entries come and go.
Node& AddColumn(ui::Popup& popup);
/// A sprite on a slowly turning light.
void AddPicture(Node& column, std::string_view sprite);
ui::Built<Label> AddWords(Node& column, const Text& text, float height = 170);
/// A turning wheel with a line under it.
void AddWaiting(Node& column, const Text& text, const TextStyle& style = ui::kBody);
ui::Built<ui::GlossyButton> AddButton(Node& column, std::string name, ui::Hue hue, const Text& text,
                                      std::string_view icon = "");
/// A row for two buttons side by side, and one of those.
Node& AddChoices(Node& column);
ui::Built<ui::GlossyButton> AddChoice(Node& choices, std::string name, ui::Hue hue, const Text& text,
                                      std::string_view icon = "");

}  // namespace plume::prompt
