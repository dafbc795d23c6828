// Start-up and the tables; the analytics events are in the file beside this one.
#include "bridges/firebase_service_controller.h"

#include <unordered_set>

#include "bridges/zuno_controller.h"
#include "engine/core/settings.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/services/crash_reports.h"
#include "engine/services/remote_config.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/table_checks.h"

namespace plume {
namespace {

/// The ids of the rows of a table that is in use. Its reader tells whether it parses.
template <class Row>
table_check::Knows IdsOf(const TableText& table, std::string Row::*id) {
    std::vector<Row> rows;
    try {
        // Falls back to the built-in rows when the text does not parse. An empty set would make
        // each name that is looked up in it a fault of the table being judged.
        rows = FromJson<std::vector<Row>>(table.text);
    } catch (const json::Error&) {
        rows = FromJson<std::vector<Row>>(TableText::BuiltIn(table.name).text);
    }
    std::unordered_set<std::string> ids;
    for (const Row& row : rows) ids.insert(row.*id);
    // The function owns the set, so it may outlive the table it was made from.
    return [ids = std::move(ids)](const std::string& found) { return ids.contains(found); };
}

/// Refused remote texts, by key after this prefix: digests of the last few, never taken again.
constexpr std::string_view kRefusedTablesKey = "RefusedRemoteTable_";
constexpr size_t kRefusedTablesKept = 8;

/// 64-bit FNV-1a, in hex: the same on every device and build.
std::string DigestOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char byte : text) {
        // Without the cast, a byte above 127 would be sign-extended where `char` is signed, and
        // the digest would differ between devices.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    // Padded to sixteen digits and free of commas, which separate the digests in the preference.
    return fmt::format("{:016x}", hash);
}

/// Logs a remote table that its reader cannot read.
template <class Record>
bool Parses(const TableText& table) {
    try {
        FromJson<Record>(table.text);
        return true;
    } catch (const json::Error& error) {
        log::Error("The remote table \"{}\" does not parse ({}); using the built-in one", table.name, error.what());
        return false;
    }
}

// The first fault among the arguments, or nothing: of none, "a" and "b" it gives "a". The
// arguments are evaluated before the call, so all the checks run even if the first finds a fault.
template <class... Checks>
std::optional<std::string> First(const Checks&... faults) {
    std::optional<std::string> found;
    ((found = found ? found : faults), ...);
    return found;
}

}  // namespace

void FirebaseServiceController::OnRegistration() {
    isTestMode = settings::Flag("remoteConfigTestMode");
    Service<IRemoteConfig>().CheckDependencies(*this, [this](const auto& failure) { OnDependenciesChecked(failure); });
}

void FirebaseServiceController::OnStart() {
    After(Seconds(1), [this] {
        // `isAuthReady` needs both this second to have passed and the dependencies to be there.
        // Whichever comes last sets it: here it takes the state of the dependencies, in
        // `OnDependenciesChecked` that of the timer.
        isAuthDue_ = true;
        isAuthReady = isFirebaseInited;
        currentDay = GetCurrentDay();
    });
}

void FirebaseServiceController::OnDependenciesChecked(const std::optional<std::string>& failure) {
    if (failure) {
        log::Error("The remote configuration is unavailable: {}", *failure);
        // From here on `RemoteValue` gives an empty text, which `RemoteTable` turns into the
        // built-in table. Set before `LoadData`, so that it holds for whatever is read there.
        isUnavailable_ = true;
        Data().LoadData(true);
        return;
    }
    isFirebaseInited = true;
    isAuthReady = isAuthDue_;
    Service<IRemoteConfig>().Fetch(*this, [this](const auto& fetchFailure) { OnFetchCompleted(fetchFailure); });
    Service<ICrashReports>().ReportUncaughtExceptionsAsFatal(true);
}

void FirebaseServiceController::OnFetchCompleted(const std::optional<std::string>& failure) {
    // A failed fetch goes on like a good one, only without activating anything: the values are
    // then whatever the service already holds. `isCompleted` comes last, after the consumers below
    // have had their turn.
    if (failure) {
        log::Error("cant fetch remote config: {}", *failure);
    } else {
        Service<IRemoteConfig>().Activate();
    }
    remoteCMPData = GetRemoteCMPData().As<RemoteCMPData>();
    log::Info("FECTH COMPLETEEEEEEEEEEEEEEEEEEEE");
    GameServices().SetUserProperty();
    isCompleted = true;
}

