#include "stand_ins/local_crash_reports.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace plume {
namespace {

// The handler takes no argument and may run on any thread, out of reach of the app's store.
LocalCrashReports* installed = nullptr;

std::string DescribeUncaught() {
    try {
        if (const auto uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
    return "terminated";
}

}  // namespace

LocalCrashReports::LocalCrashReports() : previousHandler_(std::set_terminate(&OnTerminate)) {
    installed = this;
}

LocalCrashReports::~LocalCrashReports() {
    std::set_terminate(previousHandler_);
    installed = nullptr;
}

void LocalCrashReports::OnTerminate() {
    if (installed != nullptr) {
        installed->file_.Append(fmt::format("{}: {}", installed->isFatal_ ? "fatal" : "error", DescribeUncaught()));
        installed->previousHandler_();
    }
    std::abort();
}

}  // namespace plume
