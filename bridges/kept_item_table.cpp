/*
 * Chooses what stands in for the remote item table by comparing the ids in the built-in table, the
 * kept file and the player's items. An absent or damaged file, or a kept table with a fault, leads
 * to the built-in one. All methods go through `text_`, which mirrors the file.
 */
#include "bridges/kept_item_table.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "foundation/data/table_checks.h"

namespace plume {

void KeptItemTable::Keep(const TableText& taken) {
    if (Text() == taken.text) return;
    // Memory follows only a successful write, so a failed one is tried again at the next Keep.
    if (files::Write(files::InData(kFileName), taken.text)) text_ = taken.text;
}

TableText KeptItemTable::StandIn(TableText builtIn, const std::function<std::vector<std::string>()>& heldItems,
                                 bool isFinal) {
    if (!Text()) return builtIn;
    std::vector<ItemDataBase> rows;
    try {
        rows = FromJson<std::vector<ItemDataBase>>(**text_);
    } catch (const json::Error& error) {
        // No rows remain, so the built-in table is used and a final call removes the file.
        log::Error("{} is damaged: {}", kFileName, error.what());
    }
    const auto idsOf = [](const std::vector<ItemDataBase>& table) {
        std::unordered_set<std::string> ids;
        for (const ItemDataBase& row : table) ids.insert(row.ID);
        return ids;
    };
    const std::unordered_set<std::string> builtInIds = idsOf(builtIn.As<std::vector<ItemDataBase>>());
    const std::unordered_set<std::string> keptIds = idsOf(rows);
    // What either table knows of the player's items: the kept one must know it all to be of use.
    std::vector<std::string> known;
    // With A and B built in, B and C kept, and A and C held, C sets this, and both A and C become
    // known. An item in neither table is passed over.
    bool holdsItsOwn = false;
    for (const std::string& id : heldItems()) {
        const bool isBuiltIn = builtInIds.contains(id);
        holdsItsOwn = holdsItsOwn || (!isBuiltIn && keptIds.contains(id));
        if (isBuiltIn || keptIds.contains(id)) known.push_back(id);
    }
    if (!holdsItsOwn) {
        if (isFinal) Forget();
        return builtIn;
    }
    if (const std::optional<std::string> fault = table_check::ItemTableFault(rows, known)) {
        if (isFinal) log::Error("The item table taken before cannot stand in ({})", *fault);
        return builtIn;
    }
    if (isFinal && !std::exchange(isReported_, true)) {
        log::Info("The player holds items that only the item table taken before knows; it stays in use");
    }
    return {.name = builtIn.name, .text = **text_, .isRemote = true};
}

const std::optional<std::string>& KeptItemTable::Text() {
    if (!text_) text_ = files::Read(files::InData(kFileName));
    return *text_;
}

void KeptItemTable::Forget() {
    files::Remove(files::InData(kFileName));
    // An empty text inside a filled `text_` means that the file is known to be absent, so Text()
    // does not read it again.
    text_ = std::optional<std::string>();
}

}  // namespace plume
