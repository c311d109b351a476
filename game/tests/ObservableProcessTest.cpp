// The observable process: the order of its events on every path, the cycles that make late callbacks
// harmless, the lock, the guards with their error lines, the facade and the hooks of derived processes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Logger.h"
#include "game/skins/ObservableProcess.h"
#include "game/skins/ObservableProcessEventsMirror.h"

namespace {

using Callback = ObservableProcess::CompletionCallback;

// Drives the process by hand, without frames or threads: a test starts, undoes, breaks or locks it
// and calls the stored completion callbacks in the order its case needs. The subscribers append
// event names to `events`, operations put their callbacks into `pending`, and `log` keeps the
// error lines, so whole sequences can be compared. `pending` grows across cycles until a test
// clears it, so an index means the nth operation call since then, not the nth registered
// operation. A start finishes when its outstanding count is zero and the lock is off; an undo
// ignores the lock.
class ObservableProcessTest : public ::testing::Test {
protected:
    // Subscribing in the constructor's body matters: by then `events`, declared after `process`,
    // exists for the handlers to write to.
    ObservableProcessTest() { Listen(process); }

    // Records every event of `p` by name into `events`.
    void Listen(ObservableProcess& p) {
        p.OnProcessStarted().Subscribe([this] { events.push_back("started"); });
        p.OnProcessExecuted().Subscribe([this] { events.push_back("executed"); });
        p.OnProcessUndoStarted().Subscribe([this] { events.push_back("undoStarted"); });
        p.OnProcessUndoExecuted().Subscribe([this] { events.push_back("undoExecuted"); });
        p.OnProcessBreak().Subscribe([this] { events.push_back("break"); });
    }
    // An operation that keeps its callback for the test to call later.
    engine::EventToken AddPending(ObservableProcess& p, bool undo = false) {
        // Storing the callback without calling it leaves the operation outstanding, so the process
        // stays active until the test calls the entry.
        auto op = [this](Callback done) { pending.push_back(std::move(done)); };
        return undo ? p.RegisterUndoOperation(op) : p.RegisterOperation(op);
    }
    std::vector<std::string> Errors() const { return log.Messages(engine::LogType::Error); }

    // Declared first, so it is capturing before `process` is built and until after it is
    // destroyed.
    engine::ScopedLogCapture log;
    // The two empty arguments are the start and undo statements; left empty, they refuse nothing.
    ObservableProcess process{"Change To Trial", {}, {}};
    std::vector<std::string> events;
    std::vector<Callback> pending;
};

TEST_F(ObservableProcessTest, WithoutOperationsAStartFinishesWithinItself) {
    process.StartProcess();
    // The finish happens inside StartProcess, before it raises the started event. A handler of
    // "started" can therefore find the process already inactive.
    EXPECT_EQ(events, (std::vector<std::string>{"executed", "started"}));
    EXPECT_EQ(process.State(), ProcessState::IsInactive);
    EXPECT_FALSE(process.IsActive());
    EXPECT_TRUE(Errors().empty());

    // A synchronous operation finishes it the same way.
    events.clear();
    process.RegisterOperation([](Callback done) { done(); });
    process.StartProcess();
    EXPECT_EQ(events, (std::vector<std::string>{"executed", "started"}));
}

TEST_F(ObservableProcessTest, ExecutesWhenTheLastOperationCallsBack) {
    std::vector<int> order;
    process.RegisterOperation([&](Callback done) {
        order.push_back(1);
        pending.push_back(std::move(done));
    });
    process.RegisterOperation([&](Callback done) {
        order.push_back(2);
        pending.push_back(std::move(done));
    });
    process.StartProcess();
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "registration order";
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(process.IsExecuting());
    EXPECT_EQ(process.UnfinishedOperationsCount(), 2);
    // Called in reverse order on purpose: the count goes from 2 to 1 to 0, and it does not matter
    // which operation comes last.
    pending[1]();
    EXPECT_TRUE(process.IsExecuting());
    pending[0]();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "executed"}));
    EXPECT_FALSE(process.IsActive());

    // The ended cycle's callbacks do nothing, even during the next cycle.
    process.StartProcess();
    // `pending` now holds four callbacks, 0 and 1 from the ended cycle and 2 and 3 from the
    // running one. If the old ones counted, the new cycle would finish here with its own
    // operations still running.
    pending[0]();
    pending[1]();
    EXPECT_TRUE(process.IsExecuting());
    EXPECT_EQ(process.UnfinishedOperationsCount(), 2);
}

TEST_F(ObservableProcessTest, ItCountsCallsNotOperations) {
    AddPending(process);
    AddPending(process);
    process.StartProcess();
    pending[0]();
    // The same callback again takes the count from 1 to 0, so the process finishes although the
    // second operation never reported. An operation must therefore call back exactly once.
    pending[0]();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "executed"}));
}

