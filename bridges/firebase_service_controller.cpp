// Start-up and the tables; the analytics events are in the file beside this one.
#include "bridges/firebase_service_controller.h"

#include <unordered_set>

#include "bridges/zuno_controller.h"
#include "engine/core/settings.h"
#include "engine/data/lists.h"
#include "engine/platform/device.h"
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
        rows = FromJson<std::vector<Row>>(table.text);
    } catch (const json::Error&) {
        rows = FromJson<std::vector<Row>>(TableText::BuiltIn(table.name).text);
    }
    std::unordered_set<std::string> ids;
    for (const Row& row : rows) ids.insert(row.*id);
    return [ids = std::move(ids)](const std::string& found) { return ids.contains(found); };
}

}  // namespace

void FirebaseServiceController::OnRegistration() {
    isTestMode = settings::Flag("remoteConfigTestMode");
    Service<IRemoteConfig>().CheckDependencies(*this, [this](const auto& failure) { OnDependenciesChecked(failure); });
}

void FirebaseServiceController::OnStart() {
    After(Seconds(1), [this] {
        isAuthDue_ = true;
        isAuthReady = isFirebaseInited;
        currentDay = GetCurrentDay();
    });
}

void FirebaseServiceController::OnDependenciesChecked(const std::optional<std::string>& failure) {
    if (failure) {
        log::Error("The remote configuration is unavailable: {}", *failure);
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

TableText FirebaseServiceController::RemoteTable(std::string_view key) const {
    std::string text = RemoteValue(key);
    if (text.empty()) return TableText::BuiltIn(key);
    TableText table{.name = std::string(key), .text = std::move(text), .isRemote = true};
    auto checked = checked_.find(key);
    if (checked == checked_.end() || checked->second.first != table.text) {
        std::optional<std::string> fault = FaultOf(table);
        if (fault) log::Error("The remote table \"{}\" cannot be used ({}); using the built-in one", key, *fault);
        checked = checked_.insert_or_assign(std::string(key), std::pair(table.text, std::move(fault))).first;
    }
    return checked->second.second ? TableText::BuiltIn(key) : table;
}

std::optional<std::string> FirebaseServiceController::FaultOf(const TableText& table) const {
    using namespace table_check;
    try {
        const std::string_view key = table.name;
        if (key == "Item_Data") {
            return ItemTableFault(FromJson<std::vector<ItemDataBase>>(table.text), Data().HeldItemIds());
        }
        const auto isItem = [this] { return IdsOf(GetItemData(), &ItemDataBase::ID); };
        if (key == "task_data") return OrderTableFault(FromJson<std::vector<GameTask>>(table.text), isItem());
        if (key == "DailyTask") return DailyTableFault(FromJson<std::vector<DailyGameTask>>(table.text), isItem());
        if (key == "Info_Max_Level") {
            return ChainTableFault(FromJson<std::vector<KeyValueMaxLevel>>(table.text), isItem());
        }
        if (key == "Level_Data") {
            const auto levels = FromJson<std::vector<PlayerLevelData>>(table.text);
            return LevelTableFault(levels, IdsOf(GetTaskData(), &GameTask::TaskID));
        }
        return {};
    } catch (const json::Error&) {
        return {};  // its reader says that it does not parse
    }
}

TableText FirebaseServiceController::BalanceTable(std::string_view key) const {
    return isTestMode ? TableText::BuiltIn(key) : RemoteTable(key);
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
    constexpr std::string_view kKey = "test_ids";
    constexpr std::string_view kShortestList = R"({"ids":[]})";
    const bool isRemote = RemoteValue(kKey).size() >= kShortestList.size();
    return (isRemote ? RemoteTable(kKey) : TableText::BuiltIn(kKey)).As<TestIdCollection>().ids;
}

bool FirebaseServiceController::IsTestDevice() const {
    return Contains(GetPlayTestIds(), device::UniqueId());
}

}  // namespace plume
