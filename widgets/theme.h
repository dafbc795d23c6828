#pragma once

#include "engine/text/text_layout.h"

/// The game's look: its colours, its kinds of text, and what is drawn over what.
namespace plume::ui {

inline constexpr Color kCream = Color::Hex(0xFFF7E6);
inline constexpr Color kBrown = Color::Hex(0x6B4226);
inline constexpr Color kSoftBrown = Color::Hex(0x96704F);
inline constexpr Color kAmber = Color::Hex(0xB8650F);
inline constexpr Color kGold = Color::Hex(0xFFD45A);
inline constexpr Color kGreen = Color::Hex(0x3F9420);
inline constexpr Color kRed = Color::Hex(0xD9403A);
inline constexpr Color kDim = Color::Hex(0x24140A, 0.66f);

inline constexpr TextStyle kHeading{.size = 52, .color = kBrown, .weight = FontWeight::Black};
inline constexpr TextStyle kBody{.size = 40, .color = kBrown};
inline constexpr TextStyle kNote{.size = 34, .color = kSoftBrown};
/// White with a brown edge: readable on anything.
inline constexpr TextStyle kOutlined{.size = 40, .color = kWhite, .outline = kBrown, .weight = FontWeight::Black};
/// What a reward or an offer amounts to.
inline constexpr TextStyle kAmount{.size = 64, .color = kWhite, .outline = kAmber, .weight = FontWeight::Black};

/// The least width and height of anything that can be pressed.
inline constexpr float kTouchTarget = 120;

/// Sorting orders. A scene's own content lies at 0.
namespace order {
/// Bars and buttons over a scene's content.
inline constexpr int kHud = 100;
inline constexpr int kPopup = 200;
inline constexpr int kTutorial = 218;
/// Over a tutorial, which waits for the player to close it.
inline constexpr int kRewardPopup = 230;
inline constexpr int kFlying = 240;
inline constexpr int kToast = 250;
inline constexpr int kBanner = 280;
inline constexpr int kLoading = 300;
/// Ads and the sheets of outside services.
inline constexpr int kOutside = 400;
}  // namespace order

}  // namespace plume::ui
