/*
 * Builds the pictures that are laid over board items and hands them out as templates, a name
 * paired with a build function. `Dress` picks the parts of an `ITEM_EFFECT`, and small helpers
 * hang them on the effect's node. A moving part carries an `Animator` of its own, whose pose
 * lambda is called with `t` from 0 to 1 and writes straight into the node that it captured by
 * reference. The two bursts are built apart from these, from particles and a behaviour that sends
 * them back to the pool.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "board/items/item_layout.h"
#include "engine/animation/ease.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/screen.h"
#include "foundation/tools/pool/pool_behaviours.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using Pose = std::function<void(float t)>;

/// Over the neighbouring cells, and under everything else.
constexpr int kOverCells = 5;
constexpr float kScreenMargin = 12;

/// From 0 up to 1 and back, as `t` goes from 0 to 1.
float Swell(float t) {
    // Half a sine turn: 0.25 gives about 0.71, 0.5 gives 1, and both ends give 0. Past 1 it would
    // turn negative, so callers keep `t` within 0 to 1.
    return std::sin(t * 180 * kRadiansPerDegree);
}

/// Both start over each time the effect comes out of the pool.
void Loop(Node& node, float seconds, Pose pose) {
    node.Add<Animator>().AddState("On", {.length = seconds, .pose = std::move(pose), .loops = true}).defaultState =
        "On";
}

// The pose runs through a single time, so one that is given here has to end unseen: the alpha of
// the ripple and that of the notice both reach 0 at `t` = 1.
void Once(Node& node, float seconds, Pose pose) {
    node.Add<Animator>().AddState("On", {.length = seconds, .pose = std::move(pose)}).defaultState = "On";
}

void AddGlow(Node& effect, std::string_view sprite) {
    // Clear of the neighbours' icons, so that the board is drawn in few batches.
    Node& glow = ui::AddImage(effect, sprite).Sized(kCellSize + 4);
    // The scale runs from 0.92 to 1.04, so the glow reaches at most 144 * 1.04 / 2, about 75, from
    // its centre. A neighbour's icon, 124 wide in a cell of 140, begins at 78.
    Loop(glow, 2, [&glow](float t) { glow.Scaled(0.92f + 0.12f * Swell(t)).alpha = 0.7f + 0.3f * Swell(t); });
}

// `phase` shifts the twinkle within its loop, so that several on one item do not flash together.
void AddTwinkle(Node& effect, Vec2 place, float phase) {
    Node& twinkle = ui::AddImage(effect, "effect_twinkle").At(place);
    Loop(twinkle, 1.9f, [&twinkle, phase](float t) {
        // The doubling squeezes the flash into half of the loop, and the clamp holds `shine` at 1
        // for the rest, where `Swell` is 0 and the star has no size. With a phase of 0.7 the star
        // is hidden until `t` is 0.3, and flashes from there to 0.8.
        const float shine = Clamp01(std::fmod(t + phase, 1.0f) * 2);
        twinkle.Scaled(0.85f * Swell(shine)).rotation = 90 * shine;
    });
}

// A ring that grows fast from 0.4 to `endScale`, while it turns by `turn` degrees in all; a
// negative turn goes the other way.
void AddRipple(Node& effect, std::string_view sprite, float endScale, float turn) {
    Node& ripple = ui::AddImage(effect, sprite);
    Once(ripple, 0.45f, [&ripple, endScale, turn](float t) {
        ripple.Scaled(Lerp(0.4f, endScale, Eased(Ease::OutStrong, t))).rotation = turn * t;
        // The square keeps the ring clear at first and fades it late: halfway through, the alpha
        // is still 0.75.
        ripple.alpha = 1 - t * t;
    });
}

void AddCornerMark(Node& effect, std::string_view sprite, Vec2 place) {
    Node& mark = ui::AddImage(effect, sprite).At(place);
    Loop(mark, 1.5f, [&mark](float t) { mark.Scaled(0.86f + 0.12f * Swell(t)); });
}

/// Moves a caption sideways where its cell is too near the edge of the screen.
void KeepOnScreen(Node& caption) {
    // The furthest that the caption's centre may lie from the middle of the canvas, to either
    // side. With the canvas edge at 540 and a caption 340 wide, that is 540 - 12 - 170 = 358. The
    // caption has to be narrower than the canvas without its margins, as `std::clamp` needs a
    // range that is not turned round.
    const float reach = screen::Canvas().max.x - kScreenMargin - caption.CanvasRect().Size().x / 2;
    // Starts from x = 0 in the parent, the middle of the item, and not from where the caption is
    // now. A shift made in an earlier step is therefore not added to again.
    const Vec2 over = caption.Parent()->ToCanvas()({0, caption.position.y});
    caption.position.x = caption.Parent()->ToLocal({std::clamp(over.x, -reach, reach), over.y}).x;
}

/// A speech bubble that bobs over the item.
void AddInvitation(Node& effect, const std::string& key) {
    // The half scale applies to all that hangs on this node, so the box of 290 by 128 takes up 145
    // by 64 in the effect.
    Node& speech = effect.AddChild("Invitation").Scaled(0.5f);
    speech.sortingOrder = kOverCells;
    Node& box = ui::AddImage(speech, "speech").Sized(290, 128);
    ui::AddImage(speech, "speech_tail").At(0, -70);
    ui::AddLabel(box, Localized(key), ui::kHeading.Size(60).OneLine()).Stretch({24, 16, 24, 24});
    Loop(speech, 1.1f, [&speech](float t) { speech.position.y = 84 + 8 * Swell(t); });
}

/// A line of text that rises from the item and fades.
void AddNotice(Node& effect, const std::string& key) {
    Node& notice = ui::AddImage(effect, "pill").Sized(340, 68).Tinted(ui::kBrown.WithAlpha(0.92f));
    notice.sortingOrder = ui::order::kToast;
    ui::AddLabel(notice, Localized(key), ui::kHeading.Size(36).Colored(ui::kCream).OneLine()).Stretch({22, 6, 22, 6});
    Once(notice, 1.2f, [&notice](float t) {
        // The factor of 5 gives the first fifth of the 1.2 seconds to popping up and the last
        // fifth to fading. At `t` = 0.9 the alpha is 0.5.
        notice.Scaled(Lerp(0.6f, 1, Eased(Ease::OutBack, Clamp01(t * 5)))).alpha = Clamp01((1 - t) * 5);
        notice.position.y = Lerp(70, 120, Eased(Ease::Out, t));
        // Comes after the scale is set, since the room that the caption needs is measured from its
        // present width.
        KeepOnScreen(notice);
    });
}

void AddSteam(Node& effect, float x, float phase) {
    Node& steam = ui::AddImage(effect, "steam");
    Loop(steam, 1.6f, [&steam, x, phase](float t) {
        const float risen = std::fmod(t + phase, 1.0f);
        // The puff climbs from 36 to 72 and is clear at both ends, which hides its jump back to
        // the bottom.
        steam.At(x, 36 + 36 * risen).alpha = Swell(risen);
    });
}

// There is no default case: a new effect needs a case here, besides its name in
// `ItemEffectTemplate` and a higher `kItemEffectCount`.
void Dress(Node& effect, ITEM_EFFECT kind) {
    using enum ITEM_EFFECT;
    switch (kind) {
        case effChestCanDrop:
            AddGlow(effect, "effect_glow_gold");
            AddTwinkle(effect, {-50, 46}, 0.2f);
            // Half a loop after the first twinkle, so one shines while the other is hidden.
            return AddTwinkle(effect, {52, 20}, 0.7f);
        case effCanMerge: {
            Node& rays = ui::AddImage(effect, "effect_merge").Scaled(1.3f);
            // A whole turn in each loop, so that the start joins the end without a jump.
            return Loop(rays, 4, [&rays](float t) { rays.rotation = -360 * t; });
        }
        case effSpawn: return AddRipple(effect, "effect_spawn", 1.15f, 20);
        case effCanDropSub: return AddCornerMark(effect, "mark_extra", {-44, 44});
        case effCanDrop:
            AddCornerMark(effect, "mark_energy", {44, -42});
            AddTwinkle(effect, {-38, 36}, 0);
            return AddTwinkle(effect, {36, 14}, 0.55f);
        case effUseTimeSkip: return AddRipple(effect, "effect_time_skip", 1.2f, -270);
        case effItemType4: return AddGlow(effect, "effect_glow_blue");
        case goTapMe: return AddInvitation(effect, "txt_tap_me");
        case goOpenMe: return AddInvitation(effect, "txt_open_me");
        case goFull: return AddNotice(effect, "txt_board_full");
        case goRecharging: AddCornerMark(effect, "mark_sleep", {-40, 30}); return AddNotice(effect, "txt_recharging");
        // The two puffs are half a loop apart: one is at its clearest while the other starts again
        // from the bottom.
        case effCanCollectCook: AddSteam(effect, -26, 0); return AddSteam(effect, 4, 0.5f);
    }
}

Node& BuildMergeBurst(Node& parent) {
    Node& burst = parent.AddChild("MergeBurst");
    burst.sortingOrder = kOverCells;
    // The stars fly over everything, but the light stays behind the new item.
    Node& light = burst.AddChild("Light");
    light.sortingOrder = 0;
    // Both ripples are over after 0.45 seconds, before the shortest-lived star at 0.5, so the
    // light is not cut short when the burst ends with its stars.
    AddRipple(light, "effect_merge", 1.5f, 60);
    AddRipple(light, "effect_spawn", 1.6f, 30);
    burst.Add<ParticleEffect>(ParticleOptions{.sprite = "star_particle",
                                              .burst = 14,
                                              .speed = {560, 900},
                                              .gravity = {0, -500},
                                              .drag = 4,
                                              .life = {0.5f, 0.75f},
                                              .scale = {0.55f, 1},
                                              .endScale = 0.3f,
                                              .spin = {-240, 240},
                                              .colors = {kWhite, ui::kGold, Color::Hex(0xFFB347)}});
    burst.Add<Brenmar::Tools::AutoDespawnParticle>();
    return burst;
}

Node& BuildCartonBurst(Node& parent) {
    Node& burst = parent.AddChild("CartonBurst");
    burst.sortingOrder = kOverCells;
    // The scraps start spread over 98 units, 0.7 of a cell, and the strong pull downwards soon
    // turns even the fastest of them into a fall.
    burst.Add<ParticleEffect>(ParticleOptions{.sprite = "confetti",
                                              .burst = 12,
                                              .area = Uniform(kCellSize * 0.7f),
                                              .spread = 140,
                                              .speed = {180, 420},
                                              .gravity = {0, -1400},
                                              .scale = {1, 1.7f},
                                              .spin = {-400, 400},
                                              .colors = {Color::Hex(0xD9A05B), Color::Hex(0xEBC58C)}});
    burst.Add<Brenmar::Tools::AutoDespawnParticle>();
    return burst;
}

}  // namespace

Template ItemEffectTemplate(ITEM_EFFECT effect) {
    // The names stand in the order of the enum, since the effect's number is the index: `goTapMe`
    // is 7 and finds the eighth name. A name left out would move those after it and leave a null
    // at the end.
    constexpr std::array<const char*, kItemEffectCount> kNames{
        "effChestCanDrop", "effCanMerge", "effSpawn", "effCanDropSub", "effCanDrop",   "effUseTimeSkip",
        "effItemType4",    "goTapMe",     "goOpenMe", "goFull",        "goRecharging", "effCanCollectCook"};
    const char* name = kNames.at(static_cast<size_t>(effect));
    // The function outlives this call, so it keeps copies. The copied `name` stays good, because
    // it points to a string literal and not into the local array.
    return {name, [effect, name](Node& parent) -> Node& {
                Node& node = parent.AddChild(name);
                Dress(node, effect);
                return node;
            }};
}

Template MergeBurstTemplate() {
    return {"MergeBurst", &BuildMergeBurst};
}

Template CartonBurstTemplate() {
    return {"CartonBurst", &BuildCartonBurst};
}

}  // namespace plume
