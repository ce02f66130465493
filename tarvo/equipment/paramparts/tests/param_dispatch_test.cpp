// The dispatcher: the code table, the hand-over to the parametric-part library, the two
// process-wide values, the block a code draws and the count-aware entry.
#include "golden_sketch.h"
#include "kxcomn/data/settings.h"
#include "partgeom/kit/emit_sketch.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "partgeom/para_draw.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/equipment/paramparts/box_shapes.h"
#include "tarvo/equipment/paramparts/builders/base_plate_box.h"
#include "tarvo/equipment/paramparts/builders/corner_arrow_symbols.h"
#include "tarvo/equipment/paramparts/builders/flanged_lying_bodies.h"
#include "tarvo/equipment/paramparts/builders/flanged_pipe_body.h"
#include "tarvo/equipment/paramparts/builders/flanged_stub.h"
#include "tarvo/equipment/paramparts/builders/flexible_joint.h"
#include "tarvo/equipment/paramparts/builders/hatched_boxes.h"
#include "tarvo/equipment/paramparts/builders/headed_vessels.h"
#include "tarvo/equipment/paramparts/builders/horizontal_vessel.h"
#include "tarvo/equipment/paramparts/builders/lying_bodies.h"
#include "tarvo/equipment/paramparts/builders/module_grid.h"
#include "tarvo/equipment/paramparts/builders/nozzle_casing.h"
#include "tarvo/equipment/paramparts/builders/nozzle_vessels.h"
#include "tarvo/equipment/paramparts/builders/panel_grid.h"
#include "tarvo/equipment/paramparts/builders/pipe_on_stands.h"
#include "tarvo/equipment/paramparts/builders/plain_boxes.h"
#include "tarvo/equipment/paramparts/builders/plate_base_unit.h"
#include "tarvo/equipment/paramparts/builders/process_marks.h"
#include "tarvo/equipment/paramparts/builders/rectangle_symbols.h"
#include "tarvo/equipment/paramparts/builders/simple_bodies.h"
#include "tarvo/equipment/paramparts/builders/single_view_profiles.h"
#include "tarvo/equipment/paramparts/builders/square_round_symbols.h"
#include "tarvo/equipment/paramparts/builders/stem_valves.h"
#include "tarvo/equipment/paramparts/builders/strip_symbols.h"
#include "tarvo/equipment/paramparts/builders/tapered_base_boxes.h"
#include "tarvo/equipment/paramparts/builders/unit_grids.h"
#include "tarvo/equipment/paramparts/builders/upright_cylinders.h"
#include "tarvo/equipment/paramparts/builders/valve_bodies.h"
#include "tarvo/equipment/paramparts/builders/vertical_vessel.h"
#include "tarvo/equipment/paramparts/code_table.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace tarvo::paramparts::testing {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

