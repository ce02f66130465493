// The add-in interface's pipe queries, found by name in the loaded Tarvo.arx as an add-in binds
// them, answer as the functions they forward to.
#include "level_library_fixture.h"
#include "pipe_route_builder.h"

#include "tarvo/pipe/common/gas_materials.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/modules.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/data/attribute_data.h"
#include "hostutil/xdata_core.h"

#include <algorithm>
#include <vector>

namespace tarvo::testing {
namespace {

using PartsTypeFn = int(host::ObjectId);
using ReadMaterialFn = int(host::StringList&, const wchar_t*, const wchar_t*);
using SlopeHeightFn = unsigned(host::ObjectId, host::Point3d, double&, host::Point3d*);

// Checks exported functions from the outside, through pointers looked up by name. The tests write
// their settings first, then load the plug-in with a new drawing, find the export and call it on
// pieces placed by PipeRouteBuilder. Queries are compared with the direct function call and also
// with fixed values, while the exports that change the drawing are judged by the attributes,
// connect points or saved text they leave behind. The lookups and the drawing are asserted, since
// everything after them would use a null pointer.
class PipeAddInForwardersTest : public AddInTest {};

TEST_F(PipeAddInForwardersTest, TheFourForwardersAnswerAsTheFunctions)
{
    UseSettingsText("");
    fs::create_directories(SystemDir() / "材質");
    // The last field is "2B" and the lookup further down asks for "2b", so the match must ignore
    // letter case. No row has 65A, which serves as the failing size.
    WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "50A|SGP|60.5|3.8|0|SGP50|立管50|2B\n");
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    // An export name carries no parameter types, so the alias must agree by hand with the exported
    // function; a changed signature there needs the same change here.
    auto* partsType = host::FindExportAs<PartsTypeFn*>(tarvo, "KXAddinPgetPartsType");
    auto* readMaterial = host::FindExportAs<ReadMaterialFn*>(tarvo, "KXAddinreadMaterial");
    auto* isRootSD = host::FindExportAs<PartsTypeFn*>(tarvo, "KXAddinIsRootSD");
    auto* slopeHeight = host::FindExportAs<SlopeHeightFn*>(tarvo, "KXAddinGetSlopeHeight");
    ASSERT_NE(partsType, nullptr);
    ASSERT_NE(readMaterial, nullptr);
    ASSERT_NE(isRootSD, nullptr);
    ASSERT_NE(slopeHeight, nullptr);

    pipe::testing::PipeRouteBuilder builder(*db);
    const pipe::testing::PipeSample sample = pipe::testing::BuildPipeSample(builder);
    CPipeRoot root{};
    // The list ends with a null id, so both sides must also agree on a piece that does not exist.
    for (host::ObjectId id : {sample.p1, sample.elbow, sample.tee, sample.mark, sample.special,
                              sample.named, sample.line, host::ObjectId{}}) {
        SCOPED_TRACE(id.GetHandle().ToText());
        EXPECT_EQ(partsType(id), PipeComn_PgetPartsType(id));
        EXPECT_EQ(isRootSD(id), root.IsRootSD(id));
    }
    // Fixed answers are needed beside the comparison, which would also pass if export and function
    // were wrong in the same way.
    EXPECT_EQ(partsType(sample.mark), 1);
    EXPECT_EQ(isRootSD(sample.elbow), 1);

    // Separate outputs for the two calls keep one from hiding what the other failed to write. The
    // height is then pinned to 1255.2 and the foot points are compared by position.
    double viaExport = 0, direct = 0;
    host::Point3d footExport, footDirect;
    EXPECT_EQ(slopeHeight(sample.p2, {1000, 950, 0}, viaExport, &footExport),
              root.GetSlopeHeight(sample.p2, {1000, 950, 0}, direct, &footDirect));
    EXPECT_DOUBLE_EQ(viaExport, direct);
    EXPECT_NEAR(viaExport, 1255.2, 1e-9);
    EXPECT_TRUE(footExport.IsEqualTo(footDirect));

