// Folders, files, the host root and the log for the file tests of host/base. Each test writes
// only into its own folder under the build's test output.
#pragma once

#include "host/base/paths.h"
#include "host/base/result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace host::test {

// An empty folder named after the running test.
inline std::filesystem::path FreshFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                        (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::filesystem::path DataFile(std::string_view name)
{
    return std::filesystem::path(KX_TEST_DATA_DIR) / name;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// UTF-8 text (a u8 literal) as the bytes it is.
inline std::string Bytes(std::u8string_view text)
{
    return std::string(text.begin(), text.end());
}

// Bytes listed one by one, for byte-order marks and UTF-16 text.
inline std::string Raw(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Names in a folder, for checking that no temporary file was left behind.
inline std::vector<std::string> EntriesOf(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Points the host root at a folder for one test; the previous root comes back afterwards.
class ScopedHostRoot {
public:
    explicit ScopedHostRoot(const std::filesystem::path& root) : m_previous(HostRoot())
    {
        SetHostRoot(root);
    }
    ~ScopedHostRoot() { SetHostRoot(m_previous); }
    ScopedHostRoot(const ScopedHostRoot&) = delete;
    ScopedHostRoot& operator=(const ScopedHostRoot&) = delete;

private:
    std::filesystem::path m_previous;
};

// Collects the host's log lines while it lives.
class CapturedLog {
public:
    CapturedLog()
    {
        Lines().clear();
        SetLogSink(&Capture);
    }
    ~CapturedLog() { SetLogSink(nullptr); }
    const std::vector<std::wstring>& lines() const { return Lines(); }

private:
    static std::vector<std::wstring>& Lines()
    {
        static std::vector<std::wstring> lines;
        return lines;
    }
    static void Capture(const std::wstring& line) { Lines().push_back(line); }
};

// Makes every file write past maxBytes fail (EFBIG) while it lives, even for root, so tests can
// break a write half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = maxBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

}  // namespace host::test
