/*
 * Small widgets, each a sprite with a label, that show a number, a share or a time. Most change
 * when they are told to; the badge and the countdown look at the time on each update instead. The
 * countdown and its usual text cut seconds in the same way, so the text is rewritten just when it
 * would read differently.
 */
#include "widgets/indicators.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/core/clock.h"

namespace plume::ui {
namespace {

constexpr double kThrobEverySeconds = 2.4;
constexpr float kThrobSeconds = 0.5f;
constexpr double kLongestCountdown = 1e9;
constexpr float kToastSeconds = 0.25f;

// Drops the fraction, so 59.9 gives 59; zero, negative times and NaN give 0. The limit is applied
// before the cast, because converting a double that is too large for the integer, such as
// infinity, is undefined.
int64_t WholeSeconds(double seconds) {
    return seconds > 0 ? static_cast<int64_t>(std::min(seconds, kLongestCountdown)) : 0;
}

}  // namespace

Built<Counter> AddCounter(Node& parent, std::string_view icon, float width) {
    Node& capsule = AddImage(parent, "pill_counter").Named("Counter").Sized(width, 84);
    auto& counter = capsule.Add<Counter>();
    counter.icon = AddImage(capsule, icon).Sized(96).Anchor(anchor::kLeft).At(22, 5);
    counter.label = AddLabel(capsule, "", kHeading.Size(44).OneLine()).Stretch({70, 10, 70, 20});
    return Built(counter);
}

void Badge::SetCount(int count) const {
    node().SetActive(count > 0);
    label->SetText(count);
}

void Badge::OnUpdate() {
    // Runs from 0 to 1 in the first half second of each 2.4 and then stays at 1. Half a turn of
    // the sine takes the scale from 1 to 1.18 at 0.25 seconds and back, and it rests at 1 until
    // the next round. Badges share the clock, so they throb together.
    const float t = Clamp01(static_cast<float>(std::fmod(Time().RealTime(), kThrobEverySeconds)) / kThrobSeconds);
    node().Scaled(1 + 0.18f * std::sin(t * 180 * kRadiansPerDegree));
}

Built<Badge> AddBadge(Node& parent, const Text& text) {
    Node& disc = AddImage(parent, "badge").Named("Badge").Anchor(anchor::kTopRight).At(-14, -14);
    // Keeps a parent that arranges its children from giving the disc a place among them.
    disc.ignoresLayout = true;
    auto& badge = disc.Add<Badge>();
    badge.label = AddLabel(disc, text, kHeading.Size(32).Colored(kWhite).OneLine(), {42, 40}).At(0, 1);
    return Built(badge);
}

void ProgressBar::SetProgress(int done, int total) const {
    // A total of zero counts as complete, which also avoids the division. More than the total
    // fills the bar and no further, though the text still says "7/5".
    SetShare(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1);
    label->SetText(fmt::format("{}/{}", done, total));
}

Built<ProgressBar> AddProgressBar(Node& parent, Vec2 size, std::string_view fillSprite) {
    Node& back = AddImage(parent, "bar_back").Named("ProgressBar").Sized(size.x, size.y);
    auto& bar = back.Add<ProgressBar>();
    bar.fill = AddImage(back, fillSprite).Stretch(Insets::All(size.y / 10));
    bar.label = AddLabel(back, "", kOutlined.Size(size.y * 0.68f).OneLine());
    bar.SetShare(0);
    return Built(bar);
}

Built<IconLabel> AddChip(Node& parent, const Text& text, Vec2 size, std::string_view icon) {
    Node& capsule = AddImage(parent, "pill").Named("Chip").Sized(size.x, size.y).Tinted(kBrown.WithAlpha(0.88f));
    const TextStyle style = kHeading.Size(size.y * 0.64f).Colored(kWhite).OneLine();
    const Built<IconLabel> content = AddIconLabel(capsule, icon, text, style, {size.x - size.y / 2, size.y * 0.84f});
    // A second `IconLabel` on the capsule points at the parts of the inner one. The caller thus
    // gets the whole chip: placing or hiding `content` would leave the capsule behind.
    auto& chip = capsule.Add<IconLabel>();
    chip.icon = content->icon;
    chip.label = content->label;
    return Built(chip);
}

// For example, 3725.9 reads "01:02:05" and 90061 reads "25:01:01".
std::string ClockText(double seconds) {
    const int64_t whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void Countdown::OnEnable() {
    shown_.reset();
    OnUpdate();
}

// With 0.4 seconds left `whole` is 0 and the text is all zeros; when the time is up it turns to
// minus one and `onElapsed` goes out once. The first look after being enabled has nothing to
// compare with, so a time that had already run out is shown without the signal.
void Countdown::OnUpdate() {
    const double left = secondsLeft();
    // Minus one stands for a time that has run out, which the last second before it must not be taken for.
    const int64_t whole = left > 0 ? WholeSeconds(left) : -1;
    const std::optional<int64_t> before = std::exchange(shown_, whole);
    if (before == whole) return;
    // Keeps a custom format from being handed a negative time.
    node().Get<Label>()->SetText(format(std::max(left, 0.0)));
    if (before && whole < 0) onElapsed.Emit();
}

Countdown& MakeCountdown(Label& label, std::function<double()> secondsLeft) {
    auto& countdown = label.node().Add<Countdown>();
    countdown.secondsLeft = std::move(secondsLeft);
    return countdown;
}

Built<Toast> AddToast(Node& parent) {
    Node& strip = AddImage(parent, "toast").Named("Toast").Sized(860, 140).Hidden();
    strip.sortingOrder = order::kToast;
    auto& toast = strip.Add<Toast>();
    toast.label = AddLabel(strip, "", kHeading.Size(44).Colored(kCream)).Stretch({44, 18, 44, 18});
    // Takes 0 for gone and 1 for fully shown; "NotiOff" runs it backwards. It sets alpha and scale
    // but does not switch on the node, which starts hidden.
    const auto show = [&strip](float shown) {
        strip.alpha = shown;
        strip.Scaled(Lerp(0.7f, 1, Eased(Ease::OutBack, shown)));
    };
    auto& animator = strip.Add<Animator>();
    animator.onRealTime = true;
    animator.AddState("NotiOn", {.length = kToastSeconds, .pose = show});
    animator.AddState("NotiOff", {.length = kToastSeconds, .pose = [show](float t) { show(1 - t); }});
    return Built(toast);
}

}  // namespace plume::ui
