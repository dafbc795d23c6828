#pragma once

#include <array>
#include <string>
#include <vector>

namespace plume {

/// What the collection holds, and which of its rewards wait. The claims are kept in the preferences. Reach it through
/// `Shared<CollectionBook>()`.
class CollectionBook {
public:
    static constexpr int kTabs = 4;
    static constexpr std::string_view COLLECT_COLLECTION = "collect_collection_";

    enum class Claim { Unmarked = 0, Waiting = 1, Claimed = 2 };

    /// One chain.
    struct Row {
        bool HasWaiting() const;

        int chain = 0;
        /// Its place in its tab of the table, which names it.
        int place = 0;
        /// Item ids, the lowest level first.
        std::vector<std::string> items;
    };

    /// Reads the table. An item that the game does not know is logged and left out.
    CollectionBook();

    static bool IsReached(const std::string& itemId);
    static Claim ClaimOf(const std::string& itemId);
    static void SetClaim(const std::string& itemId, Claim claim);

    const std::vector<Row>& Tab(int tab) const { return tabs_.at(tab); }
    bool HasWaiting(int tab) const;
    /// Lets the reward of every item wait that is reached and not yet claimed. True when there is any.
    bool Mark() const;

private:
    std::array<std::vector<Row>, kTabs> tabs_;
};

}  // namespace plume
