/*
 * Pins the reported version to 6.1 build 7601, so any other answer fails the test.
 */
#include "host/ui/os_version.h"

#include <gtest/gtest.h>

namespace host::test {
namespace {

TEST(OsVersionTest, TheAnswerIsFixed)
{
    const OsVersion version = QueryOsVersion();
    EXPECT_EQ(version.major, 6);
    EXPECT_EQ(version.minor, 1);
    EXPECT_EQ(version.build, 7601);
}

}  // namespace
}  // namespace host::test