// The code table as the drawing conventions list it: code and fourth argument (-1 none; the
// linetype of P540 apart).
struct ListedCode {
    const wchar_t* code;
    int variant;
};
const ListedCode kListedCodes[] = {
    {L"P001", 0},  {L"P301", 1},  {L"P002", 0},  {L"P302", 1},  {L"P602", 2},  {L"P702", 3},
    {L"P802", 4},  {L"P003", 0},  {L"P303", 1},  {L"P603", 2},  {L"P703", 3},  {L"P803", 4},
    {L"P004", -1}, {L"P005", -1}, {L"P006", -1}, {L"P007", 0},  {L"P307", 1},  {L"P008", 0},
    {L"P308", 1},  {L"P013", -1}, {L"P113", -1}, {L"P014", -1}, {L"P114", -1}, {L"P021", -1},
    {L"P022", -1}, {L"P009", -1}, {L"P010", -1}, {L"P011", -1}, {L"P012", -1}, {L"P015", -1},
    {L"P016", -1}, {L"P017", -1}, {L"P018", -1}, {L"P019", -1}, {L"P020", -1}, {L"P023", -1},
    {L"P024", -1}, {L"P241", 1},  {L"P242", 2},  {L"P243", 3},  {L"P244", 4},  {L"P251", -1},
    {L"P201", 1},  {L"P202", 2},  {L"P211", -1}, {L"P212", -1}, {L"P213", -1}, {L"P221", -1},
    {L"P252", -1}, {L"P253", -1}, {L"P254", -1}, {L"P255", -1}, {L"P025", -1}, {L"P026", -1},
    {L"P027", -1}, {L"P327", -1}, {L"P256", -1}, {L"P271", -1}, {L"P360", -1}, {L"P361", -1},
    {L"P362", -1}, {L"P028", -1}, {L"P029", -1}, {L"P030", -1}, {L"P031", -1}, {L"P032", -1},
    {L"P033", -1}, {L"P034", -1}, {L"P035", -1}, {L"P132", -1}, {L"P351", 1},  {L"P352", 2},
    {L"P353", -1}, {L"P354", -1}, {L"P355", -1}, {L"P356", -1}, {L"P036", -1}, {L"P037", -1},
    {L"P363", -1}, {L"P371", -1}, {L"P372", -1}, {L"P373", -1}, {L"P374", -1}, {L"P381", -1},
    {L"P382", -1}, {L"P383", -1}, {L"P384", -1}, {L"P385", -1}, {L"P386", -1}, {L"P387", -1},
    {L"P038", 0},  {L"P338", 1},  {L"P039", 0},  {L"P339", 1},  {L"P042", -1}, {L"P043", -1},
    {L"P391", 1},  {L"P392", -1}, {L"P393", -1}, {L"P394", -1}, {L"P501", -1}, {L"P502", -1},
    {L"P503", -1}, {L"P504", -1}, {L"P540", -1}, {L"P505", -1}, {L"P506", -1}, {L"P507", -1},
    {L"P508", -1}, {L"P509", -1}, {L"P050", 1},  {L"P650", 2},  {L"P750", 3},  {L"P850", 4},
    {L"P510", -1}, {L"P511", -1}, {L"P512", -1}, {L"P513", -1}, {L"P514", -1}, {L"P515", -1},
    {L"P516", -1},
};

