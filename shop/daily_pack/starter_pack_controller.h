#pragma once

#include "engine/core/node.h"
#include "shop/daily_pack/box_element.h"
#include "shop/daily_pack/daily_draw.h"

namespace plume {

class Label;
struct Pack;

/// The daily pack strip of the shop and of the daily pack panel. It shows the day's draw, and looks at it again every
/// noon and midnight.
class StarterPackController : public Component {
public:
    static constexpr float kHeight = 620;

    static Node& Build(Node& parent, float width);
    static PackStaterData ResetPackage() { return kDraw.ResetPackage(); }

    Ref<Node> cards;
    Ref<Label> countdownText;
    std::vector<Ref<BoxElement>> packsActive;
    std::shared_ptr<plume::Context> Context = std::make_shared<plume::Context>();

    /// Refreshes the strip, and tells the daily pack button to do the same.
    void PackUpdate();

private:
    static constexpr DailyDraw kDraw{.fourPacksFromLevel = 14, .sixPacksFromLevel = 22};

    void OnCreate() override;
    void OnEnable() override;
    void Init();
    BoxElement& AddCard(const Pack& pack, int pool) const;

    double refreshesAt_ = 0;
};

}  // namespace plume
