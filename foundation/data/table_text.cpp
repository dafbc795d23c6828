/*
 * Loads a shipped table's text and supplies it again when a remote text fails to parse.
 */
#include "foundation/data/table_text.h"

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace plume {

TableText TableText::BuiltIn(std::string_view name) {
    auto text = assets::Read(fmt::format("resources/tables/{}.json", name));
    if (!text) throw std::runtime_error(fmt::format("there is no built-in table \"{}\"", name));
    return {std::string(name), std::move(*text)};
}

std::string TableText::Replacement(const json::Error& error) const {
    // A built-in text has no second source, so its error goes on to the caller, with the table's
    // name added.
    if (!isRemote) throw json::Error(fmt::format("the built-in table \"{}\": {}", name, error.what()));
    log::Error("The remote table \"{}\" does not parse ({}); using the built-in one", name, error.what());
    return BuiltIn(name).text;
}

}  // namespace plume