// The built codes, each with its builder (in the form a row calls it) and variant.
struct BuiltCode {
    const wchar_t* code;
    RowBuilder builder;
    int variant;
};
template <auto Builder>
constexpr RowBuilder kCall = &CallBuilder<Builder>;
const BuiltCode kBuiltCodes[] = {
    {L"P001", kCall<&ParamPart_DrawP001>, 0}, {L"P301", kCall<&ParamPart_DrawP001>, 1},
    {L"P002", kCall<&ParamPart_DrawP002>, 0}, {L"P302", kCall<&ParamPart_DrawP002>, 1},
    {L"P602", kCall<&ParamPart_DrawP002>, 2}, {L"P702", kCall<&ParamPart_DrawP002>, 3},
    {L"P802", kCall<&ParamPart_DrawP002>, 4}, {L"P003", kCall<&ParamPart_DrawP003>, 0},
    {L"P303", kCall<&ParamPart_DrawP003>, 1}, {L"P603", kCall<&ParamPart_DrawP003>, 2},
    {L"P703", kCall<&ParamPart_DrawP003>, 3}, {L"P803", kCall<&ParamPart_DrawP003>, 4},
    {L"P004", kCall<&ParamPart_DrawP004>, 0}, {L"P005", kCall<&ParamPart_DrawP005>, 0},
    {L"P006", kCall<&ParamPart_DrawP006>, 0}, {L"P007", kCall<&ParamPart_DrawP007>, 0},
    {L"P307", kCall<&ParamPart_DrawP007>, 1}, {L"P008", kCall<&ParamPart_DrawP008>, 0},
    {L"P308", kCall<&ParamPart_DrawP008>, 1}, {L"P013", kCall<&ParamPart_DrawP013>, 0},
    {L"P113", kCall<&ParamPart_DrawP113>, 0}, {L"P014", kCall<&ParamPart_DrawP014>, 0},
    {L"P114", kCall<&ParamPart_DrawP114>, 0}, {L"P021", kCall<&ParamPart_DrawP021>, 0},
    {L"P022", kCall<&ParamPart_DrawP022>, 0}, {L"P009", kCall<&ParamPart_DrawP009>, 0},
    {L"P010", kCall<&ParamPart_DrawP010>, 0}, {L"P011", kCall<&ParamPart_DrawP011>, 0},
    {L"P012", kCall<&ParamPart_DrawP012>, 0}, {L"P015", kCall<&ParamPart_DrawP015>, 0},
    {L"P016", kCall<&ParamPart_DrawP016>, 0}, {L"P017", kCall<&ParamPart_DrawP017>, 0},
    {L"P018", kCall<&ParamPart_DrawP018>, 0}, {L"P019", kCall<&ParamPart_DrawP019>, 0},
    {L"P020", kCall<&ParamPart_DrawP020>, 0}, {L"P023", kCall<&ParamPart_DrawP023>, 0},
    {L"P024", kCall<&ParamPart_DrawP024>, 0}, {L"P241", kCall<&ParamPart_DrawP241>, 1},
    {L"P242", kCall<&ParamPart_DrawP241>, 2}, {L"P243", kCall<&ParamPart_DrawP241>, 3},
    {L"P244", kCall<&ParamPart_DrawP241>, 4}, {L"P251", kCall<&ParamPart_DrawP251>, 0},
    {L"P201", kCall<&ParamPart_DrawP201>, 1}, {L"P202", kCall<&ParamPart_DrawP201>, 2},
    {L"P211", kCall<&ParamPart_DrawP211>, 0}, {L"P212", kCall<&ParamPart_DrawP212>, 0},
    {L"P213", kCall<&ParamPart_DrawP213>, 0}, {L"P221", kCall<&ParamPart_DrawP221>, 0},
    {L"P252", kCall<&ParamPart_DrawP252>, 0}, {L"P253", kCall<&ParamPart_DrawP253>, 0},
    {L"P254", kCall<&ParamPart_DrawP254>, 0}, {L"P255", kCall<&ParamPart_DrawP255>, 0},
    {L"P025", kCall<&ParamPart_DrawP025>, 0}, {L"P026", kCall<&ParamPart_DrawP026>, 0},
    {L"P027", kCall<&ParamPart_DrawP027>, 0}, {L"P327", kCall<&ParamPart_DrawP327>, 0},
    {L"P256", kCall<&ParamPart_DrawP256>, 0}, {L"P271", kCall<&ParamPart_DrawP271>, 0},
    {L"P360", kCall<&ParamPart_DrawP360>, 0}, {L"P361", kCall<&ParamPart_DrawP361>, 0},
    {L"P362", kCall<&ParamPart_DrawP362>, 0}, {L"P028", kCall<&ParamPart_DrawP028>, 0},
    {L"P029", kCall<&ParamPart_DrawP029>, 0}, {L"P030", kCall<&ParamPart_DrawP030>, 0},
    {L"P031", kCall<&ParamPart_DrawP031>, 0}, {L"P032", kCall<&ParamPart_DrawP032>, 0},
    {L"P132", kCall<&ParamPart_DrawP132>, 0}, {L"P033", kCall<&ParamPart_DrawP033>, 0},
    {L"P034", kCall<&ParamPart_DrawP034>, 0}, {L"P035", kCall<&ParamPart_DrawP035>, 0},
    {L"P036", kCall<&ParamPart_DrawP036>, 0}, {L"P037", kCall<&ParamPart_DrawP037>, 0},
    {L"P363", kCall<&ParamPart_DrawP363>, 0}, {L"P371", kCall<&ParamPart_DrawP371>, 0},
    {L"P372", kCall<&ParamPart_DrawP372>, 0}, {L"P373", kCall<&ParamPart_DrawP373>, 0},
    {L"P374", kCall<&ParamPart_DrawP374>, 0}, {L"P038", kCall<&ParamPart_DrawP038>, 0},
    {L"P338", kCall<&ParamPart_DrawP038>, 1}, {L"P039", kCall<&ParamPart_DrawP039>, 0},
    {L"P339", kCall<&ParamPart_DrawP039>, 1}, {L"P042", kCall<&ParamPart_DrawP042>, 0},
    {L"P043", kCall<&ParamPart_DrawP043>, 0}, {L"P351", kCall<&ParamPart_DrawP351>, 1},
    {L"P352", kCall<&ParamPart_DrawP351>, 2}, {L"P353", kCall<&ParamPart_DrawP353>, 0},
    {L"P354", kCall<&ParamPart_DrawP354>, 0}, {L"P355", kCall<&ParamPart_DrawP355>, 0},
    {L"P356", kCall<&ParamPart_DrawP356>, 0}, {L"P381", kCall<&ParamPart_DrawP381>, 0},
    {L"P382", kCall<&ParamPart_DrawP382>, 0}, {L"P383", kCall<&ParamPart_DrawP383>, 0},
    {L"P384", kCall<&ParamPart_DrawP384>, 0}, {L"P385", kCall<&ParamPart_DrawP385>, 0},
    {L"P386", kCall<&ParamPart_DrawP386>, 0}, {L"P387", kCall<&ParamPart_DrawP387>, 0},
    {L"P391", kCall<&ParamPart_DrawP391>, 1}, {L"P392", kCall<&ParamPart_DrawP392>, 0},
    {L"P393", kCall<&ParamPart_DrawP393>, 0}, {L"P394", kCall<&ParamPart_DrawP394>, 0},
    {L"P508", kCall<&ParamPart_DrawP508>, 0}, {L"P509", kCall<&ParamPart_DrawP509>, 0},
    {L"P510", kCall<&ParamPart_DrawP510>, 0}, {L"P511", kCall<&ParamPart_DrawP511>, 0},
    {L"P512", kCall<&ParamPart_DrawP512>, 0}, {L"P501", kCall<&ParamPart_DrawP501>, 0},
    {L"P502", kCall<&ParamPart_DrawP502>, 0}, {L"P503", kCall<&ParamPart_DrawP503>, 0},
    {L"P504", kCall<&ParamPart_DrawP504>, 0}, {L"P540", kCall<&ParamPart_DrawP504>, 0},
    {L"P505", kCall<&ParamPart_DrawP505>, 0}, {L"P506", kCall<&ParamPart_DrawP506>, 0},
    {L"P507", kCall<&ParamPart_DrawP507>, 0}, {L"P050", kCall<&ParamPart_DrawP050>, 1},
    {L"P650", kCall<&ParamPart_DrawP050>, 2}, {L"P750", kCall<&ParamPart_DrawP050>, 3},
    {L"P850", kCall<&ParamPart_DrawP050>, 4}, {L"P513", kCall<&ParamPart_DrawP513>, 0},
    {L"P514", kCall<&ParamPart_DrawP514>, 0}, {L"P515", kCall<&ParamPart_DrawP515>, 0},
    {L"P516", kCall<&ParamPart_DrawP516>, 0},
};

class ParamDispatchTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The standard linetype file, where the centre and dashed lines load their linetypes from.
        const std::filesystem::path support = Root() / "drive-c" / "hostcad" / "Support";
        std::filesystem::create_directories(support);
        std::ofstream(support / "acad.lin") << "*DASH(01),Dash _ _ _\nA,6,-3\n"
                                               "*DASH-DOTX1(01),Dash dot ____ . ____\n"
                                               "A,12,-2,0,-2\n";
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_db = &(*doc)->GetDatabase();
        host::SetWorkingDatabase(m_db);
    }

    host::ObjectId NewBlock()
    {
        auto table = host::OpenForWrite<host::BlockTable>(m_db->BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId();
    }

    // What a block holds, one line per entity: kind, layer, linetype and its points.
    static std::vector<std::string> Contents(host::ObjectId block)
    {
        std::vector<std::string> lines;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            std::string line = host::ToUtf8(entity->Class().DxfName()) + " " +
                               host::ToUtf8(entity->Layer()) + " " +
                               host::ToUtf8(entity->Linetype());
            if (const auto* l = host::Cast<host::Line>(entity.get()))
                line += " " + Xy(l->StartPoint()) + " " + Xy(l->EndPoint());
            if (const auto* p = host::Cast<host::PointEntity>(entity.get()))
                line += " " + Xy(p->Position());
            if (const auto* pl = host::Cast<host::Polyline>(entity.get())) {
                for (int i = 0; i < pl->NumVerts(); ++i)
                    line += " " + Xy(*pl->PointAt(i));
                line += pl->IsClosed() ? " closed" : " open";
            }
            lines.push_back(line);
        }
        return lines;
    }
    template <class P>
    static std::string Xy(const P& p)
    {
        if constexpr (requires { p.value(); })
            return Xy(*p);
        else
            return std::to_string(p.x) + "," + std::to_string(p.y);
    }

    host::Database* m_db = nullptr;
};

