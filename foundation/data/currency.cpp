/*
 * Ties each currency to its reward key, report name and stored collectible, and moves amounts in
 * and out of the player's balance. `FactsOf` is the single table behind the lookups. `Earn` and
 * `Spend` both change the balance through `Add` first and then send whichever reports have a text.
 */
#include "foundation/data/currency.h"

#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "foundation/data/data_controller.h"

namespace plume {
namespace {

struct Facts {
    std::string_view rewardKey;
    std::string_view reportName;
    int collectibleId;
};

// Rows are found by the enum's value, so they must stand in the order of `Currency`. A value
// without a row makes `at` throw.
const Facts& FactsOf(Currency currency) {
    static constexpr std::array<Facts, 3> kFacts = {{
        {"Coin", "coin", Collectible::kGold},
        {"Gem", "gem", Collectible::kGem},
        {"Energy", "energy", Collectible::kEnergy},
    }};
    return kFacts.at(static_cast<size_t>(currency));
}

void Add(Currency currency, int amount) {
    switch (currency) {
        case Currency::Coin: return Data().AddGold(amount);
        case Currency::Gem: return Data().AddGem(amount);
        // False keeps `AddEnergy` from sending its data-change message.
        case Currency::Energy: return Data().AddEnergy(amount, false);
    }
}

}  // namespace

std::string_view RewardKey(Currency currency) {
    return FactsOf(currency).rewardKey;
}

std::optional<Currency> CurrencyNamed(std::string_view key) {
    for (const Currency currency : {Currency::Coin, Currency::Gem, Currency::Energy}) {
        // The match is exact, case included: "Gem" is found, the report name "gem" is not.
        if (key == RewardKey(currency)) return currency;
    }
    return std::nullopt;
}

std::string_view ReportName(Currency currency) {
    return FactsOf(currency).reportName;
}

int Balance(Currency currency) {
    return Data().GetCollectibleById(FactsOf(currency).collectibleId).amount;
}

void Earn(Currency currency, int amount, std::string_view detail, std::string_view source) {
    Add(currency, amount);
    if (!detail.empty()) GameServices().LogResourceEarn(Data().Level(), ReportName(currency), detail, amount);
    if (!source.empty()) Firebase().LogEarn(ReportName(currency), amount, source);
}

void Spend(Currency currency, int amount, std::string_view detail, std::string_view source) {
    // Only the balance gets the negated amount; the reports carry it as passed in, so callers give
    // a positive number.
    Add(currency, -amount);
    if (!detail.empty()) GameServices().LogResourceSpend(Data().Level(), ReportName(currency), detail, amount);
    if (!source.empty()) Firebase().LogSpend(ReportName(currency), amount, source);
}

}  // namespace plume
