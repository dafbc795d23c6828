/*
 * Sends each log line through `Write`, which holds one lock while the line goes first to the
 * spdlog printer on standard error and then to the listener, if one is set. Printer, listener and
 * lock live in a single function-local static. `Missing` and `EscapedException` both end there as
 * `Defect` lines.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>
#include <set>

#include "engine/core/shared.h"

namespace plume::log {
namespace {

/// Outlives every app, since the reason why an app could not start is logged too.
struct Output {
    Output() {
        printer.set_pattern("%H:%M:%S.%e %l: %v");
        printer.set_level(spdlog::level::info);
    }

    // Recursive, so a listener that logs something itself can lock it again on the same thread
    // instead of deadlocking.
    std::recursive_mutex mutex;
    spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum PrinterLevel(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                 spdlog::level::critical};
    // The array follows the order of `Level`: `Warning` is 2 and picks `warn`. A new level needs
    // an entry at the same position; past the end, `at` throws.
    return kLevels.at(static_cast<size_t>(level));
}

struct MissingAssets {
    std::set<std::string> reported;
};

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.printer.log(PrinterLevel(level), spdlog::string_view_t(line.data(), line.size()));
    if (output.listener) output.listener(level, line);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

void SetPrintLevel(Level level) {
    TheOutput().printer.set_level(PrinterLevel(level));
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

void Missing(std::string_view kind, std::string_view name) {
    const auto [line, isNew] = Shared<MissingAssets>().reported.insert(fmt::format("missing {} \"{}\"", kind, name));
    if (isNew) Write(Level::Defect, *line);
}

void EscapedException(std::string_view what) {
    try {
        // Rethrows the exception being handled to learn its type, so this must run inside a catch
        // block; with none in flight, `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        Defect("exception in {}: {}", what, error.what());
    } catch (...) {
        Defect("unknown exception in {}", what);
    }
}

}  // namespace plume::log
