#pragma once
// One named process made of asynchronous operations that other components contribute. The owner starts
// it; every registered operation is called with a completion callback, and when the last one has called
// back the process has executed and its listeners are told. The owner may also undo it (through separate
// undo operations), break it off, or lock it so that it cannot finish until unlocked.
//
// Cycles: each start, undo and break opens a new cycle; a completion callback of an older cycle does
// nothing, so a late operation never finishes a process that has moved on. The process counts calls, not
// operations: a callback called twice counts as two finished operations.
//
// Owner's side
//   ObservableProcess(name, startStatement, undoStatement)   either condition may be empty (always holds)
//   StartProcess()       refused (error line) while executing or undoing, or when the start condition is
//                        false. Otherwise: executing, ResetSubEventsStates, a new cycle; every operation is
//                        called with this cycle's callback (with none, the process finishes at once unless
//                        locked); then OnProcessStarted, so after OnProcessExecuted when it finished inside
//   UndoProcess()        refused unless executing, or when the undo condition is false. Otherwise: undoing,
//                        a new cycle (the start's callbacks now do nothing), the undo operations are called
//                        (with none it finishes at once); then OnProcessUndoStarted. The lock does not hold
//                        an undo back
//   BreakProcess()       refused unless executing or undoing. Otherwise: ResetSubEventsStates, nothing
//                        outstanding, unlocked, a new cycle; OnProcessBreak while the state still reads
//                        executing or undoing; then inactive
//   LockProcess(value)   locking holds a finish back; unlocking while executing with every operation
//                        called back finishes the process now
//   DetractProcess       when set as the process finishes executing, InvokeNotInvokedSubProcesses runs
//                        first; cleared whenever the process finishes (executed or undone)
//   OperationExecutedCallback(cycle) / OperationUndoExecutedCallback(cycle)   what the callbacks call
//
// Contributors' side (also all of EventsMirror(), the read-only facade handed to other components)
//   Name, IsLocked, IsActive (executing or undoing), IsExecuting, IsUndoing, State
//   RegisterOperation(op) -> token / UnregisterOperation(token)        operations of a start
//   RegisterUndoOperation(op) -> token / UnregisterUndoOperation(token) operations of an undo
//   OnProcessStarted, OnProcessExecuted, OnProcessUndoStarted, OnProcessUndoExecuted, OnProcessBreak
//                        events without arguments: Subscribe(handler) -> token, Unsubscribe(token)
//
// An operation is called with the cycle's callback and must call it once its work is done, at once or in
// a later frame. Operations run in registration order, listeners in subscription order, synchronously.
// A callback kept after the process is destroyed does nothing. Errors go to the engine's error log, with
// the name joined to "Process" ("Change To TrialProcess"). Main thread only; no timing of its own.
//
// Example:
//   ObservableProcess fade("Fade", {}, {});
//   fade.RegisterOperation([this](std::function<void()> done) { done_ = std::move(done); PlayFade(); });
//   fade.OnProcessExecuted().Subscribe([] { ShowNextScreen(); });
//   fade.StartProcess();   // ... later, when the fade ends: done_();

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/skins/ProcessState.h"

class ObservableProcessEventsMirror;

class ObservableProcess {
public:
    using ObservableProcessEventsMirror = ::ObservableProcessEventsMirror;
    using Condition = std::function<bool()>;
    using CompletionCallback = std::function<void()>;
    using Operation = std::function<void(CompletionCallback)>;

    // An event of the process that others may listen to but only the process raises.
    class ProcessEvent {
    public:
        engine::EventToken Subscribe(std::function<void()> handler) {
            return event_.Subscribe(std::move(handler));
        }
        // False (nothing happens) for a token that is not subscribed.
        bool Unsubscribe(engine::EventToken token) { return event_.Unsubscribe(token); }
        std::size_t SubscriberCount() const { return event_.SubscriberCount(); }

    private:
        friend class ObservableProcess;
        void Raise() { event_.Raise(); }
        engine::Event<> event_;
    };

    ObservableProcess(std::string name, Condition startStatement, Condition undoStatement);
    virtual ~ObservableProcess();
    ObservableProcess(const ObservableProcess&) = delete;
    ObservableProcess& operator=(const ObservableProcess&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLocked() const { return processIsLocked_; }
    bool IsActive() const { return IsExecuting() || IsUndoing(); }
    bool IsExecuting() const { return processState_ == ProcessState::IsExecuting; }
    bool IsUndoing() const { return processState_ == ProcessState::IsUndoing; }
    ProcessState State() const { return processState_; }
    // Operations of the current cycle that have not called back yet.
    int UnfinishedOperationsCount() const { return unfinishedOperationsCount_; }
    int ProcessingCycleIndex() const { return processingCycleIndex_; }

    // The same object on every call, made on the first.
    ObservableProcessEventsMirror& EventsMirror();

    engine::EventToken RegisterOperation(Operation operation);
    bool UnregisterOperation(engine::EventToken token);
    engine::EventToken RegisterUndoOperation(Operation operation);
    bool UnregisterUndoOperation(engine::EventToken token);

    ProcessEvent& OnProcessStarted() { return onProcessStarted_; }
    ProcessEvent& OnProcessExecuted() { return onProcessExecuted_; }
    ProcessEvent& OnProcessUndoStarted() { return onProcessUndoStarted_; }
    ProcessEvent& OnProcessUndoExecuted() { return onProcessUndoExecuted_; }
    ProcessEvent& OnProcessBreak() { return onProcessBreak_; }

    void StartProcess();
    void OperationExecutedCallback(int processingCycleIndex);
    void UndoProcess();
    void OperationUndoExecutedCallback(int processingCycleIndex);
    void BreakProcess();
    void LockProcess(bool value);

    bool DetractProcess = false;

protected:
    // Hooks for derived processes; empty here.
    virtual void InvokeNotInvokedSubProcesses() {}
    virtual void ResetSubEventsStates() {}

private:
    // A callback bound to one cycle; it holds the process weakly.
    CompletionCallback BindCallback(void (ObservableProcess::*finished)(int), int cycle);
    std::string LogName() const { return name_ + "Process"; }

    std::string name_;
    int processingCycleIndex_ = 0;
    std::unique_ptr<ObservableProcessEventsMirror> eventsMirror_;
    engine::Event<CompletionCallback> onProcessStart_;
    ProcessEvent onProcessStarted_;
    ProcessEvent onProcessExecuted_;
    engine::Event<CompletionCallback> onProcessUndoStart_;
    ProcessEvent onProcessUndoStarted_;
    ProcessEvent onProcessUndoExecuted_;
    ProcessEvent onProcessBreak_;
    Condition startStatement_;
    Condition undoStatement_;
    bool processIsLocked_ = false;
    ProcessState processState_ = ProcessState::IsInactive;
    int unfinishedOperationsCount_ = 0;
    // Callbacks reach the process through this; it is emptied when the process goes.
    std::shared_ptr<ObservableProcess*> self_;
};
