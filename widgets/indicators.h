#pragma once

#include "widgets/basics.h"

/// Widgets that show a number, a share or a time.
namespace plume::ui {

/// A cream capsule with an icon over its left end: coins, gems, energy. It leaves room for a plus on its right.
class Counter : public Component {
public:
    Ref<Image> icon;
    Ref<Label> label;
};
Built<Counter> AddCounter(Node& parent, std::string_view icon, float width = 260);

/// A red disc on the parent's top right corner, which throbs now and then. Hide it through its node.
class Badge : public Component {
public:
    Ref<Label> label;

    /// Shows the number, or hides the badge for 0.
    void SetCount(int count) const;

private:
    void OnUpdate() override;
};
Built<Badge> AddBadge(Node& parent, const Text& text = "!");

class ProgressBar : public Component {
public:
    Ref<Image> fill;
    /// Over the middle of the bar.
    Ref<Label> label;

    void SetShare(float share) const { fill->fillAmount = Clamp01(share); }
    /// Fills the bar to `done` of `total`, and writes that on it.
    void SetProgress(int done, int total) const;
};
Built<ProgressBar> AddProgressBar(Node& parent, Vec2 size, std::string_view fillSprite = "bar_fill_green");

/// A small dark capsule with white text, and an icon if one is named: a time left, a bonus.
Built<IconLabel> AddChip(Node& parent, const Text& text, Vec2 size = {150, 48}, std::string_view icon = "");

/// A count of seconds as hours, minutes and seconds: "11:42:07". The hours may pass 24; below zero it reads as zero.
std::string ClockText(double seconds);

/// Keeps a label showing the time left, rewriting it only when the whole seconds change.
class Countdown : public Component {
public:
    using Format = std::function<std::string(double seconds)>;

    /// Asked once a frame.
    std::function<double()> secondsLeft;
    Format format = &ClockText;
    /// The time left has just run out.
    Signal<> onElapsed;

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::optional<int64_t> shown_;
};
Countdown& MakeCountdown(Label& label, std::function<double()> secondsLeft);

/// A dark strip of text that starts hidden. Its animator has the states "NotiOn" and "NotiOff"; it takes no touches.
class Toast : public Component {
public:
    Ref<Label> label;
};
Built<Toast> AddToast(Node& parent);

}  // namespace plume::ui
