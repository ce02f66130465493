// The rack drag's preview services: equipment port records as route starts and the symbol count
// of the preview.
#include "tarvo/rack/rack_preview_services.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

namespace tarvo::rack {
namespace {

using RackPreviewServicesTest = tarvo::testing::TarvoTest;

// Places a panel at level 2000 (S401) with 100 in S122 and the given port record in SPP1. Of its
// two connection marks the port cases aim at (100,0,0), so a point near that mark is what lets a
// record be read.
host::ObjectId Equipment(kxcomn_test::RouteDrawingBuilder& builder, const std::wstring& port)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-PANEL";
    spec.connectMarks = {{100, 0, 0}, {0, 100, 0}};
    spec.attributes = {{L"S401", L"2000"}, {L"S122", L"100"}, {L"SPP1", port}};
    return builder.Place(spec);
}

TEST_F(RackPreviewServicesTest, PortRecords)
{
    // The field after the four texts is an offset added to S401: $S122 gives 2000 + 100 = 2100,
    // and 50 gives 2050. A closing E sets the end flag to 1. Where no record is read, the level is
    // still 2000 and the flag is -1.
    struct Case {
        const char* name;
        std::wstring record;
        host::Point3d point;
        bool read;
        double level;
        int endFlag;
    } cases[] = {
        {"offset from an attribute", L"R,電灯,一般,W,H,$S122", {100, 0, 0}, true, 2100, 0},
        {"offset and end mark", L"R,電灯,一般,W,H,50,E", {100, 0, 0}, true, 2050, 1},
        {"no offset", L"r,電灯,一般,W,H", {100, 0, 0}, true, 2000, 0},
        {"not a rack port", L"P,電灯,一般,W,H", {100, 0, 0}, false, 2000, -1},
        {"0.05 off counts as the point", L"R,a,b,c,d", {100.05, 0, 0}, true, 2000, 0},
        {"0.2 off does not", L"R,a,b,c,d", {100.2, 0, 0}, false, 2000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh drawing for each case leaves a single panel in it, with just that case's port
        // record.
        kxcomn_test::RouteDrawingBuilder builder;
        const host::ObjectId part = Equipment(builder, c.record);
        std::array<std::wstring, 4> texts;
        double level = 0;
        // 9 is none of the expected flags, so a flag left unwritten fails the comparison; the
        // level starts at 0 for the same reason.
        int endFlag = 9;
        EXPECT_EQ(GetRackPortRecord(part, c.point, texts, level, endFlag), c.read);
        EXPECT_DOUBLE_EQ(level, c.level);
        EXPECT_EQ(endFlag, c.endFlag);
        // The four texts are the fields after the leading letter, in order, so texts[0] is 電灯 and
        // texts[3] is H. Records with a,b,c,d test the distance alone and skip this.
        if (c.read && c.record.find(L"電灯") != std::wstring::npos) {
            EXPECT_EQ(texts[0], L"電灯");
            EXPECT_EQ(texts[3], L"H");
        }
    }
}

TEST_F(RackPreviewServicesTest, SymbolCountsByPartName)
{
    kxcomn_test::RouteDrawingBuilder builder;
    CDrag drag;
    // The first three names are one elbow, one slope and one tee. RT-1 falls in none of the counts
    // checked below, which add up to 3, but it is part of the returned total of 4.
    for (const wchar_t* name : {L"RB45L-1", L"RBSLU-1", L"RBTH-1", L"RT-1"}) {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}};
        const host::ObjectId placed = builder.Place(spec);
        const host::ObjectId block =
            host::OpenForRead<host::BlockReference>(placed)->BlockRecordId();
        // The drag gets a new reference to the placed part's block, with the part name as the
        // piece's text too.
        drag.Append(new host::BlockReference({0, 0, 0}, block), name);
    }
    RackPreviewSymbolCounts counts;
    // A leftover 5 shows that the counts are reset before counting and not added to.
    counts.crosses = 5;
    EXPECT_EQ(CountRackPreviewSymbols(drag, counts), 4);
    EXPECT_EQ(counts.elbows, 1);
    EXPECT_EQ(counts.slopes, 1);
    EXPECT_EQ(counts.tees, 1);
    EXPECT_EQ(counts.crosses, 0);
    EXPECT_EQ(counts.stands, 0);
    EXPECT_EQ(counts.sizeChanges, 0);
    drag.RemoveAll(0);
}

