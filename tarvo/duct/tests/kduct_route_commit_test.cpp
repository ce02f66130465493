// The flexible-duct route commit on a drawing: the drag's rubber band and piece block become a
// route piece grouped in an anonymous route group, a collinear segment merges into the last piece
// by the REDUCER rule, symbols cut the piece they sit on or not, and the lists, the 3D queue and
// the drag are left as the next segment needs them.
#include "queued_models_3d.h"
#include "tarvo/flexduct/route/kduct_route_commit.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// A test fills the drag with Band and Symbol in the order a user would, then calls Commit. The
// outcome is read from the palette's part, undo and group lists, from State() and from endPoint.
// The lists live on between commits, which is how a second segment continues the first; a test
// that loops over cases has to clear them itself to start a new route.
class KDuctRouteCommit : public KDuctDragTest {
protected:
    void SetUp() override
    {
        KDuctDragTest::SetUp();
        duct::flex::RegisterKDuctPieceMakers();
        // Double line is the default for these tests: Band then shows the piece block and hides
        // the line. The single-line test switches this off before it draws.
        palette.m_lineToggle = true;
        palette.m_strUseCode = L"SA";
        const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
        std::filesystem::create_directories(folder);
        // S401 and S304 are 0 in the template, so the 2500 and the 1000 the first test reads from
        // the piece must have been filled in on the way.
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(
            folder / "直管.csv", L"直管",
            {L"S016|MARU|1", L"S041|MARU|1", L"S120|0|6", L"S401|0|6", L"S402|0|6", L"S304|0|6"}));
        // The template has just been written, so anything cached from an earlier read of the same
        // path has to go first.
        host::ClearFileCache();
        palette.m_previewTag = kPieceTemplate;
        HoldQueued3DModels();
    }

    // This is the installation path as the palette holds it; its folder and file name must stay
    // the same as those SetUp writes under Installation().
    static constexpr const wchar_t* kPieceTemplate = L"C:\\kx\\Parts\\経路\\試験\\直管.csv";

    // An attribute template of one part whose items are "ID|value|type", numbered in order.
    void WriteTemplate(const std::filesystem::path& path, const std::wstring& name,
                       const std::vector<std::wstring>& items)
    {
        // The item S016|MARU|1 of the part 直管, standing first, becomes the line
        // 直管|直管|S016|MARU|1|1|1|1|, where the last but one field is the running number.
        std::wstring text;
        int number = 1;
        for (const std::wstring& item : items)
            text +=
                name + L"|" + name + L"|" + item + L"|1|" + std::to_wstring(number++) + L"|1|\n";
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }
    static std::wstring AttrOf(host::ObjectId part, const wchar_t* id)
    {
        std::wstring value;
        DuctCore_GetAttrValue(part, id, value);
        return value;
    }

    // The drag's previews of one segment: the piece block and its line, shown as the double-line
    // check shows them.
    void Band(const Point3d& start, const Point3d& end)
    {
        // The band appends two previews behind whatever the drag already holds, so their places
        // are counted from the length before. After one symbol this is 1: the piece block is at 1
        // and its line at 2. Exactly one of the two is shown.
        const int before = drag->Length();
        ASSERT_NE(KDuctCore_AppendRubberBand(start, end, &drag->Data(), palette), nullptr);
        drag->SetEntEnable(before, palette.m_lineToggle ? 1 : 0);
        drag->SetEntEnable(before + 1, palette.m_lineToggle ? 0 : 1);
    }
    // A symbol preview: a reference (outside the drawing) to a block of the name with connection
    // points, tagged with its template.
    void Symbol(const std::wstring& name, const std::vector<Point3d>& ports,
                const std::wstring& program = {})
    {
        host::ObjectId id;
        ASSERT_NO_FATAL_FAILURE(AddMarkBlock(name, ports, id));
        // The reference sits at the origin, so the connection points given to the block are also
        // their places in the drawing. The smart pointer owns it until the drag takes it over, so
        // a failed assertion in between does not leak it.
        auto reference = std::make_unique<host::BlockReference>(Point3d(), id);
        if (!program.empty()) {
            // The double-line program's name travels in the reference's own extended data, where
            // group 1001 names the application and 1000 holds the string. It is set before the
            // drag takes the reference.
            ASSERT_EQ(reference->SetXData(
                          {{1001, std::wstring(L"KX_DUCTPARA")}, {1000, L"複線PG:" + program}}),
                      host::Status::Ok);
        }
        (void)drag->Append(reference.release(), L"HXX symbol.csv");
    }
    int Commit(int flag = 1)
    {
        // The palette's part list goes in as the route so far and comes back with the new parts.
        // endPoint receives the end of the segment, and flag 0 commits as part of a join.
        return KDuctCore_CommitRoute(&drag->Data(), palette.m_routePartIds, &palette, 1, &endPoint,
                                     flag);
    }
    // A route piece's KX_ATTR as the records give it: shape and diameter.
    static void WriteShape(host::ObjectId piece, const std::wstring& shape,
                           const std::wstring& diameter)
    {
        // The commit compares S016 and S120 when it decides on a merge, so a test can make a piece
        // look rectangular or of another diameter by rewriting just these. A diameter of 200 gives
        // S120|200|2|1|11|1|.
        const host::StringList record{L"2|RTM-0001|1.00|", L"S016|" + shape + L"|2|1|10|1|",
                                      L"S120|" + diameter + L"|2|1|11|1|"};
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }
    static std::pair<Point3d, Point3d> RoutePoints(host::ObjectId piece)
    {
        Point3d start;
        Point3d end;
        EXPECT_EQ(RuleComn_rootPoint(piece, start, end, false), 0);
        return {start, end};
    }
    static std::wstring NameOf(host::ObjectId part)
    {
        wchar_t name[260] = {};
        // A part whose name cannot be read gives an empty string, so a check for a name prefix
        // fails plainly.
        return KxComn_GetIDByBlockName(part, name) == 0 ? std::wstring(name) : std::wstring();
    }
    static host::ObjectIdList MembersOf(host::ObjectId group)
    {
        host::ObjectIdList members;
        EXPECT_EQ(RootComn_GetGroupMember(group, members), 0);
        // Sorted by id, the members can be compared without regard to the order in which the group
        // stores them.
        std::sort(members.begin(), members.end());
        return members;
    }
    // The automatic hidden lines on, with their gap widths and linetype.
    void HideOn()
    {
        Settings().autoHide = true;
        Settings().hideWidth1 = 50;
        Settings().hideWidth2 = 100;
        Settings().autoHideLinetype = L"HIDE-DOTX1";
        auto table = host::OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
        ASSERT_TRUE(table);
        // The settings only name the linetype, and the drawing refuses an entity whose linetype it
        // lacks, so the record is added here too.
        ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(L"HIDE-DOTX1")));
    }
    // The lines a hidden-line cut left in the part's block to restore it by.
    static int HiddenLineCount(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        // -1 tells a part that cannot be opened from one that was opened and has no cut, which
        // gives 0.
        if (!reference)
            return -1;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return -1;
        int count = 0;
        for (const host::ObjectId id : block->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (line && host::EqualCaseless(line->Layer(), L"_KX_RECOVER"))
                ++count;
        }
        return count;
    }
    // An ordinary open for read fails on an erased object, and that is the sign used here. A null
    // id also counts as erased.
    static bool Erased(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }

    // A first piece from 0,0 to 1000,0 committed and given the records a rebuild reads.
    host::ObjectId FirstPiece()
    {
        Band({0, 0, 0}, {1000, 0, 0});
        EXPECT_EQ(Commit(), 0);
        EXPECT_EQ(palette.m_routePartIds.size(), 1u);
        if (palette.m_routePartIds.empty())
            return {};
        // The palette's diameter is 150 as well, so a piece from here differs from the next
        // segment in neither shape nor size unless the test rewrites it.
        WriteShape(palette.m_routePartIds[0], L"MARU", L"150");
        return palette.m_routePartIds[0];
    }

    // The start value is a point where no segment of these tests ends, so an end the commit did
    // not write would show.
    Point3d endPoint{-1, -1, -1};
};

