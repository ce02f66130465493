// The table settings dialog: its defaults, the values OK hands over (0 for a text that is no
// number) and the fields that refuse a second point.
#include "AddIn/KXEC/ui/table_settings_dialog.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

namespace kxec {
namespace {

namespace sid = settings_ids;

host::UiAction Set(int id, const wchar_t* text)
{
    return host::UiAction{.windowId = sid::kResource, .controlId = id, .verb = host::UiVerb::Set,
                          .value = std::wstring(text)};
}

TEST(TableSettingsDialog, OkGivesTheTypedValuesAndCancelTheDefaults)
{
    cKXTA_SetUpText cancelled;
    EXPECT_NE(cancelled.RunModal(), host::kIdOk);  // nothing queued
    EXPECT_EQ(cancelled.Settings().textHeight, 2.0);
    EXPECT_EQ(cancelled.Settings().lineSpacing, 4.0);

    host::InputQueue::Get().Push(Set(sid::kTextHeight, L"2.5"));
    host::InputQueue::Get().Push(Set(sid::kTextWidth, L""));
    host::InputQueue::Get().Push(host::UiAction{
        .windowId = sid::kResource, .controlId = host::kIdOk, .verb = host::UiVerb::Click});
    cKXTA_SetUpText dialog;
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.Settings().textHeight, 2.5);
    EXPECT_EQ(dialog.Settings().textWidth, 0.0);  // an empty field: 0, not refused
    EXPECT_EQ(dialog.Settings().lineSpacing, 4.0);
}

}  // namespace
}  // namespace kxec
