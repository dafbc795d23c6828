/*
 * Builds the item cell: a background with a scaled icon, a caption, and the parts the look asks
 * for. It stores each part in the `DisplayItem`, which fills and shows them later, so the icon and
 * texts start empty and the tick and sale tag hidden. Sizes follow from `look.size`, with lower
 * limits that keep text and marks readable on small cells.
 */
#include "foundation/ui/items/display_item.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kNativeIconSize = 160;

void AddSaleTag(DisplayItem& item, float size) {
    // Cells under 150 shrink the tag, larger ones leave it alone: a cell of 75 gives 0.5 and moves
    // the tag to (22, -8).
    const float zoom = std::min(1.0f, size / 150);
    const auto tag = ui::AddSpriteButton(item.node(), "OnClickBuyItem", "tag_red").Sized(124, 52).Scaled(zoom);
    tag.Anchor(anchor::kTopLeft).At(44 * zoom, -8).Hidden().OnClick(item, &DisplayItem::OnClickBuyItem);
    // Its touch area stays as small as it is drawn: a tap meant for the cell must not spend gems.
    tag.node().Get<ButtonClickAudio>()->widensTouchArea = false;
    item.SaleTag = tag;
    item.textPrice = ui::AddIconLabel(tag, "icon_Gem", "", ui::kOutlined.Size(30), {92, 36}).At(10, 2)->label;
}

}  // namespace

ui::Built<DisplayItem> AddDisplayItem(Node& parent, const DisplayItemLook& look) {
    const auto cell = ui::AddImage(parent, look.background).Named("DisplayItem").Sized(look.size);
    auto& item = cell.node().Add<DisplayItem>();
    if (!look.background.empty()) item.backGround = cell;

    // Icons keep their own sizes; this node scales them to the cell.
    const float iconShare = look.background.empty() ? 1 : 0.86f;
    // With a background the icon takes 86% of the cell. A cell of 80 without one scales its icon
    // by 80 / 160 = 0.5.
    Node& holder = cell.node().AddChild("IconHolder").Scaled(iconShare * look.size / kNativeIconSize);
    item.image = ui::AddImage(holder, "").Named("Icon").Sized(kNativeIconSize);

    // A cell of 160 gets text of 38.4; below about 117 the lower limit of 28 applies.
    const float textSize = std::max(28.0f, look.size * 0.24f);
    // The text needs this node of its own, because `SetUpData` hides the text by switching off its
    // parent, which would otherwise be the whole cell.
    Node& caption = cell.node().AddChild("Caption").Anchor(anchor::kBottom).At(0, textSize * 0.4f);
    item.txtText = ui::AddLabel(caption, "", ui::kOutlined.Size(textSize).OneLine(), {look.size, textSize * 1.3f});
    if (look.name) {
        item.iconNameText =
            ui::AddLabel(cell, "", ui::kBody.Size(30), {look.size + 40, 72}).Anchor(anchor::kBottom).At(0, -42);
    }
    const float markSize = std::max(40.0f, look.size * 0.3f);
    if (look.tick) {
        item.SubObject = ui::AddImage(cell, "tick")
                             .Sized(markSize)
                             .Anchor(anchor::kBottomRight)
                             .At(-markSize / 3, markSize / 3)
                             .Hidden();
    }
    if (look.info) {
        Node& mark = ui::AddImage(cell, "button_info")
                         .Sized(markSize * 0.9f)
                         .Anchor(anchor::kTopRight)
                         .At(Uniform(-markSize / 3));
        item.BtnInfo = mark;
        ui::MakeButton(cell).Named("OnClickInfoItem").OnClick(item, [&item] {
            // The button is the whole cell and stays active when the mark is hidden, so a "Task"
            // cell must ignore the tap here.
            if (item.BtnInfo->IsActive()) item.OnClickInfoItem();
        });
    }
    if (look.saleTag) AddSaleTag(item, look.size);
    return ui::Built(item);
}

}  // namespace plume