TEST_F(ObservableProcessTest, AnUnregisteredOperationIsNotCalled) {
    const engine::EventToken first = AddPending(process);
    AddPending(process);
    EXPECT_TRUE(process.UnregisterOperation(first));
    // A token works once; a repeated removal reports false and leaves the other operation
    // registered.
    EXPECT_FALSE(process.UnregisterOperation(first));
    process.StartProcess();
    // One entry means that the removed operation did not run, so pending[0] belongs to the second
    // one.
    ASSERT_EQ(pending.size(), 1u);
    pending[0]();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "executed"}));
}

TEST_F(ObservableProcessTest, TheLockHoldsTheFinishBackUntilUnlocked) {
    // Locked before a start with no operations.
    process.LockProcess(true);
    process.StartProcess();
    // Without the lock this start would finish at once and log "executed" first; the lock leaves
    // it executing with a count of 0.
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(process.IsExecuting());
    EXPECT_EQ(process.UnfinishedOperationsCount(), 0);
    // Nothing is outstanding, so no callback will come to finish the process: the unlock itself
    // has to do it.
    process.LockProcess(false);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "executed"}));
    EXPECT_FALSE(process.IsActive());

    // Locked while two operations run.
    events.clear();
    AddPending(process);
    AddPending(process);
    process.StartProcess();
    process.LockProcess(true);
    // Locks do not add up: the single unlock below is enough after two of these calls.
    process.LockProcess(true);  // no change
    pending[0]();
    pending[1]();
    EXPECT_TRUE(process.IsExecuting());
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    process.LockProcess(false);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "executed"}));

    // Unlocking with operations outstanding only clears the lock.
    events.clear();
    // The two operations from the part above stay registered and run again at the next start;
    // clearing makes their new callbacks entries 0 and 1.
    pending.clear();
    process.LockProcess(true);
    process.StartProcess();
    process.LockProcess(false);
    EXPECT_FALSE(process.IsLocked());
    EXPECT_TRUE(process.IsExecuting());
    pending[0]();
    pending[1]();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "executed"}));
}

TEST_F(ObservableProcessTest, RefusedRequestsLogTheirErrorAndChangeNothing) {
    // The statements capture these flags by reference and are asked at each request, so flipping a
    // flag changes the next answer.
    bool startAllowed = false;
    bool undoAllowed = false;
    ObservableProcess guarded(
        "Fade", [&] { return startAllowed; }, [&] { return undoAllowed; });
    Listen(guarded);
    AddPending(guarded);

    guarded.StartProcess();
    // The undo statement is false here too, yet the logged reason is the state: the state is
    // checked before the statement.
    guarded.UndoProcess();
    guarded.BreakProcess();
    EXPECT_EQ(guarded.State(), ProcessState::IsInactive);
    EXPECT_EQ(guarded.ProcessingCycleIndex(), 0);
    startAllowed = true;
    guarded.StartProcess();
    guarded.StartProcess();
    // Now the process is executing, so the same request gets past the state check and is refused
    // by the undo statement.
    guarded.UndoProcess();
    EXPECT_TRUE(guarded.IsExecuting());
    // Three refused requests left the index at 0 and the one accepted start made it 1; the refused
    // second start and undo did not move it.
    EXPECT_EQ(guarded.ProcessingCycleIndex(), 1);
    EXPECT_EQ(guarded.UnfinishedOperationsCount(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    // One line for each refused request, in call order. The messages join the name and "Process",
    // so "Fade" appears as "FadeProcess".
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Can't Invoke FadeProcess as its startStatement is false",
                            "Can't undo FadeProcess as it is not executing",
                            "Can't break FadeProcess as it is not executing or undoing",
                            "Can't Invoke FadeProcess as its state is IsExecuting",
                            "Can't undo FadeProcess as its undoStatement is false",
                        }));
}

TEST_F(ObservableProcessTest, AnUndoOutdatesTheStartsCallbacks) {
    AddPending(process);
    process.StartProcess();
    process.UndoProcess();
    // As with a start that has nothing to wait for, the finishing event comes before the started
    // one.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "undoExecuted", "undoStarted"}))
        << "no undo operations: it finishes within the undo";
    EXPECT_FALSE(process.IsActive());
    pending[0]();
    EXPECT_EQ(events.size(), 3u) << "the start's late callback does nothing";

    // An undo waits for its own operations, and the lock does not hold it back.
    events.clear();
    pending.clear();
    AddPending(process, true);
    process.StartProcess();  // pending[0]: the start's callback
    process.LockProcess(true);
    process.UndoProcess();  // pending[1]: the undo's
    EXPECT_TRUE(process.IsUndoing());
    // The undo waits for one callback. If the start's late one counted, it would bring that to 0
    // and end the undo before its own operation was done.
    pending[0]();
    EXPECT_TRUE(process.IsUndoing());
    pending[1]();
    // With an operation to wait for, "undoStarted" comes first, and "undoExecuted" arrives
    // although the process is still locked.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "undoStarted", "undoExecuted"}));
    EXPECT_EQ(process.State(), ProcessState::IsInactive);
}

