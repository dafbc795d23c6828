#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"

// The three services behind an account. Two of them vouch for a player; the third takes their word and knows the
// account. Every answer comes in a later frame, unless its owner is gone by then.
namespace plume {

/// A social network's kit. It keeps its login between launches.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;

    /// False when the kit's dialog covers the game, and true when it has gone.
    Signal<bool> onGameShown;

    virtual bool IsInitialized() const = 0;
    virtual void Init(const Object& owner, Action done) = 0;
    /// Tells the network that the app was opened.
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    /// `done` gets why nobody is logged in, if nobody is.
    virtual void LogIn(const std::vector<std::string>& readPermissions, const Object& owner,
                       std::function<void(const std::string& error)> done) = 0;
    virtual void LogOut() = 0;
    /// Asks the network's graph about the user. The answer is JSON, or nothing when the query failed.
    virtual void Query(const std::string& path, const Object& owner,
                       std::function<void(const std::optional<std::string>& answer)> done) = 0;
};

/// The sign-in that the maker of the platform offers on its own devices.
class IVendorSignIn {
public:
    struct Request {
        bool includesFullName = false;
        bool includesEmail = false;
        /// The identity token is bound to it.
        std::string nonce;
    };
    struct Credential {
        std::string user;
        std::string identityToken;
        std::string authorizationCode;
    };
    struct Error {
        int code = 0;
        std::string text;
    };
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
    using OnError = std::function<void(const Error&)>;

    virtual ~IVendorSignIn() = default;

    virtual bool IsSupported() const = 0;
    /// Delivers the answers that are waiting. Call it once a frame.
    virtual void Update() = 0;
    virtual void SignIn(const Request& request, const Object& owner,
                        std::function<void(const Credential&)> onCredential, OnError onError) = 0;
    virtual void GetCredentialState(const std::string& user, const Object& owner,
                                    std::function<void(CredentialState)> onState, OnError onError) = 0;
};

/// The keeper of accounts. It remembers between launches who is signed in.
class IAuthentication {
public:
    enum class Provider { Social, Vendor };
    struct Credential {
        Provider provider = Provider::Social;
        std::string token;
        /// The vendor's only.
        std::string rawNonce;
        std::string authorizationCode;
    };
    struct Result {
        enum class Outcome { Succeeded, Cancelled, Failed };
        Outcome outcome = Outcome::Failed;
        std::string error;
        std::string userId;
        std::string displayName;
    };
    using Failure = std::optional<std::string>;

    virtual ~IAuthentication() = default;

    /// One that fails leaves signed in whoever was.
    virtual void SignIn(const Credential& credential, const Object& owner, std::function<void(const Result&)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Notes the game as the user's, unless the account has one already.
    virtual void LinkGame(const std::string& gameId, const Object& owner,
                          std::function<void(const Failure&, bool isFirstGame)> done) = 0;
    virtual void DeleteUser(const Object& owner, std::function<void(const Failure&)> done) = 0;
};

}  // namespace plume
