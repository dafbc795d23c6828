/*
 * Checks a typed gift code, sends it as the last part of a URL path and hands the caller either
 * the gift text or an error message. Blank codes and codes that fail the path check end before a
 * request is made.
 */
#include "game_services/player/validator_gift_code.h"

#include "game_services/transport/calls.h"

namespace plume::zuno {
namespace {

struct GiftCodeData {
    std::string gift;
    int giftType = 1;
    std::string message = "This giftcode out of quota";
    PLUME_FIELDS(gift, giftType, message)
};

struct GiftCodeResult {
    static constexpr int kRefused = 1;

    int code = 0;
    GiftCodeData result;
    PLUME_FIELDS(code, result)
};

}  // namespace

void ValidatorGiftCode::RedeemGiftCode(const Object& owner, const std::string& giftCode,
                                       Callback<std::string> successCallback,
                                       const Callback<std::string>& errorCallback) {
    if (ZunoCoreBase::GetInstance() == nullptr) return;
    if (Trim(giftCode).empty()) {
        log::Error("giftCode is null or empty!!");
        Notify(errorCallback, "giftCode is blank!!");
        return;
    }
    // The caller's error callback takes only text, so the numeric status of a failed call is
    // dropped here.
    const ErrorCallback onError = [errorCallback](int64_t, const std::string& error) { Notify(errorCallback, error); };
    if (!CheckPathValue(giftCode, onError)) return;

    const auto onReply = [onGift = std::move(successCallback), errorCallback](const Reply<GiftCodeResult>& reply) {
        try {
            const auto& [code, result] = reply.Required();
            // Code 1 passes on the server's message as an error; any other code, 0 included,
            // counts as accepted and hands over the gift.
            code == GiftCodeResult::kRefused ? Notify(errorCallback, result.message) : Notify(onGift, result.gift);
        } catch (const std::exception&) {
            Notify(errorCallback, "Server error!");
        }
    };
    Call<GiftCodeResult>(owner, Get(ZunoUrl("/api/giftcode/sdk/check/" + PercentEncode(giftCode))), onReply, onError);
}

}  // namespace plume::zuno
