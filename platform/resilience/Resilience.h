#pragma once
// Resilience policies for calls to outside services, run on worker threads.
//
//   CancellationToken.h     CancellationTokenSource, CancellationToken, CancellationRegistration
//   PolicyClock.h           the injectable time source; SteadyPolicyClock.h (real), ManualPolicyClock.h
//   (tests) PolicyContext.h         a name and a key/value bag handed to one execution's callbacks Policy.h
//   Execute, ExecuteAndCapture, PolicyResult RetryForeverPolicy.h    fixed wait, no limit, onRetry before
//   each wait CircuitBreakerPolicy.h  consecutive-failure breaker with onBreak, onReset, onHalfOpen
//   PolicyWrap.h            an outer policy around an inner one (retry around breaker)
//   PolicyErrors.h          BrokenCircuitError, OperationCancelledError
//   PolicyRunner.h          executions on worker threads; Shutdown cancels and joins
//
// A send that retries every 3 s through a breaker shared by all sends:
//
//   auto breaker = std::make_shared<CircuitBreakerPolicy>(3, 5s, onBreak, onReset, onHalfOpen);
//   auto retry = std::make_shared<RetryForeverPolicy>(3s, onRetry);
//   auto policy = std::make_shared<PolicyWrap>(retry, breaker);
//   PolicyContext context("RetryContext");
//   context.Set("CancellationTokenSource", cancellation);
//   runner.Start(policy, [] { Send(); }, std::move(context), cancellation.Token());

#include "platform/resilience/CancellationToken.h"
#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/ManualPolicyClock.h"
#include "platform/resilience/Policy.h"
#include "platform/resilience/PolicyClock.h"
#include "platform/resilience/PolicyContext.h"
#include "platform/resilience/PolicyErrors.h"
#include "platform/resilience/PolicyRunner.h"
#include "platform/resilience/PolicyWrap.h"
#include "platform/resilience/RetryForeverPolicy.h"
#include "platform/resilience/SteadyPolicyClock.h"