TEST(CodeTable, HoldsTheListedCodesOnceEachWithTheirFourthArgument)
{
    const auto table = CodeTable();
    ASSERT_EQ(table.size(), std::size(kListedCodes));
    std::set<std::wstring> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CodeRow& row = table[i];
        SCOPED_TRACE(host::ToUtf8(row.code));
        EXPECT_TRUE(seen.insert(row.code).second) << "a second row";
        EXPECT_EQ(FindCodeRow(row.code), &row) << "the row is the one its code reaches";
        EXPECT_EQ(std::wstring(row.code), kListedCodes[i].code);
        EXPECT_EQ(row.fourth.variant, std::max(kListedCodes[i].variant, 0));
        const bool continuous = std::wstring(row.code) == L"P540";
        EXPECT_EQ(row.fourth.linetype != nullptr, continuous);
        if (continuous)
            EXPECT_EQ(std::wstring(row.fourth.linetype), L"CONTINUOUS");
    }
}

// Every code of the table reaches the builder listed for it; none is left to the library.
TEST(CodeTable, EveryCodeReachesItsBuilder)
{
    std::map<std::wstring, const BuiltCode*> built;
    for (const BuiltCode& b : kBuiltCodes)
        EXPECT_TRUE(built.emplace(b.code, &b).second) << host::ToUtf8(b.code) << " listed twice";
    ASSERT_EQ(built.size(), CodeTable().size());
    for (const CodeRow& row : CodeTable()) {
        SCOPED_TRACE(host::ToUtf8(row.code));
        const auto found = built.find(row.code);
        ASSERT_NE(found, built.end()) << "no builder listed";
        EXPECT_EQ(row.builder, found->second->builder);
    }
}

TEST_F(ParamDispatchTest, EachBuiltCodeReachesItsBuilderWithItsVariant)
{
    const double values[20] = {3, 2, 600, 40, 50};  // a grid of a few modules
    for (const BuiltCode& b : kBuiltCodes) {
        for (int view = 1; view <= 6; ++view) {
            SCOPED_TRACE(host::ToUtf8(b.code) + " view " + std::to_string(view));
            Sketch expected;
            const FourthArgument fourth{b.variant,
                                        std::wstring(b.code) == L"P540" ? L"CONTINUOUS" : nullptr};
            const int result = b.builder(expected, ParamView(values, 20, 0.0), view, fourth);
            const host::ObjectId direct = NewBlock(), dispatched = NewBlock();
            if (result == 0)
                partgeom::kit::EmitSketch(expected, direct);
            EXPECT_EQ(ParamPart_DrawByCode(b.code, dispatched, values, 1.0, view), result);
            EXPECT_EQ(Contents(dispatched), Contents(direct));
            EXPECT_EQ(Contents(dispatched).size(), expected.Size());
        }
    }
}

