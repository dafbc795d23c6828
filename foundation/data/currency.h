#pragma once

#include <optional>
#include <string_view>

namespace plume {

enum class Currency { Coin, Gem, Energy };

/// Its key in a reward list: "Coin", "Gem" or "Energy".
std::string_view RewardKey(Currency currency);
/// The currency that a reward key stands for; nothing for an item id.
std::optional<Currency> CurrencyNamed(std::string_view key);
/// Its name in reports: "coin", "gem" or "energy".
std::string_view ReportName(Currency currency);
int Balance(Currency currency);

/// Adds the amount and reports it: to the game services with `detail`, and to analytics with `source`. An empty text
/// leaves its report out. Nothing is saved, and no message is sent.
void Earn(Currency currency, int amount, std::string_view detail, std::string_view source = {});
/// The same for taking it away. The caller has tested the balance.
void Spend(Currency currency, int amount, std::string_view detail, std::string_view source = {});

}  // namespace plume
