#include "stand_ins/event_file.h"

#include "engine/platform/files.h"

namespace plume {

EventFile::EventFile(std::string_view name) : path_(files::InData(name)), size_(files::SizeOf(path_).value_or(0)) {}

void EventFile::Append(const std::string& line) {
    if (line.size() >= kMaxBytes) return;
    if (size_ + line.size() >= kMaxBytes) {
        if (!files::Rename(path_, path_ + ".old") && files::Exists(path_)) return;
        size_ = 0;
    }
    if (files::Append(path_, line + '\n')) size_ += line.size() + 1;
}

}  // namespace plume
