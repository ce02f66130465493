// The pending even-connection jobs: one list with one owner, appended at its end, freed whole.
#include "tarvo/duct/connect/even_connect_jobs.h"

#include "tarvo/app/process_state.h"

#include <gtest/gtest.h>

namespace {

TEST(EvenConnectJobs, AJobStartsAListOfItsOwn)
{
    EvenConnectData job;
    EXPECT_EQ(job.head, &job);
    EXPECT_EQ(job.next, nullptr);
    EXPECT_TRUE(job.equipment.IsNull());
    EXPECT_TRUE(job.inverseTransform.IsEqualTo(host::Matrix3d::Identity()));
    EXPECT_TRUE(job.pieces.empty());
}

TEST(EvenConnectJobs, AppendsAtTheEndWithTheFirstAsHead)
{
    tarvo::ResetProcessState();
    auto* first = new EvenConnectData();
    auto* second = new EvenConnectData();
    auto* third = new EvenConnectData();
    first->pitch = 1;
    second->pitch = 2;
    third->pitch = 3;
    tarvo::wiring::AppendEvenConnectJob(first);
    tarvo::wiring::AppendEvenConnectJob(second);
    tarvo::wiring::AppendEvenConnectJob(third);
    ASSERT_EQ(tarvo::wiring::EvenConnectJobs(), first);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(second->next, third);
    EXPECT_EQ(third->next, nullptr);
    for (const EvenConnectData* job : {first, second, third})
        EXPECT_EQ(job->head, first);
    // The process reset frees the list (the sanitizer reports what it would leak) and clears
    // the run's flags.
    tarvo::wiring::EvenConnectRun().continuationSnapSet = true;
    tarvo::ResetProcessState();
    EXPECT_EQ(tarvo::wiring::EvenConnectJobs(), nullptr);
    EXPECT_FALSE(tarvo::wiring::EvenConnectRun().continuationSnapSet);
    tarvo::wiring::ClearEvenConnectJobs();  // an empty list clears too
    EXPECT_EQ(tarvo::wiring::EvenConnectJobs(), nullptr);
}

TEST(EvenConnectJobs, FreeJobsWalksTheWholeList)
{
    auto* head = new EvenConnectData();
    head->next = new EvenConnectData();
    head->next->next = new EvenConnectData();
    EvenConn_FreeJobs(head);  // three records freed; the leak check fails the run otherwise
    EvenConn_FreeJobs(nullptr);
    SUCCEED();
}

}  // namespace
