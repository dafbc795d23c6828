#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/table_text.h"

namespace plume {

/// The item table last taken from the remote configuration, kept in the data folder. When the service no longer
/// holds a table that it can take, the built-in one stands in only if it knows every item that the player holds: an
/// item that only the kept table knows must not turn into a coin. Once the player holds none of them, it is let go.
class KeptItemTable {
public:
    static constexpr std::string_view kFileName = "remote_Item_Data.json";

    /// A table taken from the service, which becomes the kept one.
    void Keep(const TableText& taken);
    /// What stands in for a remote table that is missing or refused: the built-in one, or the kept one where the
    /// player holds items that only it knows. `isFinal` is false while the tables are still being judged, and then
    /// nothing is let go.
    TableText StandIn(TableText builtIn, const std::function<std::vector<std::string>()>& heldItems, bool isFinal);

private:
    const std::optional<std::string>& Text();
    void Forget();

    /// What the file holds, once read.
    std::optional<std::optional<std::string>> text_;
    bool isReported_ = false;
};

}  // namespace plume
