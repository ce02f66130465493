// The palette layout chosen by NOTE_MODIFY_ADJUSTANGLE.
#include "AddIn/KxAinNoteModify/app/palette_layout.h"

#include <gtest/gtest.h>

namespace kxnotemodify {
namespace {

TEST(PaletteLayout, OnInAnyCaseGivesLayoutAAnythingElseB)
{
    struct Case {
        const wchar_t* option;
        PaletteLayout layout;
    };
    // The option is compared as a whole, ignoring case only: "ONE" has one letter too many and "
    // ON" a leading space, so both give layout B, as an empty option does.
    const Case cases[] = {
        {L"ON", PaletteLayout::A},  {L"on", PaletteLayout::A}, {L"oN", PaletteLayout::A},
        {L"ONE", PaletteLayout::B}, {L"", PaletteLayout::B},   {L"OFF", PaletteLayout::B},
        {L" ON", PaletteLayout::B},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaletteLayoutFor(c.option), c.layout) << c.option;
}

}  // namespace
}  // namespace kxnotemodify
