/*
 * Draws a source item, a plus sign, a tool, an arrow and up to two results in a row, and works out
 * what a magic item makes. AddFormula builds the cells once, and Show fills them for each new set
 * of ids. The list from MagicResults has the form that Show takes as its results.
 */
#include "board/information/formula.h"

#include "foundation/data/item_id.h"
#include "widgets/basics.h"

namespace plume {
namespace {

constexpr float kSignWidth = 60;

}  // namespace

void Formula::Show(const std::string& sourceId, const std::string& toolId,
                   const std::vector<std::string>& resultIds) const {
    itemSource->Show(sourceId);
    itemTool->Show(toolId);
    // Cells without an id are hidden, so a single result leaves the second cell out. Ids beyond
    // the last cell are ignored.
    for (size_t i = 0; i < itemResult.size(); ++i) {
        itemResult[i]->node().SetActive(i < resultIds.size());
        if (i < resultIds.size()) itemResult[i]->Show(resultIds[i]);
    }
}

ui::Built<Formula> AddFormula(Node& parent, const DisplayItemLook& look) {
    Node& row = ui::AddRow(parent, {.gap = look.name ? 16.0f : 6.0f}).Named("Formula").Sized(800, look.size);
    auto& formula = row.Add<Formula>();
    formula.itemSource = AddDisplayItem(row, look);
    ui::AddLabel(row, "+", ui::kHeading.Size(72).Colored(ui::kSoftBrown), {kSignWidth, 100});
    formula.itemTool = AddDisplayItem(row, look);
    ui::AddImage(row, "arrow_right").Sized(kSignWidth);

    DisplayItemLook result = look;
    result.background = "inset_selected";
    result.info = false;
    formula.itemResult = {AddDisplayItem(row, result), AddDisplayItem(row, result)};
    return ui::Built(formula);
}

std::vector<std::string> MagicResults(const std::string& magicId, const std::string& targetId) {
    const ItemId target = ItemId::Of(targetId);
    const std::string lower = target.AtLevel(target.level - 1).ToString();
    // For a target of level 3, levelling up gives one item of level 4, copying two of level 3, and
    // splitting two of level 2.
    switch (ItemId::Of(magicId).chain) {
        case item_chain::kMagicLevelUp: return {target.AtLevel(target.level + 1).ToString()};
        case item_chain::kMagicCopy: return {targetId, targetId};
        case item_chain::kMagicSplit: return {lower, lower};
        default: return {};
    }
}

}  // namespace plume
