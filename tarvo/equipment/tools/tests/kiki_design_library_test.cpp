// The sample pump placed from the parts library onto a pipe piece: the chosen-part values set as
// the parts pane sets them for KX_KIKI_DESIGN, the piece taken by a click at 3000,0 and the point
// accepted there, the palette's height typed as 1200. The pump carries the library's records,
// takes the layer and colour of its folder's equipment-layer row and is cut into the piece at its
// outline.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/common/chosen_part.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace tarvo::testing {
namespace {

constexpr wchar_t kLibraryPump[] = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A-01.dxf";
constexpr wchar_t kLibraryPumpTable[] = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A.csv";

class KikiDesignLibraryTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("区切り記号=|\n機器画層=機器画層.csv");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n機器画層=機器画層.csv\n");
        WriteBytes(SystemDir() / "機器画層.csv",
                   "画層|色|R|G|B|備考|フォルダ\n----\n"
                   "ポンプ層|3|255|0|0||\\機器\\ポンプ\\\n");
        const fs::path pumps = Installation() / "Parts" / fs::u8path("機器/ポンプ");
        fs::create_directories(pumps);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("機器/ポンプ"), pumps,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void TearDown() override
    {
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        EquipmentToolsTest::TearDown();
    }
};

TEST_F(KikiDesignLibraryTest, ThePumpPlacedOnAPipePieceCarriesItsRecordsAndCutsThePiece)
{
    const host::ObjectId a = builder->Piece(L"RT-P", {0, 0, 0}, {6000, 0, 0}, 1,
                                            {{L"S120", L"50"}, {L"S401", L"1200"},
                                             {L"S304", L"6000"}});
    (void)builder->Group(L"*", {a});
    ChosenPart().ChosenPartDrawing = kLibraryPump;
    ChosenPart().ChosenPartTable = kLibraryPumpTable;
    ChosenPart().ParamPartAuxText.clear();
    // The height typed into the palette's height field, as a user gives it.
    host::UiAction height;
    height.windowId = 500;
    height.controlId = 2016;
    height.verb = host::UiVerb::Set;
    height.value = std::wstring(L"1200");
    Queue({height, host::CursorMove{{2500, 400, 0}, {}}, host::CursorMove{{3000, 0, 0}, {}},
           host::PickAtPoint{{3000, 0, 0}, 3.0}, Typed(L"3000,0"), host::EscapeKey{}});
    Run(&equipment::RunKikiDesignCommand);

    host::ObjectId pump;
    host::ObjectIdList pieces;
    auto model = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds()) {
        if (!hostutil::HasXData(id, L"KX_LINK"))
            continue;
        const std::wstring name = duct::PartNameOf(id);
        if (host::StartsWithCaseless(name, L"KK"))
            pump = id;
        else if (host::StartsWithCaseless(name, L"RT"))
            pieces.push_back(id);
    }
    ASSERT_FALSE(pump.IsNull()) << host::ToUtf8(host::Transcript::Get().Text());
    auto placed = host::OpenForRead<host::BlockReference>(pump);
    EXPECT_TRUE(placed->Position().IsEqualTo({3000, 0, 0}));
    EXPECT_EQ(placed->Layer(), L"ポンプ層");
    EXPECT_EQ(placed->ColorIndex(), 3);

    const host::StringList link = hostutil::XDataStrings(pump, L"KX_LINK").value_or(
        host::StringList{});
    ASSERT_FALSE(link.empty());
    EXPECT_TRUE(link.front().starts_with(L"0|")) << host::ToUtf8(link.front());
    // The folder relative to 標準部品 (C:\kx\Parts), between backslashes.
    const host::StringList fields = host::Split(link.front(), L"|");
    ASSERT_GT(fields.size(), 5u);
    EXPECT_TRUE(host::EqualCaseless(host::Trim(fields[4], L"\\"), L"機器\\ポンプ"))
        << host::ToUtf8(link.front());
    const host::StringList attributes =
        hostutil::XDataStrings(pump, L"KX_ATTR").value_or(host::StringList{});
    ASSERT_FALSE(attributes.empty());
    // The head: the part's name from its table and the scale of SSCL "1".
    EXPECT_TRUE(attributes.front().ends_with(L"|ポンプ|1.00|"))
        << host::ToUtf8(attributes.front());
    EXPECT_DOUBLE_EQ(host::WtoF(CAttributeData().GetValueAttID(pump, L"S401")), 1200.0);

    // A is cut where its axis crosses the pump's outline.
    std::vector<std::pair<double, double>> spans;
    for (const host::ObjectId piece : pieces) {
        std::vector<host::Point3d> ends;
        host::ObjectId id = piece;
        (void)KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr);
        ASSERT_EQ(ends.size(), 2u);
        spans.emplace_back(std::min(ends[0].x, ends[1].x), std::max(ends[0].x, ends[1].x));
    }
    std::sort(spans.begin(), spans.end());
    EXPECT_EQ(spans, (std::vector<std::pair<double, double>>{{0, 2700}, {3300, 6000}}));
}

}  // namespace
}  // namespace tarvo::testing
