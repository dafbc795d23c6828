/*
 * Stores untyped pointers behind `Shared<T>()`: each type takes a slot number once, and
 * `KeepShared` records how to destroy what is put there.
 */
#include "engine/core/shared.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace plume::detail {
namespace {

struct Kept {
    size_t slot;
    void (*destroy)(void*);
};

// The store of the one running `App`, which empties it when it ends.
std::vector<void*> values;
std::vector<Kept> inOrderOfMaking;

}  // namespace

size_t NewSharedSlot() {
    values.push_back(nullptr);
    return values.size() - 1;
}

void* FindShared(size_t slot) {
    return values[slot];
}

void* KeepShared(size_t slot, void* value, void (*destroy)(void*)) {
    inOrderOfMaking.push_back({slot, destroy});
    return values[slot] = value;
}

void ClearShared() {
    while (!inOrderOfMaking.empty()) {
        // Taken off the list before it is destroyed, so a value that a destructor makes lands on
        // top and goes next.
        const Kept youngest = inOrderOfMaking.back();
        inOrderOfMaking.pop_back();
        youngest.destroy(values[youngest.slot]);
        // The slot itself stays, since `Shared` keeps its number in a static; the null makes the
        // next request build a new value.
        values[youngest.slot] = nullptr;
    }
}

void ThrowNoService(const char* where) {
    throw std::logic_error(std::string("nothing provides the service of ") + where);
}

}  // namespace plume::detail
