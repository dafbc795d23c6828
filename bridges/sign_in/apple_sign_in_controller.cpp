/*
 * Signs the player in with the vendor's service, passes the resulting tokens to the authentication
 * service, and remembers the login between launches. A fresh sign-in ends in `LinkAccount`; a
 * remembered one first asks for the state of the credential, then either uses the stored tokens or
 * starts afresh. The login flag and the user id live in the preferences, the tokens in the secret
 * store.
 */
#include "bridges/sign_in/apple_sign_in_controller.h"

#include "bridges/firebase_service_controller.h"
#include "bridges/sign_in/account_transaction_controller.h"
#include "engine/data/text.h"
#include "engine/platform/crypto.h"
#include "engine/platform/preferences.h"
#include "engine/services/secret_store.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"

namespace plume {
namespace {

constexpr int kNonceLength = 32;
constexpr size_t kBytesPerDraw = 16;
// Holds 64 characters; `GenerateRandomString` uses a random byte directly as an index into it.
constexpr std::string_view kNonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

}  // namespace

void AppleSignInController::OnStart() {
    // Without support the pointer stays null, and disabling the component keeps `OnUpdate` from
    // using it.
    if (!Service<IVendorSignIn>().IsSupported()) return SetEnabled(false);
    _appleAuthManager = &Service<IVendorSignIn>();
    if (IsSignedIn()) AttemptQuickLogin();
}

void AppleSignInController::OnUpdate() {
    _appleAuthManager->Update();
}

bool AppleSignInController::IsSignedIn() {
    return prefs::GetInt(kLoginKey) == 1;
}

void AppleSignInController::SignOut() {
    prefs::SetInt(kLoginKey, 0);
    prefs::DeleteKey(AppleUserIdKey);
    prefs::Save();
    for (const char* secret : {kTokenName, kAuthorizationCodeName}) Service<ISecretStore>().Set(secret, "");
    Firebase().SignOutAuth();
}

void AppleSignInController::AttemptQuickLogin() const {
    // Asks about the user id that an earlier sign-in stored; the login flag checked in `OnStart`
    // tells that there was one.
    _appleAuthManager->GetCredentialState(
        prefs::GetString(AppleUserIdKey), *this, [this](auto state) { OnCredentialState(state); },
        [](const IVendorSignIn::Error& error) {
            log::Warning("Quick Login Failed {} {}", error.code, error.text);
            Account().signInFailed.Emit(error.text);
            Data().LoadData(true);
        });
}

void AppleSignInController::OnCredentialState(IVendorSignIn::CredentialState state) const {
    using enum IVendorSignIn::CredentialState;
    // A revoked or unknown credential leads to a fresh sign-in, an authorized one reuses the
    // stored tokens, and a transferred one changes nothing.
    switch (state) {
        case Revoked:
            log::Info("User ID was revoked. Go to login screen.");
            return PerformLoginWithAppleIdAndFirebase();
        case NotFound:
            log::Info("User ID was not found. Go to login screen");
            return PerformLoginWithAppleIdAndFirebase();
        case Authorized:
            log::Info("{}", prefs::GetString(AppleUserIdKey));
            return PerformFirebaseAuthentication(std::nullopt, GenerateRandomString(kNonceLength), true);
        case Transferred: return;
    }
}

void AppleSignInController::PerformLoginWithAppleIdAndFirebase() const {
    // The pointer is null where `OnStart` found no support, so the player gets a text instead.
    if (_appleAuthManager == nullptr) return Account().signInFailed.Emit(Translate("login_service_not_found"));
    const std::string rawNonce = GenerateRandomString(kNonceLength);
    // The vendor receives only the hash, while the raw nonce goes to the authentication service,
    // which can hash it and compare it with the one inside the token. The lambda copies the raw
    // nonce because the answer comes later.
    _appleAuthManager->SignIn(
        {.includesFullName = true, .includesEmail = true, .nonce = GenerateSHA256NonceFromRawNonce(rawNonce)}, *this,
        [this, rawNonce](const IVendorSignIn::Credential& credential) {
            // Kept so that the next launch can ask for the credential's state.
            prefs::SetString(AppleUserIdKey, credential.user);
            PerformFirebaseAuthentication(credential, rawNonce, false);
        },
        [](const IVendorSignIn::Error& error) { Account().signInFailed.Emit(error.text); });
}

void AppleSignInController::PerformFirebaseAuthentication(
    const std::optional<IVendorSignIn::Credential>& appleIdCredential, const std::string& rawNonce,
    bool ignoreCheckData) const {
    auto& secrets = Service<ISecretStore>();
    // Fresh tokens are stored first, so both paths can read them back from the secret store below.
    // Without a credential, those of the last sign-in are used.
    if (appleIdCredential) {
        secrets.Set(kTokenName, appleIdCredential->identityToken);
        secrets.Set(kAuthorizationCodeName, appleIdCredential->authorizationCode);
    }
    const IAuthentication::Credential credential{.provider = IAuthentication::Provider::Vendor,
                                                 .token = secrets.Get(kTokenName),
                                                 .rawNonce = rawNonce,
                                                 .authorizationCode = secrets.Get(kAuthorizationCodeName)};
    Service<IAuthentication>().SignIn(credential, *this, [ignoreCheckData](const IAuthentication::Result& result) {
        // A quick login leaves the flag as it is, links nothing and sends no signal, whatever the
        // result.
        if (ignoreCheckData) return;
        if (const auto failure = ReportSignIn(result)) return Account().signInFailed.Emit(*failure);
        // Set only after the authentication service has accepted the player, so a sign-in that
        // stops halfway is not taken for a login at the next launch.
        prefs::SetInt(kLoginKey, 1);
        prefs::Save();
        Account().LinkAccount();
    });
    // Does not wait for the answer above; it writes out the user id set by the fresh sign-in.
    prefs::Save();
}

std::string AppleSignInController::GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string nonce;
    while (std::ssize(nonce) < length) {
        for (const unsigned char byte : crypto::RandomBytes(kBytesPerDraw)) {
            // Bytes of 64 and more are dropped, which keeps every character equally likely. About
            // 4 of 16 bytes survive, so 32 characters take around eight draws.
            if (byte < kNonceAlphabet.size() && std::ssize(nonce) < length) nonce += kNonceAlphabet[byte];
        }
    }
    return nonce;
}

std::string AppleSignInController::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    // The digest's 32 bytes become 64 hexadecimal digits.
    return ToHex(crypto::Sha256(rawNonce));
}

}  // namespace plume
