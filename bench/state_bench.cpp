/*
 * Times the work on saved data of a late game's size: encoding it, writing the result to disk, and
 * finding rows in a big table. The game's data is filled first and serves the encoding. The write
 * uses the text that the last encoding left behind, so the encoding has to be measured before it.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "app/game.h"
#include "bench/support/figures.h"
#include "engine/platform/files.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/save_file.h"

namespace plume::bench {
namespace {

constexpr int kStoredItems = 32;

/// A full board and a full inventory, one item in six a producer with its countdowns, and every list at its longest.
void ReachLateGame(GameData& data) {
    const ItemDataBase& producer = *Data().GetItemDataBase("4_2_9");
    // Indexes 0, 6, 12 and so on become producers, so the 32 stored items hold six of them, the
    // last at 30.
    const auto item = [&producer](int index, Point point) {
        if (index % 6 != 0) return MakeItem("12_1_5", point);
        ItemPtr made = MakeItem(producer.ID, point);
        made->SetCurrentItemCandrop(producer);
        made->GetItemCanDropID(producer);
        return made;
    };
    // The board is emptied before one item goes to each of its points; the inventory, tasks and
    // unlocked levels are added to as they stand.
    data.IIDOnBoard.clear();
    for (int i = 0; i < Point::kMaxX * Point::kMaxY; ++i) data.IIDOnBoard.push_back(item(i, Point(i)));
    for (int i = 0; i < kStoredItems; ++i) data.IIDInInventory.push_back(item(i, kInventoryPoint));
    for (const GameTask& task : Data().ListGameTasks) data.DoneTasks.push_back(task.TaskID);
    for (const auto& chain : Data().ListInfoMaxLevel()) data.CurrentUnlockItemLevel.push_back({chain.Key, "5"});
    data.ListDiscoveryID = Data().DiscoveryList;
}

// The yardstick for the game's own writing. The content is synced before the rename puts it in
// place of the old file. A short write, or a failed open that makes the write fail, skips both the
// sync and the rename and throws.
void WriteBare(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".new";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    close(file);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
}

/// The time for many lookups of the last hundred rows.
double LookupMilliseconds(int rowCount) {
    std::vector<ItemDataBase> rows(rowCount);
    for (int i = 0; i < rowCount; ++i) rows[i].ID = ItemId{100'000 + i, 1, 1}.ToString();
    // Copied before the rows are moved into the table. The row count must be at least 100; at
    // exactly 100 this takes them all.
    const std::vector<ItemDataBase> wanted(rows.end() - 100, rows.end());
    Table<ItemDataBase> table;
    table.Append(std::move(rows), [](const ItemDataBase& row) { return row.ID; });
    return Median(21, [&] {
        return WorkMilliseconds([&] {
            // Whatever the row count, this is 100,000 lookups over 100 IDs, 1,000 of each, so two
            // results can be divided to show what the table's size costs.
            for (size_t i = 0; i < 100'000; ++i) {
                if (table.Find(wanted[i % wanted.size()].ID) == nullptr) throw std::logic_error("a row is missing");
            }
        });
    });
}

void State() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), [] {
        ProvideServices();
        AddStateManagers();
    });
    driver.Launch();
    GameData& data = Data().GetGameData();
    ReachLateGame(data);

    std::string content;
    const auto encode = [&] { content = save_file::Encode(data, Data().KEY); };
    AtMost("save: encoding a late game", Median(101, [&] { return WorkMilliseconds(encode); }), 1, "ms");
    const double overBare = Median(101, [&] {
        // Each run divides one write by the other made right after it, so a slow spell of the disk
        // tends to weigh on both. Wall time is used because waiting for the disk is part of the
        // cost.
        const double ours = WallMilliseconds([&] { files::Write(Data().dataPath, content); });
        return ours / WallMilliseconds([&] { WriteBare(files::InData("bare.dat"), content); });
    });
    AtMost("save: writing it, over a bare write, sync and rename", overBare, 2, "x");
    AtMost("tables: a lookup among 100,000 rows over one among 100",
           LookupMilliseconds(100'000) / LookupMilliseconds(100), 2, "x");
}

const bool kRegistered = Register("State", &State);

}  // namespace
}  // namespace plume::bench