std::string FirebaseServiceController::RemoteValue(std::string_view key) const {
    return isUnavailable_ ? "" : Service<IRemoteConfig>().GetString(key);
}

// Gives the remote text if `FaultOf` finds nothing wrong with it, otherwise the built-in table.
// The verdict is remembered with the text it was passed on, so a changed text is judged anew.
// Refusals are also kept in the preferences, as digests, and so outlast the run.
TableText FirebaseServiceController::RemoteTable(std::string_view key) const {
    std::string text = RemoteValue(key);
    if (text.empty()) return TableText::BuiltIn(key);
    TableText table{.name = std::string(key), .text = std::move(text), .isRemote = true};
    // A table is judged against the others in use, which are judged as if it were taken: tables published together
    // may name each other's new rows.
    if (checking_.contains(key)) return table;
    auto checked = checked_.find(key);
    if (checked != checked_.end() && checked->second.first == table.text) {
        return checked->second.second ? TableText::BuiltIn(key) : table;
    }
    const std::string refusedKey = fmt::format("{}{}", kRefusedTablesKey, key);
    std::vector<std::string> refused = Split(prefs::GetString(refusedKey), ',');
    // An empty preference must not leave an empty entry that would be written back among the
    // digests.
    std::erase(refused, "");
    const std::string digest = DigestOf(table.text);
    std::optional<std::string> fault;
    // The refusal stands even if the tables it was judged against have changed since; only a
    // different text gets a new verdict.
    if (Contains(refused, digest)) {
        fault = "it was refused before";
    } else {
        // Has to be read before the insertion, after which the set is never empty.
        const bool isNested = !checking_.empty();
        // Marks the table as being judged, which also ends the recursion: the check of the items
        // reads the orders, and the check of the orders reads the items. The inner request for a
        // marked key gets its text back at once.
        checking_.insert(table.name);
        fault = FaultOf(table);
        checking_.erase(table.name);
        // What a table was judged against while another one was being judged may not be what is in use.
        if (isNested) return fault ? TableText::BuiltIn(key) : table;
        if (fault) {
            std::vector<std::string> kept = refused;
            kept.push_back(digest);
            // Drops from the front, where the oldest are: with eight kept and one added, the first
            // of the nine goes.
            if (kept.size() > kRefusedTablesKept) kept.erase(kept.begin(), kept.end() - kRefusedTablesKept);
            prefs::SetString(refusedKey, Join(kept, ","));
        }
    }
    if (fault) log::Error("The remote table \"{}\" cannot be used ({}); using the built-in one", key, *fault);
    // An empty second member means that the table passed. Later reads of the same text return from
    // the lookup above, so a fault is logged once and not at each read. The fault is moved, hence
    // after the log.
    checked = checked_.insert_or_assign(std::string(key), std::pair(table.text, std::move(fault))).first;
    return checked->second.second ? TableText::BuiltIn(key) : table;
}

TableText FirebaseServiceController::ItemTable() const {
    const std::string remote = RemoteValue(kItemTable);
    if (itemTable_ && itemTable_->first == remote) return itemTable_->second;
    TableText table = RemoteTable(kItemTable);
    // While another table is judged against it, the verdict may not be the last one.
    const bool isFinal = checking_.empty();
    if (table.isRemote && !Parses<std::vector<ItemDataBase>>(table)) table = TableText::BuiltIn(kItemTable);
    if (table.isRemote) {
        if (isFinal) keptItems_.Keep(table);
    } else {
        // The held ids are passed as a function, so the player's data is asked only if they are
        // needed.
        table = keptItems_.StandIn(
            std::move(table), [] { return Data().HeldItemIds(); }, isFinal);
    }
    // A table made while another is being judged may rest on one that is refused later.
    // Remembered, it would be served for as long as the remote text stays the same.
    if (isFinal) itemTable_.emplace(remote, table);
    return table;
}