    host::StringList row, expected;
    EXPECT_EQ(readMaterial(row, L"SGP", L"2b"), 0);
    EXPECT_EQ(PipeComn_readMaterial(expected, L"SGP", L"2b"), 0);
    EXPECT_EQ(row, expected);
    // The list is seeded so that a failed read can be seen to leave it alone: an unknown size and
    // a null material both return 1, and "kept" is still the only entry.
    host::StringList none{L"kept"};
    EXPECT_EQ(readMaterial(none, L"SGP", L"65A"), 1);
    EXPECT_EQ(readMaterial(none, nullptr, L"50A"), 1);
    EXPECT_EQ(none, host::StringList{L"kept"});
}

TEST_F(PipeAddInForwardersTest, TheReplaceExportRebuildsThePieceInPlace)
{
    UseSettingsText("");
    // The maker shape of the route replacement: the piece, the new line, its length points.
    using ReplaceFn = int(host::ObjectId, host::Line*, host::Point3d, host::Point3d,
                          host::ObjectId*, double*);
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    auto* replace = host::FindExportAs<ReplaceFn*>(tarvo, "KXAddin_PipeComn_rootReplaceBlock");
    ASSERT_NE(replace, nullptr);
    pipe::testing::PipeRouteBuilder builder(*db);
    // The piece starts 950 long, so the 600 checked at the end can only come from the rebuild.
    const host::ObjectId piece = builder.Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    double length = 0;
    host::ObjectId made;
    // A line of 0.5 is refused with -1 and no id is handed out. Both refusals come before the good
    // call, so they must also leave the piece fit for rebuilding.
    host::Line tooShort({0, 0, 0}, {0.5, 0, 0});
    EXPECT_EQ(replace(piece, &tooShort, {0, 0, 0}, {0.5, 0, 0}, &made, &length), -1);
    EXPECT_TRUE(made.IsNull());
    EXPECT_EQ(replace(piece, nullptr, {0, 0, 0}, {600, 0, 0}, &made, &length), -1);
    host::Line line({0, 0, 0}, {600, 0, 0});
    // Asserted, because the length, the id and the connect points below mean nothing unless the
    // rebuild succeeded.
    ASSERT_EQ(replace(piece, &line, {0, 0, 0}, {600, 0, 0}, &made, &length), 0);
    EXPECT_EQ(length, 600.0);
    EXPECT_EQ(made, piece) << "the piece keeps its reference";
    std::vector<host::Point3d> ends;
    host::ObjectId id = piece;
    ASSERT_EQ(KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr), 0);
    ASSERT_EQ(ends.size(), 2u);
    // Taking the larger x avoids relying on the order of the two connect points; the old far end
    // would give 950.
    EXPECT_NEAR(std::max(ends[0].x, ends[1].x), 600.0, 1e-6);
}

TEST_F(PipeAddInForwardersTest, TheGasDataExportsAnswerAsTheFunctions)
{
    using ReadGasFn = int(std::vector<host::StringList*>&);
    using GetGasFn = int(host::ObjectId, const std::vector<host::StringList*>&, host::StringList*,
                         const wchar_t*);
    // The gas files are copied into the system folder before either read, since both the export
    // and the direct function take them from the installation.
    fs::copy(fs::path(KX_PIPE_TEST_DATA_DIR) / "gas" / "Custom", SystemDir() / "Custom",
             fs::copy_options::recursive);
    UseSettingsText("\n[CUSTOM]\nCUSTOMNAME=ヴァルトン\n");
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    auto* readGas = host::FindExportAs<ReadGasFn*>(tarvo, "KxReadGasFile");
    auto* getGas = host::FindExportAs<GetGasFn*>(tarvo, "KxGetGasData");
    ASSERT_NE(readGas, nullptr);
    ASSERT_NE(getGas, nullptr);

    // The tables hold pointers to rows, so rows are compared by content, not by address. Both
    // tables are emptied with KxComn_RemoveAllFree at the end, after the last lookup that uses
    // them.
    GasTable viaExport, direct;
    ASSERT_EQ(readGas(viaExport), 0);
    ASSERT_EQ(PipeComn_ReadGasTable(direct), 0);
    // Equal sizes are asserted first because the loop runs over direct and indexes viaExport with
    // the same number.
    ASSERT_EQ(viaExport.size(), direct.size());
    for (std::size_t i = 0; i < direct.size(); ++i)
        EXPECT_EQ(*viaExport[i], *direct[i]);

    pipe::testing::PipeRouteBuilder builder(*db);
    const host::ObjectId pipe = builder.PieceWith({0, 0, 0}, {950, 0, 0}, L"RT-001",
                                                  {{L"SNAM", L"SUS,ﾊﾟｲﾌﾟ/SUS304-50"}});
    // SUS999 stands for a part the table does not have: its lookup returns -1, here with no output
    // list and no column choice.
    const host::ObjectId unknown = builder.PieceWith({0, 100, 0}, {950, 100, 0}, L"RT-001",
                                                     {{L"SNAM", L"SUS,ﾊﾟｲﾌﾟ/SUS999"}});
    host::StringList picked, expected;
    // The columns come back in the order asked, not in ascending order: "0,11,1" gives SUS, then
    // SUS304-50 from column 11, then ﾊﾟｲﾌﾟ from column 1.
    EXPECT_EQ(getGas(pipe, viaExport, &picked, L"0,11,1"),
              PipeComn_GetGasData(pipe, direct, &expected, L"0,11,1", nullptr));
    EXPECT_EQ(picked, (host::StringList{L"SUS", L"SUS304-50", L"ﾊﾟｲﾌﾟ"}));
    EXPECT_EQ(picked, expected);
    EXPECT_EQ(getGas(unknown, viaExport, nullptr, nullptr), -1);
    KxComn_RemoveAllFree(viaExport);
    KxComn_RemoveAllFree(direct);
}

