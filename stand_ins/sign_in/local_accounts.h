#pragma once

#include "engine/data/record.h"
#include "engine/services/sign_in.h"

namespace plume {

/// The accounts that the three local sign-in services share, as `Shared<LocalAccounts>()`, kept in a file. Of a token
/// it keeps only a digest.
class LocalAccounts {
public:
    using Provider = IAuthentication::Provider;
    static constexpr std::string_view kFileName = "accounts.json";

    struct Account {
        Provider provider = Provider::Social;
        std::string id;
        std::string name;
        /// Of the latest token together with its nonce.
        std::string proof;
        /// Empty until a game is linked.
        std::optional<std::string> gameId;
        PLUME_FIELDS(provider, id, name, proof, gameId)
    };

    LocalAccounts();

    /// The oldest first.
    std::vector<Account> accounts;
    /// The id of the account that is signed in to the authentication service.
    std::string signedIn;
    int created = 0;

    /// Both answer null when there is none.
    Account* Find(const std::string& id);
    Account* FindByToken(Provider provider, const std::string& token, const std::string& nonce = "");
    /// Makes a new token for the account, in place of its last.
    std::string IssueToken(Account& account, const std::string& nonce = "") const;
    /// Lets the player pick an account or make one, on a sheet over everything else. Null means cancelled.
    void Choose(Provider provider, std::function<void(Account*)> done);
    void Save() const;

    PLUME_FIELDS(accounts, signedIn, created)

private:
    Account& Create(Provider provider);
};

/// A sheet that offers the accounts and a new one, and closes on the first answer: an account's id, the empty text
/// for a new account, or nothing.
void ShowSignInSheet(LocalAccounts::Provider provider, const std::vector<LocalAccounts::Account>& offered,
                     const std::function<void(const std::optional<std::string>& id)>& onAnswer);

}  // namespace plume
