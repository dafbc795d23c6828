#pragma once

#include <string>
#include <string_view>

namespace plume {

/// The game's page in the store.
std::string StoreUrl();
void OpenStorePage();
/// Starts a mail to support. Its subject names the player, the device, the version and the player's type, with
/// `separator` between them, which tells support where in the game the mail was begun.
void OpenSupportMail(std::string_view separator);

}  // namespace plume
