#pragma once

#include <string>
#include <string_view>

/// Facts about the device and the installed app.
namespace plume::device {

/// Where the id is kept in the data folder.
inline constexpr std::string_view kIdFileName = "device_id";

/// The setting "deviceId"; when that is empty, an id that is made once and kept in the data folder. A kept file that
/// cannot be read is never replaced: the id then lasts until the app quits.
const std::string& UniqueId();
std::string Name();
std::string Model();
/// "Handheld" or "Desktop".
std::string Type();
/// "Linux", "Android" and so on.
std::string OperatingSystemFamily();
std::string OperatingSystem();
std::string ProcessorType();
int ProcessorCount();
int MemoryMegabytes();
/// The user's language as a lower-case two-letter code; "en" when the system names none.
std::string Language();
/// Seconds by which the local time zone is ahead of UTC now.
int UtcOffset();

/// The settings "productName", "packageId" and "version".
std::string ProductName();
std::string PackageId();
std::string AppVersion();
/// The first certificate that the package is signed with. A desktop build has none.
std::string SigningCertificate();

}  // namespace plume::device