// The boxes behind a front line put their edges on layer "0" and the front line on layer "3",
// which the first front line adds to a drawing that lacks it.
TEST_F(ParamDispatchTest, TheFrontLineAddsItsLayer)
{
    const auto hasLayer = [this](const wchar_t* name) {
        auto table = host::OpenForRead<host::LayerTable>(m_db->LayerTableId());
        return table && table->Has(name);
    };
    ASSERT_FALSE(hasLayer(L"3"));
    const double values[20] = {800, 600, 800};
    const host::ObjectId block = NewBlock();
    ASSERT_EQ(ParamPart_DrawByCode(L"P371", block, values, 1.0, 1), 0);
    EXPECT_TRUE(hasLayer(L"3"));
    const std::vector<std::string> drawn = Contents(block);
    ASSERT_GE(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].rfind("LINE 0 CONTINUOUS", 0), 0u) << drawn[0];
    EXPECT_EQ(drawn[4], "LINE 3 DASH(01) -500.000000,100.000000 500.000000,100.000000");
}

// The entry only reads the caller's array: after every view of every code it holds what it held,
// byte for byte (the flanged pipe on stands keeps the 0 it was given at index 2).
TEST_F(ParamDispatchTest, TheCallersArrayIsLeftAsItWas)
{
    const double panels[20] = {3, 2, 2, 1000, 300};
    const double pipe[20] = {2, 1000, 0, 500, 50};
    const double unit[20] = {400, 1200, 300, 200, 150, 250, 100, 350, 600, 500, 1};
    const double sizes[20] = {1000, 800, 600, 40, 500, 400, 300, 200, 100, 10,
                              9,    8,   7,   6,  5,   4,   3,   2,   1,   1};
    for (const CodeRow& row : CodeTable()) {
        const std::wstring code = row.code;
        const double* given =
            code == L"P501" || code == L"P506" || code == L"P507" || code == L"P255" ? panels
            : code == L"P503"                                                        ? pipe
            : code == L"P516"                                                        ? unit
                                                                                     : sizes;
        double values[20];
        std::copy(given, given + 20, values);
        for (int view = 0; view <= 15; ++view) {
            SCOPED_TRACE(host::ToUtf8(code) + " view " + std::to_string(view));
            (void)ParamPart_DrawByCode(row.code, NewBlock(), values, 1.0, view);
            EXPECT_EQ(std::memcmp(values, given, sizeof values), 0);
        }
    }
}

// Through the real entry into a block: the panel grid's plan of 3 x 2 x 2 panels has its 26
// connection points, the perimeter middles twice, then the roof panels' centres.
TEST_F(ParamDispatchTest, ThePanelGridPlanHasAPointPerWallAndRoofPanel)
{
    const double values[20] = {3, 2, 2, 1000, 300};
    const host::ObjectId block = NewBlock();
    ASSERT_EQ(ParamPart_DrawByCode(L"P501", block, values, 1.0, 1), 0);
    std::vector<std::string> points;
    for (const std::string& line : Contents(block))
        if (line.rfind("POINT _KX_CONNECT", 0) == 0)
            points.push_back(line);
    ASSERT_EQ(points.size(), 26u);
    EXPECT_EQ(points[0], "POINT _KX_CONNECT ByLayer -500.000000,0.000000");
    EXPECT_EQ(points[10], points[0]);
    EXPECT_EQ(points[25], "POINT _KX_CONNECT ByLayer 2000.000000,-1000.000000");
    EXPECT_EQ(Contents(block).size(), 72u + 10u + 1u + 26u);
}

