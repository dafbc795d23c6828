#pragma once

#include <string>
#include <vector>

#include "foundation/ui/items/display_item.h"

namespace plume {

/// "This and that make those", in pictures: a recipe, or what a magic item does.
class Formula : public Component {
public:
    /// There are one or two results.
    void Show(const std::string& sourceId, const std::string& toolId, const std::vector<std::string>& resultIds) const;

    Ref<DisplayItem> itemSource;
    Ref<DisplayItem> itemTool;
    std::vector<Ref<DisplayItem>> itemResult;
};

/// About 800 wide. `look` is that of its cells.
ui::Built<Formula> AddFormula(Node& parent, const DisplayItemLook& look);

/// What a magic item makes of an item; nothing for an id that is no magic.
std::vector<std::string> MagicResults(const std::string& magicId, const std::string& targetId);

}  // namespace plume
