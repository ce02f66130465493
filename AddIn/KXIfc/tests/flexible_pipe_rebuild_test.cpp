// Imported flexible refrigerant pipes drawn by the real main plug-in: pieces and program elbows
// per inner point in one group, the size row nearest to the nominal size, and the bend angle
// written into the elbow's parameters.
#include "AddIn/KXIfc/rebuild/flexible_pipe_rebuild.h"
#include "AddIn/KXIfc/rebuild/pipe_rebuild.h"

#include "AddIn/KXIfc/tests/pipe_rebuild_fixture.h"

#include "AddIn/KXIfc/routines/entity_groups.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using host::Point3d;
using host::StringList;
using ifc_pipe_fixture::IfcPipeRebuild;
using ifc_pipe_fixture::PipeObject;

// The pipe pieces and parts of model space, in drawing order.
host::ObjectIdList PipePartsInDrawing()
{
    host::ObjectIdList parts;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return parts;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return parts;
    // Route kind 1 selects pipe parts, both straight pieces and elbows. Entity order is kept, so
    // the parts of a new run form the tail of the list.
    for (const host::ObjectId id : space->EntityIds())
        if (kxifc::RouteKind(id) == 1)
            parts.push_back(id);
    return parts;
}

// Field n of the part's first KX_LINK entry.
std::wstring LinkField(host::ObjectId id, std::size_t n)
{
    const std::optional<StringList> link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return {};
    // Works on a copy and cuts one leading field per step: for "a|b|c" and n = 1, "a|" is removed
    // and "b" is returned. Fields count from 0.
    std::wstring entry = link->front();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = entry.find(L'|');
        // Too few fields give an empty text, the same answer as for a part without a link record.
        if (at == std::wstring::npos)
            return {};
        entry.erase(0, at + 1);
    }
    // For the last field no bar is found, and substr with npos then returns the whole rest.
    return entry.substr(0, entry.find(L'|'));
}

// A flexible refrigerant pipe of 9.52 from (0, 0, 2800) to last through cp.
StringList FlexiblePipe(const std::wstring& last, const std::wstring& cp)
{
    StringList list = PipeObject(L"AR", L"MR", L"SR",
                                 {L"connecting_point_1", L"0,0,2800", L"connecting_point_2", last},
                                 {L"nominal_outer_size_1", L"9.52"});
    list.insert(list.end(), {L"Pset_BE-Bridge_FlexibleSegment", L"cp", cp});
    return list;
}

