/*
 * Hands the address to SDL, whose zero for success becomes true.
 */
#include "engine/platform/link_opener.h"

#include <SDL_misc.h>

namespace plume {

bool OpenWithSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace plume