TEST_F(PipeAddInForwardersTest, TheHeightChangeExportMovesCopiesOfTheCallersLists)
{
    using HeightChangeFn = int(double, host::ObjectIdList*, std::vector<host::Point3d>*,
                               host::ObjectIdList*, host::ObjectIdList*);
    UseSettingsText("");
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    auto* change = host::FindExportAs<HeightChangeFn*>(tarvo, "KXAddinPipeHeightChange");
    ASSERT_NE(change, nullptr);
    pipe::testing::PipeRouteBuilder builder(*db);
    const host::ObjectId a = builder.Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    const host::ObjectId b = builder.Pipe({0, 100, 0}, {950, 100, 0}, L"1000");
    host::ObjectIdList located{a};
    std::vector<host::Point3d> points{{0, 0, 0}};
    // Only a is in the located list, while parents names both pipes. Both must end at 1500, so b
    // shows that the parents are moved too.
    host::ObjectIdList parents{a, b};
    host::ObjectIdList branches;
    EXPECT_EQ(change(1500.0, &located, &points, &parents, &branches), 0);
    for (host::ObjectId id : {a, b})
        EXPECT_EQ(tarvo::pipe::PartAttribute(id, L"S401"), L"1500");
    EXPECT_EQ(parents, (host::ObjectIdList{a, b})) << "the caller's lists are its own";
    // Null lists count as empty and give 0, not an error.
    EXPECT_EQ(change(1200.0, nullptr, nullptr, nullptr, nullptr), 0) << "nothing to move";
}

TEST_F(PipeAddInForwardersTest, TheSizeChangeExportResizesCopiesOfTheCallersLists)
{
    using SizeChangeFn = int(const wchar_t*, host::ObjectIdList*, std::vector<host::Point3d>*,
                             host::ObjectIdList*, host::ObjectIdList*);
    UseSettingsText("");
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    auto* change = host::FindExportAs<SizeChangeFn*>(tarvo, "KXAddinPipeSizeChange");
    ASSERT_NE(change, nullptr);
    pipe::testing::PipeRouteBuilder builder(*db);
    const host::ObjectId a = builder.Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    host::ObjectIdList located{a};
    host::ObjectIdList parents{a};
    host::ObjectIdList branches;
    // The points list may be null while the other lists are given; the resize still succeeds.
    EXPECT_EQ(change(L"65", &located, nullptr, &parents, &branches), 0);
    EXPECT_EQ(tarvo::pipe::PartAttribute(a, L"S120"), L"65");
    EXPECT_EQ(parents, (host::ObjectIdList{a})) << "the caller's lists are its own";
    // A missing size is an error, -1, even with pipes to change, whereas missing lists with a
    // valid size are a success with no work.
    EXPECT_EQ(change(nullptr, &located, nullptr, &parents, &branches), -1) << "no size";
    EXPECT_EQ(change(L"80", nullptr, nullptr, nullptr, nullptr), 0) << "nothing to change";
}

