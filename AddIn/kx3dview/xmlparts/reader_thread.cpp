#include "AddIn/kx3dview/xmlparts/reader_thread.h"

#include <condition_variable>
#include <mutex>
#include <pthread.h>

namespace kx3d {

namespace {

// The reader thread kept between reads: a rebuild reads a definition for every part it draws,
// and starting a thread for each read cost more than many of the reads. StopReaderThread ends the
// thread, and so does the end of the module or the process, before the lock it waits on goes.
// Called from the main thread only; the lock is between it and the worker.
struct ReaderWorker {
    ReaderWorker() = default;
    ReaderWorker(const ReaderWorker&) = delete;
    ReaderWorker& operator=(const ReaderWorker&) = delete;
    ~ReaderWorker() { Stop(); }
    void Stop();

    std::mutex lock;
    std::condition_variable changed;
    pthread_t thread{};
    bool running = false;
    std::size_t stackBytes = 0;
    const std::function<void()>* work = nullptr;  // the read asked for, until it is done
    bool stopping = false;
};

ReaderWorker& Worker()
{
    static ReaderWorker worker;
    return worker;
}

void* RunReaderWork(void* state)
{
    ReaderWorker& worker = *static_cast<ReaderWorker*>(state);
    std::unique_lock held(worker.lock);
    for (;;) {
        worker.changed.wait(held, [&] { return worker.work != nullptr || worker.stopping; });
        if (worker.work == nullptr)
            return nullptr;  // stopping, nothing asked
        const std::function<void()>* work = worker.work;
        held.unlock();
        (*work)();
        held.lock();
        worker.work = nullptr;
        worker.changed.notify_all();
    }
}

bool StartWorker(ReaderWorker& worker, std::size_t stackBytes)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    worker.stopping = false;
    const bool started = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                         pthread_create(&worker.thread, &attributes, RunReaderWork, &worker) == 0;
    pthread_attr_destroy(&attributes);
    worker.running = started;
    worker.stackBytes = started ? stackBytes : 0;
    return started;
}

}  // namespace

bool RunOnReaderThread(const std::function<void()>& work, std::size_t stackBytes)
{
    ReaderWorker& worker = Worker();
    if (worker.running && worker.stackBytes != stackBytes)
        StopReaderThread();
    if (!worker.running && !StartWorker(worker, stackBytes))
        return false;
    std::unique_lock held(worker.lock);
    worker.work = &work;
    worker.changed.notify_all();
    worker.changed.wait(held, [&] { return worker.work == nullptr; });
    return true;
}

void ReaderWorker::Stop()
{
    if (!running)
        return;
    {
        const std::lock_guard held(lock);
        stopping = true;
    }
    changed.notify_all();
    pthread_join(thread, nullptr);
    running = false;
    stackBytes = 0;
}

void StopReaderThread()
{
    Worker().Stop();
}

}  // namespace kx3d
