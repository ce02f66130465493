// A user-interface thread of its own beside the main thread: it makes its windows, runs its own
// pump and timers (pump.h) and deletes its thread object when it ends. The starter keeps a handle
// of its own to wait on, since the object may be gone as soon as the thread has started.
#pragma once

#include <memory>

#include "host/export.h"

namespace host {

// What the starter keeps of a started thread: waiting on it is safe whenever the thread ends,
// before or after the wait begins. Copies share the one thread.
class HOST_API UiThreadHandle {
public:
    UiThreadHandle();
    ~UiThreadHandle();
    UiThreadHandle(const UiThreadHandle&);
    UiThreadHandle& operator=(const UiThreadHandle&);

    // Blocks without a time limit until the thread has ended and its object is deleted; returns
    // its exit code. At once for a handle of no thread (-1).
    int Wait() const;
    // Whether it has ended (without waiting).
    bool HasEnded() const;

    struct State;

private:
    friend class UiThread;
    std::shared_ptr<State> m_state;
};

// Derive, override OnStart (make the windows) and start with UiThread::Start. The thread runs
// OnStart; when it answers true it runs RunThreadLoop until a quit is posted on it (the exit code
// is the quit's), else it ends at once with code 0. Then OnEnd runs and the object is deleted on
// that thread.
class HOST_API UiThread {
public:
    virtual ~UiThread();

    // Hands the object to a new thread and starts it; the caller must not touch the object
    // afterwards. A null object gives a handle of no thread.
    static UiThreadHandle Start(std::unique_ptr<UiThread> thread);

protected:
    UiThread() = default;
    // On the new thread, before its loop: false ends the thread at once.
    virtual bool OnStart() = 0;
    // On the new thread, after its loop, with the exit code; returns the code to keep.
    virtual int OnEnd(int exitCode);
};

}  // namespace host