TEST_F(RackPreviewServicesTest, StraightPreviewIsTheRouteMarkThenTheLine)
{
    kxcomn_test::RouteDrawingBuilder builder;
    CDrag drag;
    CCRackView palette;
    palette.partTablePath = L"C:\\kx\\ﾗｯｸ\\強電用.csv";
    host::Line* line = AppendRackStraightPreview({0, 0, 0}, {3000, 0, 0}, drag, palette);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(drag.Length(), 2);
    std::wstring markText, lineText;
    int markEnabled = 0, lineEnabled = 0;
    auto* mark = dynamic_cast<host::BlockReference*>(drag.At(0, &markEnabled, &markText));
    // The returned pointer is the very line the drag holds as piece 1, not a copy of it.
    EXPECT_EQ(drag.At(1, &lineEnabled, &lineText), line);
    // The cast gives null if piece 0 is not a block reference, so this check has to come before
    // the block is opened through it.
    ASSERT_NE(mark, nullptr);
    // The text is RT, a space and the palette's part table path, and the mark and the line carry
    // the same one.
    EXPECT_EQ(markText, L"RT C:\\kx\\ﾗｯｸ\\強電用.csv");
    EXPECT_EQ(lineText, markText);
    EXPECT_EQ(markEnabled, 1);
    EXPECT_EQ(lineEnabled, 1);
    EXPECT_EQ(line->EndPoint()->x, 3000.0);
    auto block = host::OpenForRead<host::BlockRecord>(mark->BlockRecordId());
    EXPECT_EQ(block->Name().rfind(L"RTM-", 0), 0u);
    // The straight-piece skeleton: two connection points, two length points, three lines.
    int connections = 0, lengths = 0, lines = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        // Opening an id as a type it does not have gives a null result, so the open doubles as the
        // type test; the layer then tells connection points from length points.
        if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            connections += point->Layer() == KXCONECT_LAYER ? 1 : 0;
            lengths += point->Layer() == KXLENGTH_LAYER ? 1 : 0;
        }
        lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
    }
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(lengths, 2);
    EXPECT_EQ(lines, 3);
    drag.RemoveAll(1);
}

// The joint builder the rack engine registers: records what it was handed and names a fitting.
struct JointCall {
    int calls = 0;
    // -1 stands for no call yet, as the palette's choice in the test is 1.
    int girderStyle = -1;
    host::Point3d first, insertion, second, dragPoint;
    bool toggle = false;
};
// RackJointPreview takes the address of a free function, which cannot carry a test's state, so the
// record sits at namespace scope and is cleared before each round.
JointCall lastJoint;

int RecordJoint(host::Entity*& /*preview*/, int girderStyle, const host::Point3d& first,
                const host::Point3d& insertion, const host::Point3d& second,
                const host::Point3d& dragPoint, std::vector<host::Point3d>&, int, bool toggle)
{
    // The old call count is read before the record is overwritten, so a second call would give 2.
    lastJoint = {lastJoint.calls + 1, girderStyle, first, insertion, second, dragPoint, toggle};
    // The fitting is handed back through these globals and not through the arguments: after the
    // call the test finds the table name in the piece's text and the code and parameters in
    // RackPieceTable.
    RackFittingTable = L"両側分岐.csv";
    RackFittingCode = L"LJDF50";
    RackFittingParams.fill(7.0);
    return 0;
}

TEST_F(RackPreviewServicesTest, StartPreviewRebuiltAtTheRackPartAndRenamed)
{
    kxcomn_test::RouteDrawingBuilder builder;
    // The elbow stands at (1000,0,0), with ends at (1000,500,0) and (500,0,0). These come back in
    // the joint call as insertion, first and second, in the order the ends are given here.
    const host::ObjectId elbow =
        builder.PartAt(L"RBL-1", {1000, 0, 0}, {{1000, 500, 0}, {500, 0, 0}}, 4);
    CDrag drag;
    CCRackView palette;
    palette.girderStyleChoice = 1;
    palette.teeCrossToggle = true;
    drag.Data().point = {1000, 900, 0};
    RackRouteLevel = 2500;
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "with the joint builder" : "without it");
        RackJointPreview = registered ? &RecordJoint : nullptr;
        lastJoint = {};
        // Reset in each round because RecordJoint overwrites it. Without the joint builder, this
        // is the name that ends up in the piece's text.
        RackFittingTable = L"水平エルボ.csv";
        // The file name in this text differs from both expected ones, so either round shows a
        // rename. Only the part after the last backslash changes; the TXX prefix and the folder
        // stay.
        drag.Append(new host::Line({0, 0, 0}, {1, 0, 0}),
                    L"TXX C:\\kx\\子桁\\外直角曲がり分岐.csv");
        EXPECT_EQ(RebuildRackStartPreview(drag, palette, elbow), 0);
        std::wstring text;
        drag.At(0, nullptr, &text);
        EXPECT_EQ(lastJoint.calls, registered ? 1 : 0);
        if (registered) {
            EXPECT_EQ(lastJoint.girderStyle, 1);
            EXPECT_EQ(lastJoint.first.DistanceTo({1000, 500, 0}), 0.0);
            EXPECT_EQ(lastJoint.insertion.DistanceTo({1000, 0, 0}), 0.0);
            EXPECT_EQ(lastJoint.second.DistanceTo({500, 0, 0}), 0.0);
            EXPECT_EQ(lastJoint.dragPoint.DistanceTo({1000, 900, 0}), 0.0);
            EXPECT_TRUE(lastJoint.toggle);
            EXPECT_EQ(text, L"TXX C:\\kx\\子桁\\両側分岐.csv");
            EXPECT_EQ(RackPieceTable[0].code, L"LJDF50");
            EXPECT_EQ(RackPieceTable[0].params[3], 7.0);
        } else {
            EXPECT_EQ(text, L"TXX C:\\kx\\子桁\\水平エルボ.csv");
        }
        // The level comes from RackRouteLevel and is filled in whether or not a joint builder is
        // registered.
        EXPECT_EQ(RackPieceTable[0].level, 2500.0);
        EXPECT_EQ(RackPieceTable[0].count, 1.0);
        // The next round reads piece 0 again, so this round's piece must be gone by then.
        drag.RemoveAll(0);
    }
    // The hook is a global and would otherwise still point to RecordJoint in later tests of the
    // same process.
    RackJointPreview = nullptr;
}

}  // namespace
}  // namespace tarvo::rack
