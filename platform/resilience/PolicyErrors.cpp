#include "platform/resilience/PolicyErrors.h"

namespace platform::resilience {

void VisitError(const std::exception_ptr& error, const std::function<void(const std::exception&)>& use) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        use(e);
    } catch (...) {
        use(NonStandardError());
    }
}

}  // namespace platform::resilience
