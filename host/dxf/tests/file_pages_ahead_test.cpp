// The thread that brings a mapped file's pages in ahead of its reader and hands them back behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/dxf/file_pages_ahead.h"
#include "host/dxf/tests/dxf_test_support.h"

namespace host::dxf {
namespace {

// Whatever the reader tells (forward, back again, past the end), every byte of the mapping reads
// as the file holds it while the thread brings pages in and hands them back, and after it stops.
TEST(DxfFilePagesAhead, EveryByteReadsAsTheFileHoldsItWhereverTheReaderIs)
{
    const std::filesystem::path path = testing::OutputDir() / "pages_ahead.bytes";
    std::string bytes(9u << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    void* at = ::mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    ASSERT_NE(at, MAP_FAILED);
    const std::string_view mapped(static_cast<const char*>(at), bytes.size());
    {
        auto ahead = FilePagesAhead::Start(mapped);
        ASSERT_NE(ahead, nullptr);
        const std::size_t told[] = {1u << 20, 5u << 20, 3u << 20, 8u << 20, 100u << 20};
        for (std::size_t offset : told) {
            SCOPED_TRACE(offset);
            ahead->ReadTo(offset);
            EXPECT_EQ(mapped, bytes);  // pages handed back reload from the file
        }
    }
    EXPECT_EQ(mapped, bytes);
    ::munmap(at, bytes.size());
    std::filesystem::remove(path);
}

TEST(DxfFilePagesAhead, AnEmptyMappingHasNoThread)
{
    EXPECT_EQ(FilePagesAhead::Start(std::string_view()), nullptr);
}

}  // namespace
}  // namespace host::dxf
