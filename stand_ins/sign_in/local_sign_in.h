#pragma once

#include "engine/services/sign_in.h"

namespace plume {

/// A social network whose users are the local accounts. Its access token lies in the secret store. A user's picture
/// is "/avatars/<id>.png" at the address "profilePictures".
class LocalSocialLogin final : public ISocialLogin, public Object {
public:
    static constexpr const char* kTokenName = "social_access_token";

    bool IsInitialized() const override { return isInitialized_; }
    void Init(const Object& owner, Action done) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override;
    std::string AccessToken() const override;
    void LogIn(const std::vector<std::string>& readPermissions, const Object& owner,
               std::function<void(const std::string& error)> done) override;
    void LogOut() override;
    void Query(const std::string& path, const Object& owner,
               std::function<void(const std::optional<std::string>& answer)> done) override;

private:
    std::optional<std::string> AnswerTo(const std::string& path) const;

    bool isInitialized_ = false;
};

/// The vendor's sign-in over the local accounts. Only the setting "signIn.hasVendorSignIn" makes it supported.
class LocalVendorSignIn final : public IVendorSignIn {
public:
    bool IsSupported() const override;
    void Update() override;
    void SignIn(const Request& request, const Object& owner, std::function<void(const Credential&)> onCredential,
                OnError onError) override;
    void GetCredentialState(const std::string& user, const Object& owner, std::function<void(CredentialState)> onState,
                            OnError onError) override;

private:
    std::vector<Action> answers_;
};

/// Accepts the latest token that one of the two has issued for an account, and the vendor's only with its nonce.
class LocalAuthentication final : public IAuthentication {
public:
    void SignIn(const Credential& credential, const Object& owner, std::function<void(const Result&)> done) override;
    void SignOut() override;
    bool IsSignedIn() const override;
    void LinkGame(const std::string& gameId, const Object& owner,
                  std::function<void(const Failure&, bool isFirstGame)> done) override;
    void DeleteUser(const Object& owner, std::function<void(const Failure&)> done) override;
};

}  // namespace plume
