#pragma once
// The state of an ObservableProcess.
//
//   IsInactive 0    not running: a start may come
//   IsExecuting 1   started; waiting for its operations to call back (or for an unlock)
//   IsUndoing 2     an undo is waiting for its undo operations
//   ToString(state) the state's name ("IsExecuting"), as the process's error lines spell it

#include <string_view>

enum class ProcessState { IsInactive = 0, IsExecuting = 1, IsUndoing = 2 };

constexpr std::string_view ToString(ProcessState state) {
    switch (state) {
        case ProcessState::IsInactive:
            return "IsInactive";
        case ProcessState::IsExecuting:
            return "IsExecuting";
        case ProcessState::IsUndoing:
            return "IsUndoing";
    }
    return "Unknown";
}
