#include <stdexcept>

#include "host/base/result.h"

namespace {

std::vector<std::wstring> g_captured;
void CaptureResultLog(const std::wstring& line) { g_captured.push_back(line); }

struct ResultLog {
    ResultLog() { g_captured.clear(); host::SetLogSink(&CaptureResultLog); }
    ~ResultLog() { host::SetLogSink(nullptr); }
};

}  // namespace

TEST(Status, NormalAndOkAreTheOnlySuccesses)
{
    EXPECT_TRUE(host::Succeeded(host::Status::Ok));
    EXPECT_TRUE(host::Succeeded(host::Status::Normal));
    EXPECT_FALSE(host::Succeeded(host::Status::Cancel));
    EXPECT_FALSE(host::Succeeded(host::Status::WasErased));
    EXPECT_EQ(static_cast<int>(host::Status::Cancel), -5002);
    EXPECT_EQ(static_cast<int>(host::Status::OnLockedLayer), 87);
}

TEST(Result, HoldsAValueOrAnError)
{
    host::Result<int> good = 7;
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 7);
    EXPECT_EQ(good.status(), host::Status::Ok);

    host::Result<int> bad(host::Status::FileNotFound, L"a.ini: not found");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.status(), host::Status::FileNotFound);
    EXPECT_EQ(bad.error().message, L"a.ini: not found");
    EXPECT_EQ(bad.ValueOr(3), 3);
}

TEST(Guarded, TurnsAnExceptionIntoTheFailureCodeAndLogsIt)
{
    ResultLog log;
    const int code = host::Guarded(-1, []() -> int { throw std::runtime_error("boom"); });
    EXPECT_EQ(code, -1);
    ASSERT_EQ(g_captured.size(), 1u);
    EXPECT_NE(g_captured[0].find(L"boom"), std::wstring::npos);

    EXPECT_EQ(host::Guarded(-1, [] { return 4; }), 4);
    EXPECT_EQ(g_captured.size(), 1u);
}

TEST(ReportFailure, LogsOnceAndReturnsTheCode)
{
    ResultLog log;
    EXPECT_EQ(host::ReportFailure({host::Status::ReadFailed, L"x.dxf:12: group 10: not a number"}, -2), -2);
    ASSERT_EQ(g_captured.size(), 1u);
    EXPECT_EQ(g_captured[0], L"ReadFailed: x.dxf:12: group 10: not a number");
}
