/*
 * Draws GUIDs from host::NewGuid and checks that 1000 of them are non-null and distinct, and that
 * one carries the marks of a random GUID.
 */
#include "host/base/guid.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

TEST(NewGuid, IsNeverNullAndNeverRepeats)
{
    std::set<std::tuple<std::uint32_t, std::uint16_t, std::uint16_t, std::array<std::uint8_t, 8>>> seen;
    for (int i = 0; i < 1000; ++i) {
        const host::Guid guid = host::NewGuid();
        EXPECT_FALSE(guid.IsNull());
        EXPECT_TRUE(seen.emplace(guid.data1, guid.data2, guid.data3, guid.data4).second);
    }
}

TEST(NewGuid, IsARandomVersionFourGuid)
{
    const host::Guid guid = host::NewGuid();
    EXPECT_EQ(guid.data3 >> 12, 4) << "version 4";
    // The mask keeps the top two bits, which must be 10.
    EXPECT_EQ(guid.data4[0] & 0xC0, 0x80) << "the RFC 4122 variant";
}
