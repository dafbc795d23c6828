#include "stand_ins/sign_in/local_accounts.h"

#include "engine/core/log.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace plume {
namespace {

constexpr size_t kIdBytes = 8;
constexpr size_t kTokenBytes = 24;

std::string ProofOf(const std::string& token, const std::string& nonce) {
    return ToHex(crypto::Sha256(token + ":" + nonce));
}

}  // namespace

LocalAccounts::LocalAccounts() {
    try {
        if (const auto kept = files::Read(files::InData(kFileName))) json::Read(json::Document(*kept).Root(), *this);
    } catch (const json::Error& error) {
        log::Error("{} cannot be read: {}", kFileName, error.what());
        accounts.clear();
    }
}

LocalAccounts::Account* LocalAccounts::Find(const std::string& id) {
    return FindBy(accounts, &Account::id, id);
}

LocalAccounts::Account* LocalAccounts::FindByToken(Provider provider, const std::string& token,
                                                   const std::string& nonce) {
    Account* account = FindBy(accounts, &Account::proof, ProofOf(token, nonce));
    return account != nullptr && account->provider == provider ? account : nullptr;
}

std::string LocalAccounts::IssueToken(Account& account, const std::string& nonce) const {
    std::string token = ToHex(crypto::RandomBytes(kTokenBytes));
    account.proof = ProofOf(token, nonce);
    Save();
    return token;
}

void LocalAccounts::Choose(Provider provider, std::function<void(Account*)> done) {
    std::vector<Account> offered = accounts;
    std::erase_if(offered, [provider](const Account& account) { return account.provider != provider; });
    ShowSignInSheet(provider, offered, [this, provider, done = std::move(done)](const std::optional<std::string>& id) {
        if (!id) return done(nullptr);
        done(id->empty() ? &Create(provider) : Find(*id));
    });
}

LocalAccounts::Account& LocalAccounts::Create(Provider provider) {
    accounts.push_back(
        {.provider = provider, .id = ToHex(crypto::RandomBytes(kIdBytes)), .name = fmt::format("Chef {}", ++created)});
    return accounts.back();
}

void LocalAccounts::Save() const {
    files::Write(files::InData(kFileName), ToJson(*this));
}

}  // namespace plume
