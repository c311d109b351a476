#pragma once
// The read-only face of an ObservableProcess, for the components that contribute operations or listen:
// everything but starting, undoing, breaking and locking. Made by the process (EventsMirror()); it must not
// outlive its process.
//
//   Name, IsLocked, IsActive, IsExecuting, IsUndoing           the process's
//   RegisterOperation / UnregisterOperation, RegisterUndoOperation / UnregisterUndoOperation
//   OnProcessStarted, OnProcessExecuted, OnProcessUndoStarted, OnProcessUndoExecuted, OnProcessBreak
//                                                              Subscribe / Unsubscribe only

#include <string>

#include "game/skins/ObservableProcess.h"

class ObservableProcessEventsMirror {
public:
    using ProcessEvent = ObservableProcess::ProcessEvent;

    explicit ObservableProcessEventsMirror(ObservableProcess& observableProcess)
        : observableProcess_(observableProcess) {}
    ObservableProcessEventsMirror(const ObservableProcessEventsMirror&) = delete;
    ObservableProcessEventsMirror& operator=(const ObservableProcessEventsMirror&) = delete;

    const std::string& Name() const { return observableProcess_.Name(); }
    bool IsLocked() const { return observableProcess_.IsLocked(); }
    bool IsActive() const { return observableProcess_.IsActive(); }
    bool IsExecuting() const { return observableProcess_.IsExecuting(); }
    bool IsUndoing() const { return observableProcess_.IsUndoing(); }

    engine::EventToken RegisterOperation(ObservableProcess::Operation operation) {
        return observableProcess_.RegisterOperation(std::move(operation));
    }
    bool UnregisterOperation(engine::EventToken token) {
        return observableProcess_.UnregisterOperation(token);
    }
    engine::EventToken RegisterUndoOperation(ObservableProcess::Operation operation) {
        return observableProcess_.RegisterUndoOperation(std::move(operation));
    }
    bool UnregisterUndoOperation(engine::EventToken token) {
        return observableProcess_.UnregisterUndoOperation(token);
    }

    ProcessEvent& OnProcessStarted() { return observableProcess_.OnProcessStarted(); }
    ProcessEvent& OnProcessExecuted() { return observableProcess_.OnProcessExecuted(); }
    ProcessEvent& OnProcessUndoStarted() { return observableProcess_.OnProcessUndoStarted(); }
    ProcessEvent& OnProcessUndoExecuted() { return observableProcess_.OnProcessUndoExecuted(); }
    ProcessEvent& OnProcessBreak() { return observableProcess_.OnProcessBreak(); }

private:
    ObservableProcess& observableProcess_;
};
