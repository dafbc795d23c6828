#pragma once

#include <exception>

#include "engine/services/crash_reports.h"
#include "stand_ins/event_file.h"

namespace plume {

/// Adds a line to a file on the device when an uncaught exception ends the process.
class LocalCrashReports final : public ICrashReports {
public:
    static constexpr std::string_view kFileName = "crashes.log";

    LocalCrashReports();
    LocalCrashReports(const LocalCrashReports&) = delete;
    LocalCrashReports& operator=(const LocalCrashReports&) = delete;
    ~LocalCrashReports() override;

    void ReportUncaughtExceptionsAsFatal(bool fatal) override { isFatal_ = fatal; }

private:
    [[noreturn]] static void OnTerminate();

    EventFile file_{kFileName};
    std::terminate_handler previousHandler_;
    bool isFatal_ = false;
};

}  // namespace plume
