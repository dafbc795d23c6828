#pragma once

#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace plume {

/// The JSON text of a table, from the remote configuration or from `resources/tables/`.
struct TableText {
    /// Throws when the game ships no such table.
    static TableText BuiltIn(std::string_view name);

    /// A remote text that does not parse is logged, and the built-in one is read in its place.
    template <class T>
    T As() const {
        try {
            return FromJson<T>(text);
        } catch (const json::Error& error) {
            return FromJson<T>(Replacement(error));
        }
    }

    std::string name;
    std::string text;
    bool isRemote = false;

private:
    std::string Replacement(const json::Error& error) const;
};

}  // namespace plume