TEST_F(IfcPipeRebuild, FlexiblePipesBecomePiecesAndElbowsInOneGroup)
{
    struct Case {
        const char* what;
        std::wstring last, cp;
        std::size_t pieces, elbows;
    };
    // Each inner point becomes an elbow and splits the run once more, so three points give three
    // elbows between four pieces.
    const Case cases[] = {
        {"one point", L"1000,1000,2800", L"1000,0,2800", 2, 1},
        {"a half-quarter bend", L"1500,500,2800", L"1000,0,2800", 2, 1},
        {"three points", L"0,500,2800", L"1000,0,2800;1000,1000,2800;0,1000,2800", 4, 3},
    };
    kxifc::PipeMaterialRows table;
    for (const Case& c : cases) {
        const std::size_t before = PipePartsInDrawing().size();
        // A null id is the success answer for a run with bends, so the parts have to be found
        // through the drawing.
        EXPECT_TRUE(kxifc::MakePipe(FlexiblePipe(c.last, c.cp), table).IsNull())
            << c.what << ": the run is grouped and modelled here";
        host::ObjectIdList all = PipePartsInDrawing();
        const host::ObjectIdList made(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        std::size_t pieces = 0, elbows = 0;
        for (const host::ObjectId id : made) {
            // A part that is neither a straight piece nor marked PROG 1 counts as neither, and
            // shows up in the group's size below.
            if (kxifc::PieceKind(id) == 1)
                ++pieces;
            else if (kxifc::AttrText(id, L"PROG") == L"1")
                ++elbows;
        }
        EXPECT_EQ(pieces, c.pieces) << c.what;
        EXPECT_EQ(elbows, c.elbows) << c.what;
        ASSERT_FALSE(made.empty()) << c.what;
        const host::ObjectId group = kxifc::FindOwningGroup(made.front());
        ASSERT_FALSE(group.IsNull()) << c.what;
        int members = 0;
        ASSERT_EQ(RootComn_GetGroupSize(group, members), 0);
        // Ties the group to the expected total, so a part left out of it or a foreign one taken in
        // changes the number.
        EXPECT_EQ(static_cast<std::size_t>(members), c.pieces + c.elbows) << c.what;
        for (const host::ObjectId id : made) {
            if (kxifc::PieceKind(id) == 1)
                EXPECT_EQ(kxifc::AttrText(id, L"S120"), L"9.52") << c.what;
            else  // every turn here is to the left: view 2 in the link record
                EXPECT_EQ(LinkField(id, 5), L"02") << c.what;
        }
    }
}

TEST_F(IfcPipeRebuild, RefrigerantSizesAndBendAngles)
{
    struct SizeCase {
        double nominal;
        const wchar_t* size;
        double diameter;
    };
    // The nearest row wins, in either direction: 11.5 is 1.2 from 12.7 but 1.98 from 9.52. A size
    // below the whole table, such as 1.0, takes the smallest row and not an empty result.
    for (const SizeCase& c : {SizeCase{9.52, L"9.52", 9.52}, SizeCase{11.5, L"12.7", 12.7},
                              SizeCase{1.0, L"6.35", 6.35}}) {
        const kxifc::RefrigerantSize size = kxifc::NearestRefrigerantSize(L"CU", c.nominal);
        EXPECT_EQ(size.sizeText, c.size) << c.nominal;
        // Checked before the dereference below, which needs a value.
        ASSERT_TRUE(size.diameter.has_value());
        EXPECT_DOUBLE_EQ(*size.diameter, c.diameter);
    }
    EXPECT_TRUE(kxifc::NearestRefrigerantSize(L"NONE", 9.52).sizeText.empty())
        << "no table: no size";

    // A damaged table: its rows that are no sizes are passed over, and it is named.
    struct DamageCase {
        const char* what;
        const char* table;  // null: the file removed
        const wchar_t* size;
        const wchar_t* said;
    };
    // Each table with content holds exactly one good row, 6.35, so asking for 9.52 must fall back
    // to it. 1e999 has the form of a number but overflows a double. The cut row ends in 9.5, which
    // would read as a number, so only its missing line end tells that digits may be lost. Rows and
    // fields are counted from 1 in the messages.
    const DamageCase damages[] = {
        {"an infinite size", "6.35|CU|6.35|\n1e999|CU|9.52|\n", L"6.35",
         L"CU-RT.csv:2: field 1 (size): \"1e999\" is no number"},
        {"a diameter that is a word", "9.52|CU|abc|\n6.35|CU|6.35|\n", L"6.35",
         L"CU-RT.csv:1: field 3 (outer diameter): \"abc\" is no number"},
        {"a row without its diameter", "9.52|CU\n6.35|CU|6.35|\n", L"6.35",
         L"CU-RT.csv:1: 2 fields, 3 are needed"},
        {"a last row cut short", "6.35|CU|6.35|\n9.52|CU|9.5", L"6.35",
         L"CU-RT.csv:2: the last row has no line end"},
        {"an empty table", "", L"", L"CU-RT.csv: no size row"},
        {"no table", nullptr, L"", L"CU-RT.csv: not found"},
    };
    // The folder name is not ASCII, so it is given as UTF-8 explicitly and does not depend on the
    // system's code page.
    const fs::path table = m_folder / "drive-c" / "kx" / "System" / fs::u8path("材質") / "CU-RT.csv";
    for (const DamageCase& c : damages) {
        // Earlier messages are dropped for each case, so the text found below was caused by this
        // case's table.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        fs::remove(table);
        // The stream is a temporary that closes at the end of its statement, so the content is on
        // file before the lookup. Binary mode keeps the line ends exactly as given, which the
        // cut-row case depends on.
        if (c.table != nullptr)
            std::ofstream(table, std::ios::binary) << c.table;
        EXPECT_EQ(kxifc::NearestRefrigerantSize(L"CU", 9.52).sizeText, c.size) << c.what;
        EXPECT_NE(host::Transcript::Get().Text().find(c.said), std::wstring::npos)
            << c.what << ": " << host::ToUtf8(host::Transcript::Get().Text());
    }

    struct AngleCase {
        const char* what;
        Point3d p, v, n;
        double angle;
    };
    // Takes the point before, the bend and the point after. In the second row the direction
    // changes from 90 to 0 degrees, a plan difference of 270 that is folded to 360 - 270 = 90. In
    // the last row the outgoing leg is vertical and has no plan direction of its own, so it is
    // first turned into the plan.
    const AngleCase angles[] = {
        {"a quarter turn", {0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, 90},
        {"a plan difference of 270 is 90", {0, -1000, 0}, {0, 0, 0}, {1000, 0, 0}, 90},
        {"straight on", {0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, 0},
        {"a rise turned onto the plan about the level leg", {0, 0, 0}, {1000, 0, 0},
         {1000, 0, 1000}, 90},
    };
    for (const AngleCase& c : angles)
        EXPECT_NEAR(kxifc::RefrigerantBendAngle(c.p, c.v, c.n), c.angle, 1e-6) << c.what;
    // An item is a key and its value in one text, so the lookup for "A2:" yields what follows the
    // colon, with six decimals.
    const StringList parameters = kxifc::RefrigerantElbowParameters(9.52, 90, 2);
    std::wstring a2;
    ASSERT_EQ(kxifc::ValueOfKeyInParameterList(parameters, L"A2:", a2), 0);
    EXPECT_EQ(a2, L"90.000000");
    EXPECT_EQ(parameters.size(), 10u);
    // Here the view is plain "2", whereas the link record of a drawn elbow carries it as "02".
    EXPECT_EQ(parameters[8], L"VsNo:2");
}

}  // namespace
