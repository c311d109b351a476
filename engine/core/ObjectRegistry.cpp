/*
 * Backs the weak handles with a table of slots, each holding an object's address and a generation.
 * Removing an object raises its slot's generation before the slot is offered for reuse, so a
 * handle matches only the object it was made for. The registry's report reads the same table.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {

HandleTable::Handle HandleTable::Add(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        // The slot freed last is reused first: slot 3 freed at generation 1 comes back as {3, 2},
        // and the old {3, 1} no longer matches.
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    ++live_;
    return {index, slots_[index].generation};
}

void HandleTable::Remove(Handle handle) {
    // A second removal finds nothing and leaves live_ alone.
    if (Find(handle) == nullptr)
        return;
    Slot& slot = slots_[handle.index];
    slot.object = nullptr;
    --live_;
    // A slot whose generation would wrap is retired rather than reused, so no old handle can match again.
    if (slot.generation == std::numeric_limits<std::uint32_t>::max())
        return;
    ++slot.generation;
    free_.push_back(handle.index);
}

// In slot order, which reuse can make different from creation order.
std::vector<const Object*> HandleTable::LiveObjects() const {
    std::vector<const Object*> result;
    for (const Slot& slot : slots_) {
        if (slot.object != nullptr)
            result.push_back(slot.object);
    }
    return result;
}

void ThrowDeadRef() {
    throw std::logic_error("the object behind this Ref has been destroyed");
}

std::uint32_t HandleIndexOf(const Object& object) {
    return object.handle_.index;
}
std::uint32_t HandleGenerationOf(const Object& object) {
    return object.handle_.generation;
}

}  // namespace detail

std::vector<std::string> ObjectRegistry::DescribeLive() {
    std::vector<std::string> result;
    for (const Object* object : detail::handleTable.LiveObjects()) {
        result.push_back(object->Name() + " (" + std::to_string(object->InstanceId()) + ")");
    }
    return result;
}

}  // namespace engine
