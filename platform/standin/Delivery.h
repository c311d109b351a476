#pragma once
// How a stand-in hands an asynchronous answer back: on the main thread, never inside the request call.
//
//   Delivery::Automatic   posted to the current world's main-thread queue: runs at the frame's queue drain
//   Delivery::Held        kept until the test releases it (ReleasePending on the stand-in), which runs it
//                         at once; a test decides the latency this way, on the manual clock
//
// PostToMainThread runs the work at the next drain of the current world's queue, or drops it when no world
// exists (an answer to a process that is shutting down).

#include <functional>

namespace platform {

enum class Delivery { Automatic, Held };

void PostToMainThread(std::function<void()> work);

}  // namespace platform
