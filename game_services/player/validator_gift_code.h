#pragma once

#include "game_services/core/callbacks.h"

namespace plume::zuno {

/// Redeems a code that the player typed. The server keeps the codes and their quotas.
struct ValidatorGiftCode {
    /// `successCallback` gets the gift as the server words it, `errorCallback` a message to show. An accepted code is
    /// used up, so `owner` should outlive the panel that asked.
    static void RedeemGiftCode(const Object& owner, const std::string& giftCode, Callback<std::string> successCallback,
                               const Callback<std::string>& errorCallback);
};

}  // namespace plume::zuno
