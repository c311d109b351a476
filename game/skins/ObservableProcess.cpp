/*
 * Runs registered asynchronous operations as one unit and detects when the last has reported back.
 * StartProcess and UndoProcess share one scheme: set the state, load the outstanding count,
 * advance the cycle number, then hand out callbacks carrying that number. The two finishing
 * methods ignore older cycles and end the process as the count drops from 1 to 0.
 */
#include "game/skins/ObservableProcess.h"

#include <utility>

#include "engine/log/Logger.h"
#include "game/skins/ObservableProcessEventsMirror.h"

ObservableProcess::ObservableProcess(std::string name, Condition startStatement, Condition undoStatement)
    : name_(std::move(name)),
      startStatement_(std::move(startStatement)),
      undoStatement_(std::move(undoStatement)),
      self_(std::make_shared<ObservableProcess*>(this)) {}

// Clearing the pointer stops a callback that locks it while the members are being torn down. The
// destructor is defined here because deleting eventsMirror_ needs the complete mirror type, which
// the header only forward-declares.
ObservableProcess::~ObservableProcess() {
    *self_ = nullptr;
}

ObservableProcessEventsMirror& ObservableProcess::EventsMirror() {
    if (!eventsMirror_)
        eventsMirror_ = std::make_unique<ObservableProcessEventsMirror>(*this);
    return *eventsMirror_;
}

engine::EventToken ObservableProcess::RegisterOperation(Operation operation) {
    return onProcessStart_.Subscribe(std::move(operation));
}

bool ObservableProcess::UnregisterOperation(engine::EventToken token) {
    return onProcessStart_.Unsubscribe(token);
}

engine::EventToken ObservableProcess::RegisterUndoOperation(Operation operation) {
    return onProcessUndoStart_.Subscribe(std::move(operation));
}

bool ObservableProcess::UnregisterUndoOperation(engine::EventToken token) {
    return onProcessUndoStart_.Unsubscribe(token);
}

ObservableProcess::CompletionCallback ObservableProcess::BindCallback(
    void (ObservableProcess::*finished)(int), int cycle) {
    std::weak_ptr<ObservableProcess*> self = self_;
    return [self, finished, cycle] {
        const std::shared_ptr<ObservableProcess*> process = self.lock();
        if (process && *process != nullptr)
            ((**process).*finished)(cycle);
    };
}

void ObservableProcess::StartProcess() {
    if (IsActive()) {
        engine::Logger::Error("Can't Invoke " + LogName() + " as its state is " +
                              std::string(ToString(processState_)));
        return;
    }
    if (startStatement_ && !startStatement_()) {
        engine::Logger::Error("Can't Invoke " + LogName() + " as its startStatement is false");
        return;
    }
    processState_ = ProcessState::IsExecuting;
    ResetSubEventsStates();
    // Counted before any operation is called, since one may call back inside Raise. Two operations
    // that both do so take it 2, 1, 0 before OnProcessStarted is raised.
    unfinishedOperationsCount_ = static_cast<int>(onProcessStart_.SubscriberCount());
    const int cycle = ++processingCycleIndex_;
    if (unfinishedOperationsCount_ <= 0) {
        // One pretended operation sends the empty case through the ordinary finishing path, lock
        // check included.
        unfinishedOperationsCount_ = 1;
        OperationExecutedCallback(cycle);
    } else {
        onProcessStart_.Raise(BindCallback(&ObservableProcess::OperationExecutedCallback, cycle));
    }
    onProcessStarted_.Raise();
}

void ObservableProcess::OperationExecutedCallback(int processingCycleIndex) {
    if (processingCycleIndex != processingCycleIndex_)
        return;
    // Only the step from 1 to 0 finishes. Under a lock the count still reaches 0 while the state
    // stays executing, the combination LockProcess looks for.
    const int before = unfinishedOperationsCount_--;
    if (before != 1 || processIsLocked_)
        return;
    if (DetractProcess)
        InvokeNotInvokedSubProcesses();
    // Inactive before the listeners run, so one of them may start the process again at once.
    processState_ = ProcessState::IsInactive;
    DetractProcess = false;
    onProcessExecuted_.Raise();
}

void ObservableProcess::UndoProcess() {
    if (!IsExecuting()) {
        engine::Logger::Error("Can't undo " + LogName() + " as it is not executing");
        return;
    }
    if (undoStatement_ && !undoStatement_()) {
        engine::Logger::Error("Can't undo " + LogName() + " as its undoStatement is false");
        return;
    }
    processState_ = ProcessState::IsUndoing;
    unfinishedOperationsCount_ = static_cast<int>(onProcessUndoStart_.SubscriberCount());
    // If the start was cycle 4, this is 5, and a late start callback carrying 4 returns early.
    const int cycle = ++processingCycleIndex_;
    if (unfinishedOperationsCount_ <= 0) {
        unfinishedOperationsCount_ = 1;
        OperationUndoExecutedCallback(cycle);
    } else {
        onProcessUndoStart_.Raise(BindCallback(&ObservableProcess::OperationUndoExecutedCallback, cycle));
    }
    onProcessUndoStarted_.Raise();
}

void ObservableProcess::OperationUndoExecutedCallback(int processingCycleIndex) {
    if (processingCycleIndex != processingCycleIndex_)
        return;
    if (unfinishedOperationsCount_-- != 1)
        return;
    processState_ = ProcessState::IsInactive;
    DetractProcess = false;
    onProcessUndoExecuted_.Raise();
}

void ObservableProcess::BreakProcess() {
    if (!IsActive()) {
        engine::Logger::Error("Can't break " + LogName() + " as it is not executing or undoing");
        return;
    }
    ResetSubEventsStates();
    unfinishedOperationsCount_ = 0;
    processIsLocked_ = false;
    ++processingCycleIndex_;
    // Listeners run while the process still counts as active, so a StartProcess call from one of
    // them is refused.
    onProcessBreak_.Raise();
    processState_ = ProcessState::IsInactive;
}

void ObservableProcess::LockProcess(bool value) {
    if (value == processIsLocked_)
        return;
    if (value) {
        processIsLocked_ = true;
        return;
    }
    processIsLocked_ = false;
    if (processState_ == ProcessState::IsExecuting && unfinishedOperationsCount_ == 0) {
        // Put back to 1 so that the finishing method sees its step to 0 again.
        unfinishedOperationsCount_ = 1;
        OperationExecutedCallback(processingCycleIndex_);
    }
}