TEST_F(ParamDispatchTest, OtherCodesGoToTheLibrary)
{
    NordComnSetKxce_Inifile(L"before");
    const double values[20] = {1000, 800, 600};
    for (const wchar_t* code : {L"P044", L"p001", L"P001 ", L"P0010", L"P01", L"", L"PQV9991"}) {
        SCOPED_TRACE(host::ToUtf8(code));
        const host::ObjectId block = NewBlock();
        EXPECT_EQ(ParamPart_DrawByCode(code, block, values, 1.0, 1), -1);
        EXPECT_TRUE(Contents(block).empty());
        EXPECT_EQ(partgeom::SettingsFileName(), KXCE_INIFILE) << "handed to the library first";
    }
    EXPECT_EQ(ParamPart_DrawByCode(nullptr, NewBlock(), values, 1.0, 1), -1);
}

TEST_F(ParamDispatchTest, TheLibrarysCodesAreDrawnThroughTheDispatcher)
{
    const double values[20] = {600, 400, 300, 50};
    const host::ObjectId block = NewBlock();
    EXPECT_EQ(ParamPart_DrawByCode(L"PQV9000101", block, values, 1.0, 1), 0);
    const std::vector<std::string> drawn = Contents(block);
    ASSERT_EQ(drawn.size(), 16u);
    EXPECT_EQ(drawn[15], "POINT _KX_CONNECT ByLayer 300.000000,150.000000");
    // The library's process equipment: the horizontal vessel's plan ends on its point.
    const double vessel[20] = {1000, 200, 1500, 600, 500, 90};
    const host::ObjectId drawnVessel = NewBlock();
    EXPECT_EQ(ParamPart_DrawByCode(L"PQV0106001", drawnVessel, vessel, 1.0, 1), 0);
    const std::vector<std::string> vesselPlan = Contents(drawnVessel);
    ASSERT_EQ(vesselPlan.size(), 27u);
    EXPECT_EQ(vesselPlan.back(), "POINT _KX_CONNECT ByLayer 0.000000,0.000000");
    // A vessel of no diameter is refused by the library with nothing drawn.
    const double noDiameter[20] = {0, 200, 1500, 600, 500, 90};
    const host::ObjectId refused = NewBlock();
    EXPECT_EQ(ParamPart_DrawByCode(L"PQV0106001", refused, noDiameter, 1.0, 1), -1);
    EXPECT_TRUE(Contents(refused).empty());
}

TEST_F(ParamDispatchTest, TheLibrarysP001EqualsTheDispatchersOwn)
{
    const double values[20] = {300, 200, 100};
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        const host::ObjectId own = NewBlock(), library = NewBlock();
        const int ownResult = ParamPart_DrawByCode(L"P001", own, values, 1.0, view);
        EXPECT_EQ(NordComn_ParaDraw(L"P001", library, values, 1.0, view), ownResult);
        EXPECT_EQ(Contents(library), Contents(own));
        EXPECT_EQ(Contents(own).empty(), ownResult != 0);
    }
}

TEST_F(ParamDispatchTest, SetsTheProcessWideValuesOnEveryCall)
{
    const double values[20] = {1000, 800, 600};
    for (const wchar_t* code : {L"P001", L"P004", L"P044"}) {
        for (int view : {1, 2}) {
            SCOPED_TRACE(host::ToUtf8(code) + " view " + std::to_string(view));
            gblParam_baseLength = 7;
            gblParam_symbolFactor = 3;
            (void)ParamPart_DrawByCode(code, NewBlock(), values, 1.0, view);
            EXPECT_EQ(gblParam_baseLength, 100.0);
            EXPECT_EQ(gblParam_symbolFactor, 1.0);
        }
    }
    // The plug-in's process reset puts them back too.
    gblParam_baseLength = 7;
    gblParam_symbolFactor = 3;
    tarvo::ResetProcessState();
    EXPECT_EQ(gblParam_baseLength, 100.0);
    EXPECT_EQ(gblParam_symbolFactor, 1.0);
}

