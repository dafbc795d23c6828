/*
 * Converts dates to and from the servers' ticks, and wraps device, network and digest calls as
 * free functions that keep no state.
 */
#include "game_services/core/utilities.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/shared.h"
#include "engine/data/text.h"
#include "engine/net/reachability.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device.h"
#include "game_services/core/domain_helper.h"

namespace plume::zuno {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksAt2000 = 630'822'816'000'000'000;

}  // namespace

int64_t ToTicks(DateTime time) {
    // A stamp of 1.5 adds 15,000,000 ticks to the count at 2000. Rounding keeps a product just
    // under a whole tick from losing one.
    return kTicksAt2000 + std::llround(time.Stamp() * kTicksPerSecond);
}

DateTime FromTicks(int64_t ticks) {
    // Subtracting as integers first keeps digits that a double of the full count would lose.
    const auto time =
        ticks < 0 ? std::nullopt : DateTime::FromStamp(static_cast<double>(ticks - kTicksAt2000) / kTicksPerSecond);
    if (!time) throw std::out_of_range("The time is out of range");
    return *time;
}

namespace utilities {

bool IsWebPlayer() {
    return device::OperatingSystemFamily() == "Emscripten";
}

bool IsNetworkReachable() {
    return Shared<Reachability>().isReachable && DomainHelper::HasAnyAddress();
}

std::string GetPackageName() {
    return IsWebPlayer() ? "" : device::PackageId();
}

std::string GetKeyhash() {
    const std::string certificate = device::SigningCertificate();
    // Without this check an empty certificate would still give a digest, since the MD5 of no bytes
    // is not empty.
    return certificate.empty() ? "" : GetSignValidString(certificate);
}

std::string GetSignValidString(std::string_view bytes) {
    return ToHexString(crypto::Md5(bytes));
}

std::string ToHexString(std::string_view bytes) {
    return ToHex(bytes);
}

}  // namespace utilities

}  // namespace plume::zuno
