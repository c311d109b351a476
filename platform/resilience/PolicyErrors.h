#pragma once
// Errors raised by the policies themselves, and how a policy looks at an error it caught.
//
//   BrokenCircuitError       an open (or busy half-open) circuit refused the execution without running it
//   OperationCancelledError  the token was cancelled: no attempt was started, or a wait was cut short
//   NonStandardError         stands in for a thrown value that is not a std::exception
//   VisitError               hands the std::exception inside an exception_ptr to a function

#include <exception>
#include <functional>
#include <stdexcept>

namespace platform::resilience {

class BrokenCircuitError : public std::runtime_error {
public:
    BrokenCircuitError() : std::runtime_error("The circuit is open; the call was not made.") {}
};

class OperationCancelledError : public std::runtime_error {
public:
    OperationCancelledError() : std::runtime_error("The operation was cancelled.") {}
};

class NonStandardError : public std::runtime_error {
public:
    NonStandardError() : std::runtime_error("A value that is not a std::exception was thrown.") {}
};

// Policies handle every thrown value; callbacks see it as a std::exception (a NonStandardError for the rest).
// `error` must not be null.
void VisitError(const std::exception_ptr& error, const std::function<void(const std::exception&)>& use);

}  // namespace platform::resilience
