#pragma once

#include <functional>
#include <string>

#include "engine/core/app.h"

namespace plume {

/// A program that runs an app.
struct Program {
    /// Names it in error lines.
    std::string name;
    /// Names the data folder in the user's own.
    std::string dataFolderName = name;
    /// Also takes `--size`, `--seed` and `--now`, and runs on a virtual clock.
    bool isDriven = false;
};

/// The body of a `main`: reads the options and hands them to `run`. A bad option, or an exception from `run`, becomes
/// one line on standard error and an exit code that is not 0.
int RunProgram(const Program& program, int argc, char** argv, const std::function<void(const AppOptions&)>& run);

/// Reads "540x960"; throws when it is anything else.
Vec2 ParseSize(const std::string& text);
/// Reads "2026-03-10T09:00:00" as seconds since 2000-01-01; throws when it is anything else.
double ParseLocalTime(const std::string& text);

}  // namespace plume
