#pragma once

#include <string>

/// Facts about the device and the installed app.
namespace plume::device {

/// The setting "deviceId"; when that is empty, an id that is made once and kept in the data folder.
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
