#include "stand_ins/sign_in/local_sign_in.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/settings.h"
#include "engine/core/shared.h"
#include "engine/data/text.h"
#include "engine/platform/crypto.h"
#include "engine/services/secret_store.h"
#include "engine/text/localization.h"
#include "stand_ins/sign_in/local_accounts.h"

namespace plume {
namespace {

using Account = LocalAccounts::Account;
using Provider = IAuthentication::Provider;

constexpr int kVendorCancelled = 1001;
constexpr size_t kAuthorizationCodeBytes = 16;
constexpr const char* kNobodySignedIn = "nobody is signed in";

LocalAccounts& Accounts() {
    return Shared<LocalAccounts>();
}

template <class Done, class... Values>
void AnswerNextFrame(const Object& owner, Done done, Values... values) {
    CallAfter(owner, NextFrame(), [done = std::move(done), values...] { done(values...); });
}

}  // namespace

void LocalSocialLogin::Init(const Object& owner, Action done) {
    isInitialized_ = true;
    AnswerNextFrame(owner, std::move(done));
}

void LocalSocialLogin::ActivateApp() {
    log::Debug("The social network is told of the launch");
}

bool LocalSocialLogin::IsLoggedIn() const {
    return Accounts().FindByToken(Provider::Social, AccessToken()) != nullptr;
}

std::string LocalSocialLogin::AccessToken() const {
    return Service<ISecretStore>().Get(kTokenName);
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& /*readPermissions*/, const Object& owner,
                             std::function<void(const std::string& error)> done) {
    onGameShown.Emit(false);
    Accounts().Choose(Provider::Social, [this, done = owner.WhileAlive(std::move(done))](Account* account) mutable {
        // A cancelled login must not pass for the one before it.
        Service<ISecretStore>().Set(kTokenName, account != nullptr ? Accounts().IssueToken(*account) : "");
        onGameShown.Emit(true);
        done(account != nullptr ? "" : Translate("login_cancelled"));
    });
}

void LocalSocialLogin::LogOut() {
    Service<ISecretStore>().Set(kTokenName, "");
}

void LocalSocialLogin::Query(const std::string& path, const Object& owner,
                             std::function<void(const std::optional<std::string>& answer)> done) {
    AnswerNextFrame(owner, std::move(done), AnswerTo(path));
}

std::optional<std::string> LocalSocialLogin::AnswerTo(const std::string& path) const {
    const Account* user = Accounts().FindByToken(Provider::Social, AccessToken());
    if (user == nullptr) return std::nullopt;
    if (path == "me?fields=name") return fmt::format(R"({{"name":{}}})", ToJson(user->name));
    const std::string pictures = settings::Text("addresses.profilePictures");
    if (!path.starts_with("/me/picture") || pictures.empty()) return std::nullopt;
    return fmt::format(R"({{"data":{{"url":{}}}}})", ToJson(pictures + "/avatars/" + user->id + ".png"));
}

bool LocalVendorSignIn::IsSupported() const {
    return settings::Flag("signIn.hasVendorSignIn");
}

void LocalVendorSignIn::Update() {
    for (const Action& answer : std::exchange(answers_, {})) answer();
}

void LocalVendorSignIn::SignIn(const Request& request, const Object& owner,
                               std::function<void(const Credential&)> onCredential, OnError onError) {
    const auto answer = owner.WhileAlive([onCredential = std::move(onCredential),
                                          onError = std::move(onError)](const std::optional<Credential>& credential) {
        credential ? onCredential(*credential) : onError({kVendorCancelled, Translate("login_cancelled")});
    });
    Accounts().Choose(Provider::Vendor, [this, answer, nonce = request.nonce](Account* account) {
        std::optional<Credential> credential;
        if (account != nullptr) {
            credential = {.user = account->id,
                          .identityToken = Accounts().IssueToken(*account, nonce),
                          .authorizationCode = ToHex(crypto::RandomBytes(kAuthorizationCodeBytes))};
        }
        answers_.emplace_back(std::bind_front(answer, credential));
    });
}

void LocalVendorSignIn::GetCredentialState(const std::string& user, const Object& owner,
                                           std::function<void(CredentialState)> onState, OnError /*onError*/) {
    const auto state = Accounts().Find(user) != nullptr ? CredentialState::Authorized : CredentialState::NotFound;
    answers_.emplace_back(owner.WhileAlive([onState = std::move(onState), state] { onState(state); }));
}

void LocalAuthentication::SignIn(const Credential& credential, const Object& owner,
                                 std::function<void(const Result&)> done) {
    const std::string nonce = credential.provider == Provider::Vendor ? ToHex(crypto::Sha256(credential.rawNonce)) : "";
    Result result{.error = "the credential is not valid"};
    if (const Account* account = Accounts().FindByToken(credential.provider, credential.token, nonce)) {
        result = {.outcome = Result::Outcome::Succeeded, .userId = account->id, .displayName = account->name};
        Accounts().signedIn = account->id;
        Accounts().Save();
    }
    AnswerNextFrame(owner, std::move(done), result);
}

void LocalAuthentication::SignOut() {
    if (!std::exchange(Accounts().signedIn, "").empty()) Accounts().Save();
}

bool LocalAuthentication::IsSignedIn() const {
    return Accounts().Find(Accounts().signedIn) != nullptr;
}

void LocalAuthentication::LinkGame(const std::string& gameId, const Object& owner,
                                   std::function<void(const Failure&, bool isFirstGame)> done) {
    Account* user = Accounts().Find(Accounts().signedIn);
    if (user == nullptr) return AnswerNextFrame(owner, std::move(done), Failure(kNobodySignedIn), false);
    const bool isFirstGame = !user->gameId;
    if (isFirstGame) user->gameId = gameId;
    Accounts().Save();
    AnswerNextFrame(owner, std::move(done), Failure(), isFirstGame);
}

void LocalAuthentication::DeleteUser(const Object& owner, std::function<void(const Failure&)> done) {
    if (!IsSignedIn()) return AnswerNextFrame(owner, std::move(done), Failure(kNobodySignedIn));
    std::erase_if(Accounts().accounts, [](const Account& account) { return account.id == Accounts().signedIn; });
    SignOut();
    AnswerNextFrame(owner, std::move(done), Failure());
}

}  // namespace plume
