#include "host/base/system_error_text.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

namespace host::test {
namespace {

TEST(SystemErrorText, NamesEachErrorTheFileCallsReport)
{
    struct Case {
        int error;
        const wchar_t* text;
    };
    const Case cases[] = {
        {syserr::kFileNotFound, L"The system cannot find the file specified."},
        {syserr::kPathNotFound, L"The system cannot find the path specified."},
        {syserr::kAccessDenied, L"Access is denied."},
        {12345, L"Unknown error 12345."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(SystemErrorText(c.error), c.text);
    }
}

}  // namespace
}  // namespace host::test