TEST_F(PipeAddInForwardersTest, TheRouteSizeChangeExportChangesPipesOfBothPipeTypes)
{
    using RouteSizeChangeFn =
        void(int, const wchar_t*, const wchar_t*, host::ObjectIdList*,
             std::vector<host::Point3d>*, host::ObjectIdList*, host::ObjectIdList*, int);
    UseSettingsText("", "REIBAI_SIZE=ON");
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    auto* change = host::FindExportAs<RouteSizeChangeFn*>(tarvo, "KXAddinSizeChange");
    ASSERT_NE(change, nullptr);
    pipe::testing::PipeRouteBuilder builder(*db);
    // Each piece is placed 1000 further along y, at 0, 1000 and then 2000 for the copper pipe, so
    // no two pieces touch.
    double y = 0;
    for (const int type : {0, 4}) {
        SCOPED_TRACE(type);
        const host::ObjectId piece = builder.Pipe({0, y, 0}, {950, y, 0}, L"1000");
        y += 1000;
        host::ObjectIdList parts{piece}, members{piece}, further;
        // Both types get the sizes 65 and 40, and S120 must take the first of them.
        change(type, L"65", L"40", &parts, nullptr, &members, &further, 0);
        EXPECT_EQ(tarvo::pipe::PartAttribute(piece, L"S120"), L"65");
        EXPECT_EQ(parts, host::ObjectIdList{piece}) << "the caller's parts are its own";
    }
    // A refrigerant pipe takes the size as the second of its two sizes.
    const host::ObjectId copper = builder.Pipe({0, y, 0}, {950, y, 0}, L"1000", L"0", L"6.35");
    // The link record marks the piece as a refrigerant pipe, so it must be written before the size
    // change; asserting it keeps a failed write from looking like a wrong resize.
    ASSERT_EQ(hostutil::WriteXDataStrings(
                  copper, kxcomn::kLinkApp,
                  {L"1|冷媒・ドレン|冷媒管|KX|CUPR|CONTINUOUS|25|HIDDEN|50|0|"}),
              hostutil::XDataWrite::Written);
    host::ObjectIdList parts{copper}, members{copper}, further;
    change(0, L"9.52", L"", &parts, nullptr, &members, &further, 0);
    // The new size goes to R120, while S120 keeps the 6.35 the pipe was built with.
    EXPECT_EQ(tarvo::pipe::PartAttribute(copper, L"R120"), L"9.52");
    EXPECT_EQ(tarvo::pipe::PartAttribute(copper, L"S120"), L"6.35");
    change(0, nullptr, nullptr, &parts, nullptr, &members, &further, 0);  // nothing to do
}

TEST_F(PipeAddInForwardersTest, TheHeightChangeExportRaisesATeeBranchIntoALevelChange)
{
    using HeightChangeFn = int(double, host::ObjectIdList*, std::vector<host::Point3d>*,
                               host::ObjectIdList*, host::ObjectIdList*);
    // The library is installed and its setting written before the plug-in is loaded and the change
    // is called.
    InstallLevelLibrary(Installation());
    UseSettingsText(kLevelLibrarySetting);
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    auto* change = host::FindExportAs<HeightChangeFn*>(tarvo, "KXAddinPipeHeightChange");
    ASSERT_NE(change, nullptr);
    pipe::testing::PipeRouteBuilder builder(*db);
    // All straight pieces share the height 1000 and the material SGP, so the only height
    // difference is the one the call makes.
    const auto piece = [&](host::Point3d a, host::Point3d b) {
        return builder.PieceWith(a, b, L"RT-001", {{L"S401", L"1000"}, {L"S330", L"SGP"}});
    };
    const host::ObjectId left = piece({0, 0, 0}, {950, 0, 0});
    const host::ObjectId right = piece({1050, 0, 0}, {2000, 0, 0});
    // The tee's marks meet the pieces exactly: left ends at x 950, right starts at 1050 and the
    // branch starts at y 50. A gap here would leave them unconnected.
    const host::ObjectId tee = builder.Tee({1000, 0, 0}, {{950, 0, 0}, {1050, 0, 0}, {1000, 50, 0}},
                                           {{L"S401", L"1000"}, {L"SSP1", L"50x50x50"}});
    const host::ObjectId branch = piece({1000, 50, 0}, {1000, 1000, 0});
    // Only the branch is located, at a point along its length; the tee goes with it in parents and
    // the two run pieces go in as branches. Raising from 1000 to 1500 leaves a step of 500 to
    // bridge.
    host::ObjectIdList located{branch};
    std::vector<host::Point3d> points{{1000, 500, 0}};
    host::ObjectIdList parents{branch, tee};
    host::ObjectIdList branches{left, right};
    ASSERT_EQ(change(1500.0, &located, &points, &parents, &branches), 0);
    // The result is checked in the saved DXF text, so the test needs no ids for the parts the
    // change adds.
    const fs::path saved = Root() / "raised.dxf";
    ASSERT_TRUE(host::dxf::Write(*db, saved));
    const std::string text = ReadBytes(saved);
    // DXF puts each value on its own line, so the leading line break ties the match to the start
    // of a name. "RBS-" is not found inside "RBSTU-" or "RBSLU-", so each of the three must be
    // there by itself.
    for (const char* name : {"RBSTU-", "RBSLU-", "RBS-"})
        EXPECT_NE(text.find(std::string("\n") + name), std::string::npos) << name;
}

}  // namespace
}  // namespace tarvo::testing
