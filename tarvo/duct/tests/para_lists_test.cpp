// The engine's parameter lists and slot, the current fitting size set with its saved copy, the
// real-precision texts, and a record built in a list, stored on a fitting and carried through
// a DXF save and reload.
#include "tarvo/app/shell/addin_hooks.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using tarvo::duct::DuctEngine;
using tarvo::testing::RouteDrawingTest;
using tarvo::testing::TarvoTest;

class ParaListsTest : public TarvoTest {};

TEST_F(ParaListsTest, AppendingIgnoresThePositionAndUpdatingGrowsTheList)
{
    host::StringList list;
    // With 0 as the last argument the item goes to the end, so position 7 on an empty list still
    // lands at index 0.
    DuctCore_AddParaItem(7, L"丸ｴﾙﾎﾞｰ", list, 0);
    DuctCore_AddParaItem(0, L"単線PG:Elbow", list, 0);
    EXPECT_EQ(list, (host::StringList{L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow"}));

    DuctCore_AddParaItem(1, L"単線PG:SUElbow", list, 1);
    // The list holds two entries here, so writing at index 4 first fills indexes 2 and 3 with
    // empty texts.
    DuctCore_AddParaItem(4, L"VsNo:3", list, 1);
    EXPECT_EQ(list, (host::StringList{L"丸ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"", L"", L"VsNo:3"}));

    // An update of the head keeps the tail of an older, longer list.
    DuctCore_AddParaItem(0, L"角ｴﾙﾎﾞｰ", list, 1);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], L"角ｴﾙﾎﾞｰ");
    EXPECT_EQ(list[4], L"VsNo:3");

    // A position before the start is no place to write.
    DuctCore_AddParaItem(-1, L"W1:1", list, 1);
    EXPECT_EQ(list.size(), 5u);
}

TEST_F(ParaListsTest, TheSlotChoosesOneOfSixListsAndClearingEmptiesAllOfThem)
{
    struct Case {
        int slot;
        int list;
    };
    // Slots 9 and -1 lie outside the six lists and fall to the last one, index 5, instead of
    // failing.
    const Case cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 5}, {9, 5}, {-1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The slot must be set before the list is fetched, because DuctCore_GetRouteAttrArray
        // picks the list by the slot at the time of the call.
        DuctEngine().ductParaSlot = c.slot;
        DuctCore_AddParaItem(0, L"slot " + std::to_wstring(c.slot), DuctCore_GetRouteAttrArray(),
                             0);
        EXPECT_EQ(&DuctCore_GetRouteAttrArray(), &DuctEngine().ductParaLists[c.list]);
        EXPECT_EQ(DuctEngine().ductParaLists[c.list].back(), L"slot " + std::to_wstring(c.slot));
    }
    // Slots 5, 9 and -1 each appended one item to this list.
    EXPECT_EQ(DuctEngine().ductParaLists[5].size(), 3u);

    DuctCore_ClearParaLists();
    // Clearing also puts the slot back to 0, so code that wants another list has to choose its
    // slot after the clear.
    EXPECT_EQ(DuctEngine().ductParaSlot, 0);
    for (const host::StringList& list : DuctEngine().ductParaLists)
        EXPECT_TRUE(list.empty());
}

TEST_F(ParaListsTest, FittingParamsTakeTheDiametersBBeforeA)
{
    // Seven different numbers make any swapped pair visible. The fifth argument is diameter B and
    // the sixth diameter A, against the A-then-B order of the widths and heights.
    DuctCore_SetFittingParams(1, 2, 3, 4, 5, 6, 7);
    const tarvo::duct::FittingSizeSet& set = tarvo::duct::CurrentFittingSizes();
    EXPECT_EQ(set.widthA, 1);
    EXPECT_EQ(set.widthB, 2);
    EXPECT_EQ(set.heightA, 3);
    EXPECT_EQ(set.heightB, 4);
    EXPECT_EQ(set.diameterB, 5);
    EXPECT_EQ(set.diameterA, 6);
    EXPECT_EQ(set.rise, 7);
}

TEST_F(ParaListsTest, ARestoreWithoutASaveGivesZerosAndASecondSaveOverwritesTheFirst)
{
    DuctCore_SetFittingParams(1, 2, 3, 4, 5, 6, 7);
    // Nothing has been saved yet, so the restore overwrites the values 1 to 7 with zeros and does
    // not leave them as they were.
    DuctCore_RestoreFittingParams();
    const tarvo::duct::FittingSizeSet& set = tarvo::duct::CurrentFittingSizes();
    EXPECT_EQ(set.widthA, 0);
    EXPECT_EQ(set.diameterA, 0);
    EXPECT_EQ(set.rise, 0);

    DuctCore_SetFittingParams(400, 300, 250, 200, 0, 0, 150);
    DuctCore_SaveFittingParams();
    DuctCore_SetFittingParams(500, 500, 300, 300, 0, 0, 0);
    // There is one saved copy and no stack: this save discards the 400 x 250 set, and the restore
    // below brings back 500 and 300.
    DuctCore_SaveFittingParams();
    DuctCore_SetFittingParams(9, 9, 9, 9, 9, 9, 9);
    DuctCore_RestoreFittingParams();
    // The reference taken before these calls still shows the current set, so saving and restoring
    // change its values in place.
    EXPECT_EQ(set.widthA, 500);
    EXPECT_EQ(set.heightB, 300);
    EXPECT_EQ(set.rise, 0);
}

TEST_F(ParaListsTest, RealPrecisionItemsAndSumsFollowTheSetting)
{
    struct Case {
        int decimals;
        double value;
        const wchar_t* item;
        const wchar_t* sum;  // of "2400.25" and "300.5"
    };
    // With 8 decimals trailing zeros are dropped, giving "150". With 0 decimals the item and the
    // sum part ways: the item falls back to six decimals, while 2700.75 is rounded to "2701". With
    // 1 decimal 12.345 becomes "12.3" and the sum "2700.8".
    const Case cases[] = {
        {8, 150, L"Z2:150", L"2700.75"},
        {0, 150, L"Z2:150.000000", L"2701"},
        {1, 12.345, L"Z2:12.3", L"2700.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        tarvo::duct::DuctOptions().realDecimals = c.decimals;
        EXPECT_EQ(tarvo::duct::RealPrecisionItem(L"Z2:", c.value), c.item);
        EXPECT_EQ(DuctCore_SumRealTexts(L"2400.25", L"300.5"), c.sum);
    }
}

TEST_F(ParaListsTest, TheConfigurationHookSetsTheRecordsAccuracy)
{
    // Starting from 8 makes the hook's effect visible: the sum 1000.126 would keep its third
    // decimal under the old setting but comes out as "1000.13" with 2.
    tarvo::duct::DuctOptions().realDecimals = 8;
    tarvo::ApplyConfig({L"", L"", L"", L"", L"", L"", L"", L"", L"2"});
    EXPECT_EQ(tarvo::duct::RealPrecision(), 2);
    EXPECT_EQ(DuctCore_SumRealTexts(L"1000.125", L"0.001"), L"1000.13");
    // An empty item means no change; reading it as 0 would switch the record to the other text
    // form.
    tarvo::ApplyConfig({L"", L"", L"", L"", L"", L"", L"", L"", L""});  // an empty ninth item
    EXPECT_EQ(tarvo::duct::RealPrecision(), 2);
}

class ParaRecordFileTest : public RouteDrawingTest {};

// The groups ezdxf finds in the entity's extended data of KX_DUCTPARA (after its 1001 group),
// one line each.
std::string EzdxfXData(const std::filesystem::path& file, const std::wstring& handle)
{
    const std::filesystem::path out = file.parent_path() / "xdata.txt";
    // The script takes the DXF file, the entity handle and the output file as arguments, and
    // writes each group as its code, a space and its value.
    const std::string script =
        "import ezdxf,sys\n"
        "doc=ezdxf.readfile(sys.argv[1])\n"
        "e=doc.entitydb[sys.argv[2]]\n"
        "out=open(sys.argv[3],'w',encoding='utf-8')\n"
        "[out.write('%d %s\\n'%(c,v)) for c,v in e.get_xdata('KX_DUCTPARA')]\n";
    const std::filesystem::path scriptFile = file.parent_path() / "xdata.py";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Python starts.
    std::ofstream(scriptFile) << script;
    // The quotes keep a path with spaces together as one shell argument.
    const auto quoted = [](const std::filesystem::path& path) { return "'" + path.string() + "'"; };
    const std::string command = "/usr/bin/python3 " + quoted(scriptFile) + " " + quoted(file) +
                                " " + host::ToUtf8(handle) + " " + quoted(out) + " 2>&1";
    if (std::system(command.c_str()) != 0)
        return "ezdxf failed";
    std::ifstream in(out);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ParaRecordFileTest, ARecordSurvivesADxfSaveAndReloadElementForElement)
{
    DuctCore_ClearParaLists();
    // The slot is set after the clear, which would have reset it, and before the list is fetched.
    DuctEngine().ductParaSlot = 2;
    host::StringList& list = DuctCore_GetRouteAttrArray();
    for (const wchar_t* item : {L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"単線角度:0.0", L"ARM1:90.000000",
                                L"複線PG:LJD120", L"VsNo:1", L"材質:0", L"Hatch:None",
                                L"W1:400.000000", L"Z2:150", L"-9:0.000000", L"-9:0.000000"})
        DuctCore_AddParaItem(0, item, list, 0);
    // The twelve items above fill indexes 0 to 11, so this one at index 14 makes a list of 15
    // entries. The empty ones at 12 and 13 and the repeated "-9:" items must all survive the file.
    DuctCore_AddParaItem(14, L"単独配置:1", list, 1);  // two empty entries before it
    const host::ObjectId fitting = builder->Place({.name = L"RBE-001", .at = {100, 200, 0}});
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(fitting, list));
    // An object id belongs to its own database, so the handle is what finds the same part in the
    // reloaded drawing and in the script.
    const std::wstring handle = host::OpenForRead<host::DbObject>(fitting)->GetHandle().ToText();

    const std::filesystem::path file = Root() / "para.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), file));
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read);
    const auto reloaded = read->db.IdFromHandle(*host::Handle::FromText(handle));
    ASSERT_TRUE(reloaded);
    host::StringList back;
    // The strings are read straight from the extended data, so the comparison covers each element
    // and its place with no key rules in between.
    ASSERT_EQ(hostutil::ReadXDataStrings(*reloaded, tarvo::duct::kDuctParaRecordApp, back),
              hostutil::XDataRead::Found);
    EXPECT_EQ(back, list);

    // The skip leaves the test here, so it comes after the reload check, which needs no Python.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ezdxf is not installed";
    std::string expected;
    // Group code 1000 marks a string in DXF extended data. An empty entry gives the line "1000 "
    // with its trailing space, as the script writes it.
    for (const std::wstring& item : list)
        expected += "1000 " + host::ToUtf8(item) + "\n";
    EXPECT_EQ(EzdxfXData(file, handle), expected);
}

}  // namespace
