#include "AddIn/kx3dview/xmlparts/reader_thread.h"

#include <pthread.h>

namespace kx3d {

namespace {

void* RunReaderWork(void* work)
{
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

}  // namespace

bool RunOnReaderThread(const std::function<void()>& work, std::size_t stackBytes)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                         pthread_create(&thread, &attributes, RunReaderWork,
                                        const_cast<std::function<void()>*>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (started)
        pthread_join(thread, nullptr);
    return started;
}

}  // namespace kx3d
