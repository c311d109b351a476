#pragma once
// Base of every SDK scene component, with the check forwarders that SDK components may use.
//
//   AssertNotNull(value, fieldName)   false when value is null: an error line naming the component and the
//                                     field, and the component is disabled
//   Assert(condition, message)        false when condition is false: an error line naming the component
//   EditorAssertNotNull / EditorAssert   the same (there is no editor build)
//
// The caller ends its operation on false:  if (!AssertNotNull(button_, "button")) return;

#include <string_view>

#include "engine/core/Component.h"

namespace veko {

class VekoComponent : public engine::Component {
public:
    template <typename V>
    [[nodiscard]] bool AssertNotNull(const V& value, std::string_view fieldName = {}) {
        if (static_cast<bool>(value))
            return true;
        ReportNull(fieldName);
        return false;
    }
    template <typename V>
    [[nodiscard]] bool EditorAssertNotNull(const V& value, std::string_view fieldName = {}) {
        return AssertNotNull(value, fieldName);
    }
    [[nodiscard]] bool Assert(bool condition, std::string_view message = {});
    [[nodiscard]] bool EditorAssert(bool condition, std::string_view message = {}) {
        return Assert(condition, message);
    }

protected:
    VekoComponent() = default;

private:
    void ReportNull(std::string_view fieldName);
};

}  // namespace veko