TEST_F(ParamDispatchTest, TheScaleChangesNothingThatIsDrawnHere)
{
    const double values[20] = {1000, 800, 600};
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        const host::ObjectId one = NewBlock(), fifty = NewBlock();
        EXPECT_EQ(ParamPart_DrawByCode(L"P001", one, values, 1.0, view),
                  ParamPart_DrawByCode(L"P001", fifty, values, 50.0, view));
        EXPECT_EQ(Contents(one), Contents(fifty));
    }
}

TEST_F(ParamDispatchTest, PlanOfP001IsAppendedInTheBlockOrder)
{
    const double values[20] = {1000, 800, 0};
    const host::ObjectId block = NewBlock();
    ASSERT_EQ(ParamPart_DrawByCode(L"P001", block, values, 1.0, 1), 0);
    const std::vector<std::string> expected = {
        "LINE 0 CONTINUOUS -500.000000,-400.000000 500.000000,-400.000000",
        "LINE 0 CONTINUOUS 500.000000,-400.000000 500.000000,400.000000",
        "LINE 0 CONTINUOUS 500.000000,400.000000 -500.000000,400.000000",
        "LINE 0 CONTINUOUS -500.000000,400.000000 -500.000000,-400.000000",
        "LWPOLYLINE _KX_HIDE CONTINUOUS -500.000000,-400.000000 500.000000,-400.000000 "
        "500.000000,400.000000 -500.000000,400.000000 -500.000000,-400.000000 open",
        "POINT _KX_CONNECT ByLayer 0.000000,0.000000",
        "POINT _KX_CONNECT ByLayer 500.000000,0.000000",
        "POINT _KX_CONNECT ByLayer 0.000000,400.000000",
        "POINT _KX_CONNECT ByLayer -500.000000,0.000000",
        "POINT _KX_CONNECT ByLayer 0.000000,-400.000000",
    };
    EXPECT_EQ(Contents(block), expected);
}

TEST_F(ParamDispatchTest, CountedEntryPadsWhatTheCallerDidNotGive)
{
    // Two values and the pad 0: no height, so the elevations refuse and the plan is drawn.
    const double values[2] = {1000, 800};
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        const host::ObjectId block = NewBlock();
        const int result =
            progparts::DrawParamPartCounted(L"P001", block, values, 2, 0.0, 1.0, view);
        EXPECT_EQ(result, view == 1 ? 0 : -1);
        EXPECT_EQ(Contents(block).size(), view == 1 ? 10u : 0u);
    }
    // The placement engine's pad 1000 gives the elevation a height of 1000.
    const host::ObjectId block = NewBlock();
    ASSERT_EQ(progparts::DrawParamPartCounted(L"P001", block, values, 2, 1000.0, 1.0, 5), 0);
    EXPECT_EQ(Contents(block)[1], "LINE 0 CONTINUOUS 500.000000,0.000000 500.000000,1000.000000");
}

int DrawOnePoint(const wchar_t*, host::ObjectId block, const double* values, double, int)
{
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    (void)record->AppendEntity(
        std::make_unique<host::PointEntity>(host::Point3d(values[19], 0, 0)));
    return 0;
}

TEST_F(ParamDispatchTest, ATestDrawerTakesThePlaceOfTheDispatcherUntilReset)
{
    progparts::SetParamPartDrawer(&DrawOnePoint);
    const double values[3] = {1000, 800, 600};
    const host::ObjectId drawn = NewBlock();
    EXPECT_EQ(progparts::DrawParamPartCounted(L"P044", drawn, values, 3, 7.0, 1.0, 1), 0);
    EXPECT_EQ(Contents(drawn), std::vector<std::string>{"POINT 0 ByLayer 7.000000,0.000000"})
        << "the drawer gets 20 values, those not given padded";
    progparts::ResetParamPartDrawer();
    const double twenty[20] = {1000, 800, 600};
    EXPECT_EQ(ParamPart_DrawByCode(L"P044", NewBlock(), twenty, 1.0, 1), -1);
}

}  // namespace
}  // namespace tarvo::paramparts::testing
