#pragma once

namespace plume {

/// Keeps a report when an uncaught exception ends the game.
class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

}  // namespace plume