TEST_F(ObservableProcessTest, ABreakEndsEveryOutstandingCallback) {
    AddPending(process);
    AddPending(process, true);
    bool undoingAtBreak = false;
    // Reads the state from inside the event, since after BreakProcess returns it is already
    // inactive.
    process.OnProcessBreak().Subscribe([&] { undoingAtBreak = process.IsUndoing(); });
    process.StartProcess();
    process.UndoProcess();
    process.LockProcess(true);
    process.BreakProcess();
    EXPECT_TRUE(undoingAtBreak) << "raised before the state changes";
    EXPECT_EQ(process.State(), ProcessState::IsInactive);
    EXPECT_FALSE(process.IsLocked());
    EXPECT_EQ(process.UnfinishedOperationsCount(), 0);
    // Holds the callback of the start and that of the undo; neither may add an event or finish
    // anything after the break.
    for (const Callback& done : pending)
        done();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "undoStarted", "break"}));

    // The next start runs normally.
    pending.clear();
    process.StartProcess();
    pending[0]();
    // This also depends on the break having cleared the lock, which would otherwise hold the
    // finish back.
    EXPECT_EQ(events.back(), "executed");
}

TEST_F(ObservableProcessTest, TheMirrorForwardsAndIsMadeOnce) {
    ObservableProcessEventsMirror& mirror = process.EventsMirror();
    // Compares addresses: repeated calls return the same object, so the reference above stays the
    // one in use.
    EXPECT_EQ(&mirror, &process.EventsMirror());
    EXPECT_EQ(mirror.Name(), "Change To Trial");

    int executed = 0;
    const engine::EventToken token = mirror.OnProcessExecuted().Subscribe([&] { ++executed; });
    // Registered through the mirror but run by the process's own start, which puts its callback
    // into `pending`.
    const engine::EventToken op =
        mirror.RegisterOperation([this](Callback done) { pending.push_back(done); });
    process.LockProcess(true);
    process.StartProcess();
    EXPECT_TRUE(mirror.IsActive());
    EXPECT_TRUE(mirror.IsExecuting());
    EXPECT_FALSE(mirror.IsUndoing());
    EXPECT_TRUE(mirror.IsLocked());
    pending.at(0)();
    // The callback above already brought the count to 0, so this unlock finishes the process and
    // raises the event the mirror passes on.
    process.LockProcess(false);
    EXPECT_EQ(executed, 1);

    EXPECT_TRUE(mirror.UnregisterOperation(op));
    EXPECT_TRUE(mirror.OnProcessExecuted().Unsubscribe(token));
    EXPECT_FALSE(mirror.OnProcessExecuted().Unsubscribe(token)) << "removing an absent handler does nothing";
    process.StartProcess();
    // This start finishes at once, as no operation is left. The counter stays at 1 because the
    // handler is gone, and `pending` stays at one entry because the operation is.
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(pending.size(), 1u);
}

TEST_F(ObservableProcessTest, ACallbackKeptPastItsProcessDoesNothing) {
    Callback kept;
    {
        ObservableProcess shortLived("Gone", {}, {});
        // `kept` lives outside the block, so the callback survives while its process is destroyed
        // with the operation still outstanding.
        shortLived.RegisterOperation([&](Callback done) { kept = std::move(done); });
        shortLived.StartProcess();
    }
    // Shows that the operation ran and handed over its callback; without one the next call would
    // prove nothing.
    ASSERT_TRUE(kept);
    // The callback has to notice that its process is gone. There is no result to compare: the test
    // passes if the call returns normally.
    kept();
}

// A derived process sees its hooks: ResetSubEventsStates at a start and a break (not an undo), and
// InvokeNotInvokedSubProcesses when DetractProcess is set as the process finishes.
class HookedProcess : public ObservableProcess {
public:
    HookedProcess() : ObservableProcess("Hooked", {}, {}) {}
    std::vector<std::string> calls;

protected:
    void InvokeNotInvokedSubProcesses() override { calls.push_back("invokeNotInvoked"); }
    void ResetSubEventsStates() override { calls.push_back("reset"); }
};

TEST_F(ObservableProcessTest, DerivedProcessesGetTheirHooks) {
    HookedProcess hooked;
    AddPending(hooked);
    hooked.StartProcess();
    // Set after the start and read at the finish, so the callback below triggers the second hook.
    hooked.DetractProcess = true;
    pending[0]();
    EXPECT_EQ(hooked.calls, (std::vector<std::string>{"reset", "invokeNotInvoked"}));
    EXPECT_FALSE(hooked.DetractProcess) << "cleared as it finishes";

    hooked.calls.clear();
    hooked.StartProcess();
    hooked.DetractProcess = true;
    // There is no undo operation, so the undo completes within this call. It clears the flag
    // without calling either hook.
    hooked.UndoProcess();
    EXPECT_FALSE(hooked.DetractProcess) << "an undone process clears it too";
    hooked.StartProcess();
    hooked.DetractProcess = true;
    hooked.BreakProcess();
    EXPECT_TRUE(hooked.DetractProcess) << "a break leaves it";
    // One reset for the start before the undo, one for the start after it and one for the break.
    // The undo adds none, and "invokeNotInvoked" is absent because neither start finished.
    EXPECT_EQ(hooked.calls, (std::vector<std::string>{"reset", "reset", "reset"}));
}

}  // namespace