TEST_F(KDuctRouteCommit, TheFirstBandBecomesOneDoubleLinePieceInANewAnonymousGroup)
{
    Band({0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(Commit(), 0);

    const host::ObjectIdList& parts = palette.m_routePartIds;
    ASSERT_EQ(parts.size(), 1u);
    const host::ObjectId piece = parts[0];
    EXPECT_EQ(KDuctCore_GetPartKind(piece), 1);
    // RTM marks the double-line piece; the single-line test expects RT without the M.
    EXPECT_EQ(NameOf(piece).rfind(L"RTM", 0), 0u) << NameOf(piece);
    const auto [start, end] = RoutePoints(piece);
    EXPECT_TRUE(Same(start, {0, 0, 0}));
    EXPECT_TRUE(Same(end, {1000, 0, 0}));
    EXPECT_TRUE(Same(endPoint, {1000, 0, 0}));

    const host::ObjectId group = State().routeGroup;
    ASSERT_FALSE(group.IsNull());
    EXPECT_EQ(MembersOf(group), host::ObjectIdList{piece});
    EXPECT_EQ(palette.m_routeGroupIds, host::ObjectIdList{group});
    std::wstring groupName;
    ASSERT_EQ(RootComn_GetGroupNameFromGroupOid(group, groupName), 0);
    // An anonymous group's name starts with an asterisk.
    EXPECT_EQ(groupName.rfind(L"*", 0), 0u) << groupName;

    // Its records: route kind 2, the template's items with the band's length and the flexible
    // mark, and the last piece height taken from them.
    const auto link = hostutil::XDataStrings(piece, L"KX_LINK");
    ASSERT_TRUE(link && !link->empty());
    EXPECT_EQ(link->front().rfind(L"2|", 0), 0u) << link->front();
    EXPECT_EQ(AttrOf(piece, L"S016"), L"MARU");
    // The band runs from 0 to 1000, and S304 takes that length.
    EXPECT_EQ(AttrOf(piece, L"S304"), L"1000");
    EXPECT_EQ(AttrOf(piece, L"$P0K"), L"1");
    EXPECT_EQ(AttrOf(piece, L"S401"), L"2500");
    EXPECT_TRUE(State().lastPieceHeightSet);
    EXPECT_EQ(State().lastPieceHeight, 2500.0);
    EXPECT_EQ(RuleComn_getGroupID(piece, 2), group);

    EXPECT_EQ(palette.m_undoIds, host::ObjectIdList{piece});
    const host::ObjectIdList queued = TakeQueued3DModels();
    // The piece is searched for in the queue and not compared with the whole of it, so other
    // entries or a repeated one do not matter.
    EXPECT_NE(std::find(queued.begin(), queued.end(), piece), queued.end());
    EXPECT_EQ(drag->Length(), 0);
}

TEST_F(KDuctRouteCommit, APreviewBlockTheDrawingRefusesIsLeftOutAndFreedOnce)
{
    // A linetype the drawing lacks makes the drawing refuse the block; the preview list still
    // holds it and frees it at the end of the commit, once (the address sanitizer checks).
    const auto refuseBlocks = [&] {
        // The count proves that there was a block to refuse; without it the test would also pass
        // on a drag that holds none.
        int refused = 0;
        for (int i = 0; i < drag->Length(); ++i)
            if (host::Cast<host::BlockReference>(drag->At(i)) != nullptr) {
                // Setting the name succeeds because the preview is not in the drawing yet. The
                // refusal comes later, when the commit tries to add the block.
                EXPECT_EQ(drag->At(i)->SetLinetype(L"NO_SUCH_LINETYPE"), host::Status::Ok);
                ++refused;
            }
        return refused;
    };
    // The double-line piece block of a band.
    Band({0, 0, 0}, {1000, 0, 0});
    ASSERT_GT(refuseBlocks(), 0);
    EXPECT_EQ(Commit(), 0);
    EXPECT_TRUE(palette.m_routePartIds.empty());
    EXPECT_EQ(drag->Length(), 0);
    // A symbol on a committed piece.
    const host::ObjectId piece = FirstPiece();
    ASSERT_FALSE(piece.IsNull());
    Symbol(L"RBV-TEST", {{400, 0, 0}, {600, 0, 0}});
    ASSERT_EQ(refuseBlocks(), 1);
    EXPECT_EQ(Commit(), 0);
    // The symbol lies on the piece between 400 and 600, but as it never got into the drawing the
    // piece must be neither cut nor joined by a part.
    EXPECT_EQ(palette.m_routePartIds, host::ObjectIdList{piece});
    EXPECT_FALSE(Erased(piece));
    EXPECT_EQ(drag->Length(), 0);
}

TEST_F(KDuctRouteCommit, ASingleLineBandBecomesARouteLineBlock)
{
    palette.m_lineToggle = false;
    Band({0, 0, 0}, {0, 800, 0});
    ASSERT_EQ(Commit(), 0);

    ASSERT_EQ(palette.m_routePartIds.size(), 1u);
    const host::ObjectId piece = palette.m_routePartIds[0];
    const std::wstring name = NameOf(piece);
    EXPECT_EQ(name.rfind(L"RT", 0), 0u) << name;
    // RTM also begins with RT, so the check above would accept a double-line piece; this one rules
    // it out.
    EXPECT_NE(name.rfind(L"RTM", 0), 0u) << name;
    const auto [start, end] = RoutePoints(piece);
    EXPECT_TRUE(Same(start, {0, 0, 0}));
    EXPECT_TRUE(Same(end, {0, 800, 0}));
    EXPECT_EQ(MembersOf(State().routeGroup), host::ObjectIdList{piece});
}

TEST_F(KDuctRouteCommit, ACollinearSegmentMergesByTheReducerRule)
{
    struct Case {
        const char* name;
        std::string option;    // [ｵﾌﾟｼｮﾝ] lines
        const wchar_t* shape;  // the first piece's S016
        const wchar_t* diameter;
        Point3d secondEnd;
        bool merges;
    };
    // With REDUCER=OFF a round piece is extended only when its S120 equals the palette's 150,
    // since a change of size then needs a piece of its own. A KAKU piece is extended even at 200.
    // Without the option the size does not matter, but the direction does: a segment to (1000,700)
    // always leaves two pieces.
    const Case cases[] = {
        {"REDUCER OFF, the palette's diameter: one piece",
         "REDUCER=OFF",
         L"MARU",
         L"150",
         {2000, 0, 0},
         true},
        {"REDUCER OFF, another diameter: a second piece",
         "REDUCER=OFF",
         L"MARU",
         L"200",
         {2000, 0, 0},
         false},
        {"REDUCER OFF, a rectangular piece whatever its size",
         "REDUCER=OFF",
         L"KAKU",
         L"200",
         {2000, 0, 0},
         true},
        {"reducers on, another diameter: one piece", "", L"MARU", L"200", {2000, 0, 0}, true},
        {"a turn is no continuation", "", L"MARU", L"150", {1000, 700, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText("", c.option);
        // Pieces of earlier cases stay in the drawing at the same points, so the lists and the
        // route group are emptied to make the next band start a new route.
        palette.m_routePartIds.clear();
        palette.m_undoIds.clear();
        palette.m_routeGroupIds.clear();
        State().routeGroup = {};
        Band({0, 0, 0}, {1000, 0, 0});
        ASSERT_EQ(Commit(), 0);
        ASSERT_EQ(palette.m_routePartIds.size(), 1u);
        const host::ObjectId first = palette.m_routePartIds[0];
        // The records are rewritten between the commits because the second one reads them from the
        // piece already in the drawing.
        WriteShape(first, c.shape, c.diameter);

        Band({1000, 0, 0}, c.secondEnd);
        ASSERT_EQ(Commit(), 0);
        const host::ObjectIdList& parts = palette.m_routePartIds;
        if (c.merges) {
            ASSERT_EQ(parts.size(), 1u);
            // A merge does not stretch the old piece: a new one from 0 to 2000 takes its place in
            // the part list and in the undo list, and the old one is erased.
            EXPECT_NE(parts[0], first);
            EXPECT_TRUE(Erased(first));
            const auto [start, end] = RoutePoints(parts[0]);
            EXPECT_TRUE(Same(start, {0, 0, 0}));
            EXPECT_TRUE(Same(end, c.secondEnd));
            EXPECT_EQ(palette.m_undoIds, parts);
            EXPECT_TRUE(Same(endPoint, c.secondEnd));
        } else {
            ASSERT_EQ(parts.size(), 2u);
            EXPECT_EQ(parts[0], first);
            EXPECT_FALSE(Erased(first));
            EXPECT_EQ(palette.m_undoIds, parts);
            const host::ObjectIdList members = MembersOf(State().routeGroup);
            EXPECT_EQ(members.size(), 2u);
        }
    }
}

TEST_F(KDuctRouteCommit, WhileTheReducerPreviewIsShownOnlyTheReducerBecomesAPart)
{
    const host::ObjectId first = FirstPiece();
    Symbol(L"RBHPRR-TEST", {{1000, 0, 0}, {1200, 0, 0}});
    Band({1000, 0, 0}, {2000, 0, 0});
    // The drag holds the reducer first and then a band. While this flag is set the band is
    // dropped, so the route grows by one part and not two, yet the drag is emptied all the same.
    State().rbhprrPreview = true;
    ASSERT_EQ(Commit(), 0);

    const host::ObjectIdList& parts = palette.m_routePartIds;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(NameOf(parts[1]).rfind(L"RBHPRR", 0), 0u) << NameOf(parts[1]);
    EXPECT_EQ(KDuctCore_GetPartKind(parts[0]), 1);
    EXPECT_EQ(drag->Length(), 0);
    (void)first;

    // The next segment leaves from the reducer's far connection point.
    State().rbhprrPreview = false;
    State().rbhprrFollowUp = true;
    // The band starts at 1100, inside the reducer that spans 1000 to 1200. The commit moves the
    // start to the far connection point, so the piece runs from 1200 to 2000 and does not overlap
    // the reducer.
    Band({1100, 0, 0}, {2000, 0, 0});
    ASSERT_EQ(Commit(), 0);
    // The name is a reference to the palette's own list, so it already shows the third part.
    ASSERT_EQ(parts.size(), 3u);
    const auto [start, end] = RoutePoints(parts[2]);
    EXPECT_TRUE(Same(start, {1200, 0, 0}));
    EXPECT_TRUE(Same(end, {2000, 0, 0}));
}

TEST_F(KDuctRouteCommit, AnRbvSymbolLastInTheDragIsAddedWithoutCuttingThePiece)
{
    (void)FirstPiece();
    Band({1000, 0, 0}, {1000, 900, 0});
    ASSERT_EQ(Commit(), 0);
    ASSERT_EQ(palette.m_routePartIds.size(), 2u);
    const host::ObjectIdList before = palette.m_routePartIds;
    WriteShape(before[1], L"MARU", L"150");

    // Both connection points lie along the second piece, x 1000 from 0 to 900. On a route of one
    // piece such a symbol cuts; here, with two pieces before it, both keep their ids and the
    // symbol is added as a third part.
    Symbol(L"RBV-TEST", {{1000, 400, 0}, {1000, 600, 0}});
    ASSERT_EQ(Commit(), 0);
    const host::ObjectIdList& parts = palette.m_routePartIds;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], before[0]);
    EXPECT_EQ(parts[1], before[1]);
    EXPECT_FALSE(Erased(before[1]));
    EXPECT_EQ(NameOf(parts[2]).rfind(L"RBV", 0), 0u);
    EXPECT_EQ(MembersOf(State().routeGroup).size(), 3u);
}

TEST_F(KDuctRouteCommit, AnRbvSymbolFirstOnAOnePieceRouteCutsItOnlyAlongThePiece)
{
    struct Case {
        const char* name;
        std::vector<Point3d> ports;
        bool cuts;
    };
    // What decides is whether the line through the two connection points runs along the piece. 400
    // to 600 and 600 to 400 both cut it; a symbol from y -100 to 100 at x 500 crosses it and
    // leaves it whole.
    const Case cases[] = {
        {"along the piece", {{400, 0, 0}, {600, 0, 0}}, true},
        {"along the piece, the other sense", {{600, 0, 0}, {400, 0, 0}}, true},
        {"across the piece", {{500, -100, 0}, {500, 100, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        palette.m_routePartIds.clear();
        palette.m_undoIds.clear();
        State().routeGroup = {};
        const host::ObjectId piece = FirstPiece();
        // The row's index becomes part of the block name, RBV-T0, RBV-T1 and RBV-T2, so the cases
        // do not share a block with the wrong connection points.
        Symbol(L"RBV-T" + std::to_wstring(&c - cases), c.ports);
        ASSERT_EQ(Commit(), 0);
        const host::ObjectIdList& parts = palette.m_routePartIds;
        ASSERT_GE(parts.size(), 2u);
        EXPECT_EQ(NameOf(parts.back()).rfind(L"RBV", 0), 0u);
        EXPECT_EQ(Erased(piece), c.cuts);
        // After a cut the first entry must be a new piece, since the erased one may not stay in
        // the list.
        EXPECT_EQ(parts.front() != piece, c.cuts);
    }
}

TEST_F(KDuctRouteCommit, ATeeOnThePieceSplitsItAndJoinsTheRoute)
{
    const host::ObjectId piece = FirstPiece();
    // The tee's run takes 400 to 600 out of the piece from 0 to 1000, leaving 0 to 400 and 600 to
    // 1000. The third connection point, (500,200), is the branch and plays no part in the split.
    Symbol(L"RBT-TEST", {{400, 0, 0}, {600, 0, 0}, {500, 200, 0}});
    ASSERT_EQ(Commit(), 0);

    EXPECT_TRUE(Erased(piece));
    const host::ObjectIdList& parts = palette.m_routePartIds;
    ASSERT_EQ(parts.size(), 3u);
    const auto [firstStart, firstEnd] = RoutePoints(parts[0]);
    EXPECT_TRUE(Same(firstStart, {0, 0, 0}));
    EXPECT_TRUE(Same(firstEnd, {400, 0, 0}));
    const auto [secondStart, secondEnd] = RoutePoints(parts[1]);
    EXPECT_TRUE(Same(secondStart, {600, 0, 0}));
    EXPECT_TRUE(Same(secondEnd, {1000, 0, 0}));
    EXPECT_EQ(NameOf(parts[2]).rfind(L"RBT", 0), 0u);
    // The undo list has to follow the split as well: the old id goes and both halves and the tee
    // come in, in the same order as in the part list.
    EXPECT_EQ(palette.m_undoIds, parts);
    EXPECT_EQ(MembersOf(State().routeGroup).size(), 3u);
}

TEST_F(KDuctRouteCommit, ANewElbowAtTheRoutesElbowTakesItsPlace)
{
    const host::ObjectId piece = FirstPiece();
    // What the route starts from holds the piece's first end.
    (void)builder->PartAt(L"RBL-START", {0, 0, 0}, {{0, 0, 0}, {0, -200, 0}}, 2);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-OLD", {1000, 0, 0}, {{1000, 0, 0}, {1000, 200, 0}}, 2);
    std::wstring groupName;
    // The old elbow is placed by the builder and not by a commit, so the group, the part list and
    // the undo list are brought up to date by hand to make it a part of the route.
    ASSERT_EQ(RootComn_AddGroupMember(State().routeGroup, elbow, groupName), 0);
    palette.m_routePartIds.push_back(elbow);
    palette.m_undoIds.push_back(elbow);

    // The new elbow turns the other way at the same point.
    Symbol(L"RBL-NEW", {{1000, 0, 0}, {1000, -200, 0}});
    ASSERT_EQ(Commit(), 0);

    EXPECT_TRUE(Erased(elbow));
    const host::ObjectIdList& parts = palette.m_routePartIds;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(KDuctCore_GetPartKind(parts[0]), 1);
    // The piece may be kept or rebuilt. Either is accepted as long as the list agrees: an erased
    // piece must have been replaced by another id, a kept one must still be listed.
    EXPECT_EQ(Erased(piece), parts[0] != piece);
    const auto [start, end] = RoutePoints(parts[0]);
    EXPECT_TRUE(Same(start, {0, 0, 0}));
    EXPECT_TRUE(Same(end, {1000, 0, 0}));
    EXPECT_EQ(NameOf(parts[1]).rfind(L"RBL-NEW", 0), 0u);
    EXPECT_EQ(std::count(palette.m_undoIds.begin(), palette.m_undoIds.end(), elbow), 0);
    // Two commits worked on the same group, but it may be listed just once.
    EXPECT_EQ(std::count(palette.m_routeGroupIds.begin(), palette.m_routeGroupIds.end(),
                         State().routeGroup),
              1);
}

TEST_F(KDuctRouteCommit, ARiserEndOfTheDoubleLineRiserProgramsLeavesThePieceUncut)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* program;
        bool cuts;
    };
    // The geometry is the same in all rows, so the program name alone makes the difference: LJD461
    // and LJD141 leave the piece whole, while LJD120 cuts it although its symbol begins with RBSTD
    // like the first.
    const Case cases[] = {
        {L"RBSTD-A", L"LJD461", false},
        {L"RBSTU-B", L"LJD141", false},
        {L"RBSTD-C", L"LJD120", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        palette.m_routePartIds.clear();
        palette.m_undoIds.clear();
        State().routeGroup = {};
        const host::ObjectId piece = FirstPiece();
        Symbol(c.name, {{400, 0, 0}, {600, 0, 0}}, c.program);
        ASSERT_EQ(Commit(), 0);
        EXPECT_EQ(Erased(piece), c.cuts);
        ASSERT_FALSE(palette.m_routePartIds.empty());
        EXPECT_EQ(NameOf(palette.m_routePartIds.back()).rfind(c.name, 0), 0u);
    }
}

TEST_F(KDuctRouteCommit, ARiserCommitFromEquipmentAddsTheConnectingRiserSymbol)
{
    struct Case {
        const char* name;
        int risers;  // "RBS" previews before the band
        bool connects;
    };
    const Case cases[] = {
        {"two risers: a riser commit", 2, true},
        {"one riser without the riser flag: none", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId equipment = builder->PartAt(L"KK-E", {0, 0, 0}, {{0, 0, 0}}, 0);
        // The route begins at the equipment, so it stands in the part list before the drag is
        // committed.
        palette.m_routePartIds = {equipment};
        palette.m_undoIds.clear();
        State().routeGroup = {};
        for (int i = 0; i < c.risers; ++i)
            Symbol(L"RBS-" + std::to_wstring(c.risers) + L"-" + std::to_wstring(i),
                   {{100.0 * i, 0, 0}, {100.0 * (i + 1), 0, 0}});
        // The risers stand end to end in steps of 100, and the band starts where the last one
        // stops: with two risers it runs from 200 to 1200.
        const double start = 100.0 * c.risers;
        Band({start, 0, 0}, {start + 1000, 0, 0});
        HoldQueued3DModels();
        ASSERT_EQ(Commit(), 0);

        const host::ObjectIdList& parts = palette.m_routePartIds;
        const host::ObjectIdList& undo = palette.m_undoIds;
        // The part list holds the equipment, the risers and the new piece, which is 4 for two
        // risers and 3 for one. The connecting riser is not counted here; it shows in the undo
        // list, which then has two entries.
        ASSERT_EQ(parts.size(), 2u + static_cast<std::size_t>(c.risers));
        ASSERT_EQ(undo.size(), c.connects ? 2u : 1u);
        EXPECT_EQ(undo.back(), parts.back());
        if (c.connects) {
            // Before the undo list's last entry, outside the route part list, queued for 3D.
            const host::ObjectId riser = undo.front();
            EXPECT_EQ(NameOf(riser).rfind(L"RBS", 0), 0u) << host::ToUtf8(NameOf(riser));
            EXPECT_EQ(std::count(parts.begin(), parts.end(), riser), 0);
            const host::ObjectIdList queued = TakeQueued3DModels();
            EXPECT_GE(std::count(queued.begin(), queued.end(), riser), 1);
        }
    }
}

// The whole-route switch each time the linked section is asked to draw plan parts again.
std::vector<int>& WholeRouteSwitches()
{
    // The recorder is a plain function and cannot carry state of its own, so it shares this list
    // with the test. The list outlives a test and has to be cleared before use.
    static std::vector<int> seen;
    return seen;
}
void RecordWholeRouteSwitch(const host::ObjectIdList&, const std::wstring&, double)
{
    // The switch is noted at the moment of the call, because it is back at 0 when the commit
    // returns.
    WholeRouteSwitches().push_back(flexduct::FlexLinkedUpdateFlags().wholeRouteUpdate);
}

TEST_F(KDuctRouteCommit, InAPlanWithSectionsARiserCommitSendsItsWholeRouteAsOne)
{
    LinkOtherDocument();
    WholeRouteSwitches().clear();
    duct::SetKDuctSectionFromPlanRoutine(RecordWholeRouteSwitch);
    const host::ObjectId equipment = builder->PartAt(L"KK-E", {0, 0, 0}, {{0, 0, 0}}, 0);
    palette.m_routePartIds = {equipment};
    palette.m_undoIds.clear();
    for (int i = 0; i < 2; ++i)
        Symbol(L"RBS-W-" + std::to_wstring(i), {{100.0 * i, 0, 0}, {100.0 * (i + 1), 0, 0}});
    Band({200, 0, 0}, {1200, 0, 0});
    const int result = Commit();
    // The recorder is taken out before the first assertion on the result, as a failing assertion
    // leaves the test at once and would keep it installed for the tests that follow.
    duct::SetKDuctSectionFromPlanRoutine(nullptr);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(palette.m_undoIds.size(), 2u) << "the connecting riser was made";
    // The parts' own steps first, then the route with its riser as one whole-route update.
    const std::vector<int>& seen = WholeRouteSwitches();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), 1);
    // Exactly one call may run with the switch on, and the check before says it is the last one:
    // the single parts go out with it off.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 1);
    EXPECT_EQ(flexduct::FlexLinkedUpdateFlags().wholeRouteUpdate, 0);
}

TEST_F(KDuctRouteCommit, AJoinKeepsTheFirstThreePartsOutOfTheHiddenLinePass)
{
    ASSERT_NO_FATAL_FAILURE(HideOn());
    // The default flag lets the hidden-line pass cut the lower piece. With 0 the route counts as
    // being joined, and as it has just two parts, both are among the first three that are left
    // out.
    for (const int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        palette.m_routePartIds.clear();
        palette.m_undoIds.clear();
        State().routeGroup = {};
        const double y = flag == 1 ? 0.0 : 5000.0;  // the rounds do not cross
        palette.m_strFL = L"2500";
        Band({0, y, 0}, {1000, y, 0});
        ASSERT_EQ(Commit(), 0);
        ASSERT_EQ(palette.m_routePartIds.size(), 1u);
        const host::ObjectId upper = palette.m_routePartIds[0];
        // A lower piece crossing it, in the same route.
        palette.m_strFL = L"1000";
        Band({500, y - 500, 0}, {500, y + 500, 0});
        ASSERT_EQ(Commit(flag), 0);
        ASSERT_EQ(palette.m_routePartIds.size(), 2u);
        const host::ObjectId lower = palette.m_routePartIds[1];
        ASSERT_NE(lower, upper);
        // A cut leaves recover lines in the lower piece's block, so the count tells whether the
        // pass has been there.
        EXPECT_EQ(HiddenLineCount(lower) > 0, flag == 1);
    }
}

TEST_F(KDuctRouteCommit, ThePartBeforeARiserSymbolGetsItsHiddenLinesRedone)
{
    ASSERT_NO_FATAL_FAILURE(HideOn());
    // An upper piece and a lower one crossing it, made while joining: the lower is not cut.
    palette.m_strFL = L"2500";
    Band({0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(Commit(0), 0);
    palette.m_strFL = L"1000";
    Band({500, -500, 0}, {500, 500, 0});
    ASSERT_EQ(Commit(0), 0);
    ASSERT_EQ(palette.m_routePartIds.size(), 2u);
    const host::ObjectId lower = palette.m_routePartIds[1];
    // The count after the call means something only if the piece starts without any cut, and that
    // is why both pieces were committed with flag 0.
    ASSERT_EQ(HiddenLineCount(lower), 0);

    const host::ObjectId riser = builder->PartAt(L"RBSL-T", {500, 500, 0}, {{500, 500, 0}}, 2);
    const host::ObjectId elbow = builder->PartAt(L"RBL-T", {500, 500, 0}, {{500, 500, 0}}, 2);
    // Not a riser symbol: nothing is redone; outside the last count entries neither.
    KDuctCore_HideAtRiserSymbols(0, 0, {lower, elbow});
    EXPECT_EQ(HiddenLineCount(lower), 0);
    // With a count of 1 just the elbow at the end is looked at; the riser symbol before it is out
    // of reach.
    KDuctCore_HideAtRiserSymbols(0, 1, {lower, riser, elbow});
    EXPECT_EQ(HiddenLineCount(lower), 0);
    // A count of 2 reaches the riser symbol, and the part listed just before it is redone. That
    // part may itself lie outside the last two entries, as the lower piece does here.
    KDuctCore_HideAtRiserSymbols(0, 2, {lower, riser, elbow});
    EXPECT_GT(HiddenLineCount(lower), 0);
}

}  // namespace
}  // namespace tarvo::testing
