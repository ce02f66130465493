// UI threads of their own: the thread body and the handle that outlives the thread object.
#include "host/ui/ui_thread.h"

#include "host/ui/pump.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace host {

struct UiThreadHandle::State {
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    bool done = false;
    int exitCode = -1;
};

UiThreadHandle::UiThreadHandle() = default;
UiThreadHandle::~UiThreadHandle() = default;
UiThreadHandle::UiThreadHandle(const UiThreadHandle&) = default;
UiThreadHandle& UiThreadHandle::operator=(const UiThreadHandle&) = default;

int UiThreadHandle::Wait() const
{
    if (!m_state)
        return -1;
    std::unique_lock lock(m_state->mutex);
    m_state->ended.wait(lock, [this] { return m_state->done; });
    return m_state->exitCode;
}

bool UiThreadHandle::HasEnded() const
{
    if (!m_state)
        return true;
    std::lock_guard lock(m_state->mutex);
    return m_state->done;
}

UiThread::~UiThread() = default;

int UiThread::OnEnd(int exitCode)
{
    return exitCode;
}

UiThreadHandle UiThread::Start(std::unique_ptr<UiThread> thread)
{
    UiThreadHandle handle;
    if (!thread)
        return handle;
    handle.m_state = std::make_shared<UiThreadHandle::State>();
    std::thread([object = thread.release(), state = handle.m_state] {
        std::unique_ptr<UiThread> owned(object);
        int code = owned->OnStart() ? RunThreadLoop() : 0;
        code = owned->OnEnd(code);
        owned.reset();  // the object goes before the starter hears of the end
        std::lock_guard lock(state->mutex);
        state->done = true;
        state->exitCode = code;
        state->ended.notify_all();
    }).detach();
    return handle;
}

}  // namespace host
