// The repair lists' cutting of a settings value, and the seven lists read from a settings file.
#include "AddIn/1KXBlockRepair/app/repair_lists.h"

#include "host/base/profile.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kxblockrepair::SplitLayerList;
using List = std::vector<std::wstring>;

TEST(SplitLayerList, CutsAtEachSemicolonKeepingLeadingBlanksAndEmptyPieces)
{
    struct Case {
        const wchar_t* value;
        List layers;
    };
    const Case cases[] = {
        {L"HID", {L"HID"}},
        {L"a; b", {L"a", L" b"}},             // the second keeps its leading blank
        {L"a  ;b  ", {L"a", L"b"}},           // trailing blanks go, of pieces and of the whole
        {L"a;;b", {L"a", L"", L"b"}},         // an empty piece stays
        {L"a;", {L"a", L""}},
        {L"", {}},
        {L"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        EXPECT_EQ(SplitLayerList(c.value), c.layers);
    }
}

TEST(ReadRepairLists, GivesTheSevenListsInMatchingOrderAndEmptyOnesForMissingKeys)
{
    const std::filesystem::path file =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "repair_lists" / "KXBLKREP.ini";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    ASSERT_TRUE(host::WriteProfileString(file, L"環境設定", L"HIDELAYER", L"HID;HIDDEN"));
    ASSERT_TRUE(host::WriteProfileString(file, L"環境設定", L"SNAPLAYER", L"SNAP"));
    const auto lists = kxblockrepair::ReadRepairLists(file).lists;
    ASSERT_EQ(lists.size(), 7u);
    const wchar_t* const targets[] = {L"_KX_HIDE",   L"_KX_CONNECT", L"_KX_高さ", L"_KX_経路サイズ",
                                      L"_KX_中心線", L"_KX_OTHERS",  L"_KX_SNAP"};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(std::wstring(lists[i].targetLayer), targets[i]);
        EXPECT_EQ(lists[i].counted, i < 5) << i;
    }
    EXPECT_EQ(lists[0].layers, (List{L"HID", L"HIDDEN"}));
    EXPECT_TRUE(lists[1].layers.empty());
    EXPECT_EQ(lists[6].layers, List{L"SNAP"});
    // A missing file: every list empty.
    for (const auto& list : kxblockrepair::ReadRepairLists(file.parent_path() / "none.ini").lists)
        EXPECT_TRUE(list.layers.empty()) << host::ToUtf8(list.key);
}

}  // namespace