// Gives the reason why a remote table cannot be used, or nothing. The items, orders and levels are
// judged from both sides: by what their rows name or hold, and by what other tables or the
// player's own progress need from them.
std::optional<std::string> FirebaseServiceController::FaultOf(const TableText& table) const {
    using namespace table_check;
    try {
        const std::string_view key = table.name;
        if (key.starts_with("mini_")) return {};  // the mini-games check their own levels
        if (std::optional<std::string> fault = GeneralFault(key, table.text)) return fault;
        // A function and not a value, because reading the items may start a check of their table;
        // only the keys that need the ids cause it.
        const auto isItem = [this] { return IdsOf(GetItemData(), &ItemDataBase::ID); };
        const auto namedOrders = [this] {
            std::vector<std::string> named;
            for (const PlayerLevelData& level : GetLevelData().As<std::vector<PlayerLevelData>>()) {
                named.insert(named.end(), level.TaskRequire.begin(), level.TaskRequire.end());
            }
            return named;
        };
        if (key == "Item_Data") {
            const auto rows = FromJson<std::vector<ItemDataBase>>(table.text);
            std::vector<std::string> asked;
            for (const GameTask& order : GetTaskData().As<std::vector<GameTask>>()) {
                for (const KeyValue& entry : order.CompleteCondition) asked.push_back(entry.Key);
            }
            for (const DailyGameTask& order : GetDailygameTask().As<std::vector<DailyGameTask>>()) {
                for (const KeyValue& entry : order.GameTask.CompleteCondition) asked.push_back(entry.Key);
            }
            std::unordered_set<std::string> ids;
            for (const ItemDataBase& row : rows) ids.insert(row.ID);
            // Fails if the items the player holds or those the orders ask for are not served by
            // the new rows.
            return First(ItemTableFault(rows, Data().HeldItemIds()),
                         ItemsAskedFault(asked, [&ids](const std::string& id) { return ids.contains(id); }));
        }
        if (key == "task_data") {
            const auto rows = FromJson<std::vector<GameTask>>(table.text);
            std::unordered_set<std::string> ids;
            for (const GameTask& row : rows) ids.insert(row.TaskID);
            return First(OrderTableFault(rows, isItem()),
                         OrdersNamedFault(namedOrders(), [&ids](const std::string& id) { return ids.contains(id); }));
        }
        if (key == "DailyTask") return DailyTableFault(FromJson<std::vector<DailyGameTask>>(table.text), isItem());
        if (key == "Info_Max_Level") {
            return ChainTableFault(FromJson<std::vector<KeyValueMaxLevel>>(table.text), isItem());
        }
        if (key == "Level_Data") {
            const auto levels = FromJson<std::vector<PlayerLevelData>>(table.text);
            return LevelTableFault(levels, IdsOf(GetTaskData(), &GameTask::TaskID), Data().HeldLevel());
        }
        if (key == "First_Board_Data") {
            return FirstBoardFault(FromJson<std::vector<ItemPtr>>(table.text), isItem());
        }
        if (key == "Double_Bubble_Config") return BubbleConfigFault(FromJson<DoubleBubbleConfig>(table.text));
        // A key without a check of its own has passed with the general one.
        return {};
    } catch (const json::Error&) {
        return {};  // its reader says that it does not parse
    }
}

TableText FirebaseServiceController::BalanceTable(std::string_view key) const {
    // In test mode the remote text is not read at all, so a change to a built-in table shows
    // whatever the server holds.
    return isTestMode ? TableText::BuiltIn(key) : RemoteTable(key);
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
    constexpr std::string_view kKey = "test_ids";
    constexpr std::string_view kShortestList = R"({"ids":[]})";
    // The shortest list has ten characters, so a remote "{}" counts as no list and gives way to
    // the built-in one, while an explicit empty list is taken and names nobody.
    const bool isRemote = RemoteValue(kKey).size() >= kShortestList.size();
    return (isRemote ? RemoteTable(kKey) : TableText::BuiltIn(kKey)).As<TestIdCollection>().ids;
}

bool FirebaseServiceController::IsTestDevice() const {
    return Contains(GetPlayTestIds(), device::UniqueId());
}

}  // namespace plume
