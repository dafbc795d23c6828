#pragma once

#include "engine/core/single_instance.h"
#include "engine/services/sign_in.h"

namespace plume {

/// The platform vendor's sign-in, and the check at every launch that it still holds. Idle where there is none.
class AppleSignInController : public SingleInstance<AppleSignInController> {
public:
    /// Preferences: 1 after a completed sign-in, and whose it was.
    static constexpr std::string_view kLoginKey = "LoginApple";
    static constexpr std::string_view AppleUserIdKey = "AppleUserId";
    /// In the secret store.
    static constexpr const char* kTokenName = "AppleUserIdKeyToken";
    static constexpr const char* kAuthorizationCodeName = "AppleUserIdKeyauthorizationCode";

    static bool IsSignedIn();
    static void SignOut();

    void PerformLoginWithAppleIdAndFirebase() const;
    /// Without a credential it uses the stored one. With `ignoreCheckData` nobody hears how it went.
    void PerformFirebaseAuthentication(const std::optional<IVendorSignIn::Credential>& appleIdCredential,
                                       const std::string& rawNonce, bool ignoreCheckData) const;

    /// Throws `std::invalid_argument` unless the length is positive.
    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

private:
    void OnStart() override;
    void OnUpdate() override;
    void AttemptQuickLogin() const;
    void OnCredentialState(IVendorSignIn::CredentialState state) const;

    /// Null where the platform has none.
    IVendorSignIn* _appleAuthManager = nullptr;
};

}  // namespace plume
