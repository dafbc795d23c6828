#include "game_services/core/models.h"

#include "engine/data/text.h"
#include "engine/platform/device.h"
#include "game_services/core/utilities.h"

namespace plume::zuno {
namespace {

int OsCode() {
    if (utilities::IsWebPlayer()) return LoginInfo::kWebPlayer;
    return device::OperatingSystemFamily() == "iOS" ? LoginInfo::kOtherPhone : LoginInfo::kAndroid;
}

/// The server knows the three desktop families only.
std::string FamilyName() {
    const std::string family = ReplaceAll(device::OperatingSystemFamily(), " ", "");
    return family == "Linux" || family == "Windows" || family == "MacOSX" ? family : "Other";
}

}  // namespace

LoginInfo::LoginInfo(std::string_view applicationId) : LoginInfo(applicationId, OsCode()) {}

LoginInfo::LoginInfo(std::string_view applicationId, int osCode)
    : LoginInfo(applicationId, device::UniqueId(), device::AppVersion(), osCode,
                osCode == kWebPlayer ? "" : utilities::GetPackageName()) {}

LoginInfo::LoginInfo(std::string_view applicationId, std::string device, std::string appVersion, int osCode,
                     std::string packageName)
    : appId(Trim(applicationId)),
      deviceId(std::move(device)),
      version(std::move(appVersion)),
      os(osCode),
      pkName(std::move(packageName)),
      deviceName(device::Name()),
      deviceModel(device::Model()),
      deviceType(device::Type()),
      operatingSystemFamily(FamilyName()),
      processorType(device::ProcessorType()),
      processorCount(device::ProcessorCount()),
      systemMemorySize(device::MemoryMegabytes()) {}

}  // namespace plume::zuno
