/*
 * Writes the error lines behind the component checks, both ending in the component's name and
 * instance id; the null check also disables the component, while a failed Assert leaves it
 * enabled.
 */
#include "sdk/core/VekoComponent.h"

#include <string>

#include "engine/log/Logger.h"

namespace veko {

namespace {

std::string Context(const engine::Component& component) {
    return " (on " + component.Name() + " #" + std::to_string(component.InstanceId()) + ")";
}

}  // namespace

bool VekoComponent::Assert(bool condition, std::string_view message) {
    if (condition)
        return true;
    engine::Logger::Error("Assertion failed" +
                          (message.empty() ? std::string() : ": " + std::string(message)) + Context(*this));
    return false;
}

void VekoComponent::ReportNull(std::string_view fieldName) {
    // An empty field name drops the colon too, leaving "Value must not be null (on ...".
    engine::Logger::Error("Value must not be null" +
                          (fieldName.empty() ? std::string() : ": " + std::string(fieldName)) +
                          Context(*this));
    SetEnabled(false);
}

}  // namespace veko
