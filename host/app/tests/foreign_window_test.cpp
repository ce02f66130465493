// The window a script stands up for a program outside the host: found by its class, answering
// copy-data messages with its number and writing each payload to the transcript.
#include "host/app/foreign_window.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr wchar_t kClass[] = L"KXAManager32Class";

host::LResult SendBytes(host::WindowHandle window, const std::uint8_t* bytes, std::uint32_t size)
{
    host::CopyDataRecord record{7, size, bytes};
    return host::Send(window, host::msg::kCopyData, 0, reinterpret_cast<host::LParam>(&record));
}

TEST(ForeignWindow, AnswersItsNumberAndWritesEachPayloadAsHex)
{
    host::Transcript::Get().Clear();
    const host::WindowHandle window = host::OpenForeignWindow(kClass, 0);
    ASSERT_FALSE(window.IsNull());
    EXPECT_EQ(host::FindTopWindow(kClass, L""), window);
    const std::uint8_t bytes[] = {2, 0, 0xff};
    EXPECT_EQ(SendBytes(window, bytes, 3), 0);
    EXPECT_EQ(host::OpenForeignWindow(kClass, 1), window) << "one window of a class";
    EXPECT_EQ(SendBytes(window, bytes, 1), 1);
    const auto& lines = host::Transcript::Get().Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              L"@foreign-window \"KXAManager32Class\": data 7, 3 bytes: 02 00 ff");
    EXPECT_EQ(lines.back(), L"@foreign-window \"KXAManager32Class\": data 7, 1 bytes: 02");
    (void)window.Destroy();
}

TEST(ForeignWindow, AClassOfAnotherKindIsNotTaken)
{
    EXPECT_TRUE(host::OpenForeignWindow(L"Button", 1).IsNull());
}

}  // namespace
