/*
 * Counts the watchers of a small state on the heap, which outlives its object for as long as some
 * `Lifetime` still asks about it.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string>

namespace plume {

Lifetime::Lifetime(const Object& object) : Lifetime(object.lifetime_) {}

Lifetime::Lifetime(const Lifetime& other) : state_(other.state_) {
    if (state_ != nullptr) ++state_->watchers;
}

Lifetime::~Lifetime() {
    if (state_ != nullptr && --state_->watchers == 0) delete state_;
}

bool Lifetime::Is(const Object& object) const {
    return state_ == object.lifetime_.state_;
}

Object::Object() {
    // The object's own `Lifetime` is the first watcher, hence the count starting at 1.
    lifetime_.state_ = new Lifetime::State;
}

Object::~Object() {
    EndLifetime();
}

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("followed an empty reference in ") + where);
}

}  // namespace plume
