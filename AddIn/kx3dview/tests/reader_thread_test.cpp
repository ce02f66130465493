// The reader thread of part definitions: each read runs off the caller's thread on a stack of the
// size asked for, one read after another on the thread kept for them, and a stopped thread is
// started again by the next read.
#include "AddIn/kx3dview/xmlparts/reader_thread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <vector>

namespace kx3d {
namespace {

struct ReadPlace {
    pid_t thread = 0;  // the kernel's id: a pthread_t is reused by the next thread at once
    std::size_t stackBytes = 0;
};

// Where a read ran: its thread and that thread's stack size.
ReadPlace ReadOn(std::size_t stackBytes)
{
    ReadPlace place;
    const bool ran = RunOnReaderThread(
        [&] {
            place.thread = gettid();
            pthread_attr_t attributes;
            if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
                (void)pthread_attr_getstacksize(&attributes, &place.stackBytes);
                pthread_attr_destroy(&attributes);
            }
        },
        stackBytes);
    EXPECT_TRUE(ran);
    return place;
}

class ReaderThreadTest : public ::testing::Test {
protected:
    void TearDown() override { StopReaderThread(); }
};

TEST_F(ReaderThreadTest, ReadsRunOneAfterAnotherOnTheKeptThreadWithTheStackAsked)
{
    std::vector<ReadPlace> places;
    for (int i = 0; i < 3; ++i)
        places.push_back(ReadOn(kPartReaderStackBytes));
    for (const ReadPlace& place : places) {
        EXPECT_NE(place.thread, gettid());
        EXPECT_EQ(place.thread, places.front().thread);
        EXPECT_GE(place.stackBytes, kPartReaderStackBytes);
    }
    // Another stack size takes a thread of its own.
    const ReadPlace larger = ReadOn(4 * kPartReaderStackBytes);
    EXPECT_GE(larger.stackBytes, 4 * kPartReaderStackBytes);
}

TEST_F(ReaderThreadTest, AStoppedThreadIsStartedAgainByTheNextRead)
{
    (void)ReadOn(kPartReaderStackBytes);
    StopReaderThread();
    StopReaderThread();  // nothing runs: nothing to stop
    int runs = 0;
    EXPECT_TRUE(RunOnReaderThread([&] { ++runs; }));
    EXPECT_TRUE(RunOnReaderThread([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace kx3d
