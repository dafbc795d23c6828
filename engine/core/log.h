#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The log, written to standard error. Safe to use from any thread.
namespace plume::log {

enum class Level {
    Debug,
    Info,
    Warning,
    /// Something outside went wrong (a bad file, a failed request) and the game carries on.
    Error,
    /// The game itself is at fault: an escaped exception, a missing sprite or text. Fails the test that meets it.
    Defect,
};

void Write(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

/// Lines below this level are not printed; the listener hears them all the same.
void SetPrintLevel(Level level);
/// Sets the one listener to every line; an empty function removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}
template <class... Args>
void Defect(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Defect, format, fmt::make_format_args(args...));
}

/// Reports, once for each run of the app, that the `kind` of asset ("sprite", "clip") called `name` does not exist.
void Missing(std::string_view kind, std::string_view name);

/// Logs the exception being handled as a defect of `what`.
void EscapedException(std::string_view what);

}  // namespace plume::log

namespace plume {

/// Runs `work`. An exception that escapes it is logged and ends only this work.
template <class Work>
void Contained(std::string_view what, Work&& work) {
    try {
        work();
    } catch (...) {
        log::EscapedException(what);
    }
}

}  // namespace plume
