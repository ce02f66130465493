// Undoing hidden-line cuts and mending the gaps of single-line route pieces, on route pieces
// built as the route engines build them: the reference at the piece's start, its line along the
// block's X axis, connection and length points at both ends.
#include "tarvo/common/hide/hide_undo.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/standin/pending_calls.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

namespace tarvo::testing {
namespace {

// A line of a block in block coordinates, for comparing contents.
struct Stored {
    std::wstring layer;
    double x0, y0, x1, y1;
    bool primary;  // carries KX_HIGE_PRIMARY
    // Sorts by layer and then by exact coordinates. The primary flag takes no part, so two lines
    // that differ only in it can come out of the sort in either order.
    bool operator<(const Stored& o) const
    {
        return std::tie(layer, x0, y0, x1, y1) < std::tie(o.layer, o.x0, o.y0, o.x1, o.y1);
    }
    // Looser than the order above: coordinates may differ by less than 1e-6, so 450.0000001 equals
    // 450, but the layer and the primary flag must match exactly.
    bool operator==(const Stored& o) const
    {
        const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
        return layer == o.layer && near(x0, o.x0) && near(y0, o.y0) && near(x1, o.x1) &&
               near(y1, o.y1) && primary == o.primary;
    }
};
using Spans = std::vector<std::pair<double, double>>;

// The tests build route pieces with Piece, change their blocks through Redraw and Add, run the
// hide functions on the references and read the definitions back with Lines, SpansOn and CountOn.
// What is read back is in block coordinates, so the expected numbers do not depend on where or at
// what angle a piece lies.
class HideUndoTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // The helpers below drop the status of SetLayer, so the layers they name are made here,
        // where a failure stops the setup.
        for (const wchar_t* layer : {L"PIPE", L"_KX_CONNECT", L"_KX_LENGTH", L"_KX_細線",
                                     L"_KX_HIDE", L"_KX_RECOVER", L"_KX_HIDEMARK", L"_KX_経路記号"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        // The expected gaps rest on these values: a crossing at x 500 is expected to leave a gap
        // from 450 to 550, which is 50 to each side at scale 1.
        Settings().hideWidth1 = 50;
        Settings().hideWidth2 = 100;
        KxComn_SetScale(1.0);
    }

    // A pipe route piece from a to b at level 2500 ("RT-P" by default): its line on PIPE, a fine
    // line 10 beside it (unless bare), and its points.
    host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b, bool bare = false,
                         const wchar_t* name = L"RT-P")
    {
        // The block is drawn from x 0 to length on its own X axis, and the reference brings it
        // into place. A piece from (0, 0) to (600, 800) therefore has its line from 0 to 1000 in
        // the block.
        const double length = a.DistanceTo(b);
        host::ObjectId block;
        {
            // Every call adds a definition of its own, so cutting one piece leaves the blocks of
            // the others alone. The braces end the write access to the table before the block
            // itself is opened.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        // A bare piece gets its two connection points and no lines. The tests that ask for one
        // fill it through Redraw, which keeps points.
        if (bare) {
            for (const host::Point3d& p : {host::Point3d{}, host::Point3d(length, 0, 0)})
                Add(block, Point(p, L"_KX_CONNECT"));
        } else {
            Add(block, LineOn(L"PIPE", 0, 0, length, 0));
            Add(block, LineOn(L"_KX_細線", 0, 10, length, 10));
            for (const wchar_t* layer : {L"_KX_CONNECT", L"_KX_LENGTH"})
                for (const host::Point3d& p : {host::Point3d{}, host::Point3d(length, 0, 0)})
                    Add(block, Point(p, layer));
        }
        // The part name goes on the block definition, while the link and attribute records below
        // go on the reference. The tests choose between pipe, wire, double-line and equipment
        // behaviour through this name.
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {name}),
                  hostutil::XDataWrite::Written);
        // From (1000, 300) to (0, 300) the angle is pi, so block x 0 lies at the right end of the
        // piece in the drawing.
        auto reference = std::make_unique<host::BlockReference>(a, block);
        (void)reference->SetRotationRad(std::atan2(b.y - a.y, b.x - a.x));
        (void)reference->SetLayer(L"PIPE");
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"1|0|0|0|01|0"}),
                  hostutil::XDataWrite::Written);
        // Pieces built here share the level 2500, so in a crossing it is the argument order of
        // KxceComn_HideUnderObject that says which piece is cut.
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"PART", L"S401|2500|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    static std::unique_ptr<host::Entity> LineOn(const wchar_t* layer, double x0, double y0,
                                                double x1, double y1)
    {
        auto line = std::make_unique<host::Line>(host::Point3d(x0, y0, 0), host::Point3d(x1, y1, 0));
        (void)line->SetLayer(layer);
        return line;
    }
    static std::unique_ptr<host::Entity> Point(const host::Point3d& p, const wchar_t* layer)
    {
        auto point = std::make_unique<host::PointEntity>(p);
        (void)point->SetLayer(layer);
        return point;
    }
    // Centred on the piece's axis. With the default radius a sign at x 200 reaches from 185 to
    // 215.
    static std::unique_ptr<host::Entity> Sign(double x, double radius = 15.0)
    {
        auto circle = std::make_unique<host::Circle>(host::Point3d(x, 0, 0),
                                                     host::Vector3d(0, 0, 1), radius);
        (void)circle->SetLayer(L"_KX_経路記号");
        return circle;
    }
    // The opened reference is used without a check, so part must be the id of a block reference
    // that can be read.
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        return host::OpenForRead<host::BlockReference>(part)->BlockRecordId();
    }
    // Takes over the entity. A failed append is recorded as a test failure and gives a null id,
    // and the test goes on.
    host::ObjectId Add(host::ObjectId block, std::unique_ptr<host::Entity> entity)
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto id = record->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // Empties a piece's definition of everything but its points and gives it these members.
    void Redraw(host::ObjectId part, std::vector<std::unique_ptr<host::Entity>> members)
    {
        const host::ObjectId block = BlockOf(part);
        // The points stay because they mark the piece's ends. Members that cannot be opened for
        // writing are skipped without a message.
        for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds())
            if (auto member = host::OpenForWrite<host::Entity>(id);
                member && !host::Cast<host::PointEntity>(member.get()))
                (void)member->Erase();
        for (auto& member : members)
            Add(block, std::move(member));
    }
    // The lines of a part's definition, sorted.
    static std::vector<Stored> Lines(host::ObjectId part)
    {
        std::vector<Stored> lines;
        // Lines of all layers are taken, the recover layer included, so comparing two results
        // checks layers, positions and primary records at once. Other entity types and erased
        // lines are left out.
        for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && !line->IsErased())
                lines.push_back({line->Layer(), line->Start().x, line->Start().y, line->End().x,
                                 line->End().y, hostutil::HasXData(*line, kHidePrimaryApp)});
        // Sorting makes the comparison independent of the order in which the members stand in the
        // block.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // The x spans, in block coordinates, of the lines on layer.
    static Spans SpansOn(host::ObjectId part, const wchar_t* layer)
    {
        // The lower x comes first whichever way a line is stored: one from 350 to 250 gives {250,
        // 350}. The y values are dropped, so a line that does not run along the axis shows up with
        // its x extent alone.
        Spans spans;
        for (const Stored& line : Lines(part))
            if (line.layer == layer)
                spans.emplace_back(std::min(line.x0, line.x1), std::max(line.x0, line.x1));
        std::sort(spans.begin(), spans.end());
        return spans;
    }
    static void ExpectSpans(const Spans& actual, const Spans& expected)
    {
        // A wrong count ends this helper before the loop could index past the shorter list; the
        // calling test itself goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].first, expected[i].first, 1e-6) << i;
            EXPECT_NEAR(actual[i].second, expected[i].second, 1e-6) << i;
        }
    }
    // The number of live members of a part's definition on layer.
    static int CountOn(host::ObjectId part, const wchar_t* layer)
    {
        // Counts entities of every type on the layer, points included, unlike SpansOn, which sees
        // lines alone.
        int count = 0;
        for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds())
            if (auto member = host::OpenForRead<host::Entity>(id);
                member && !member->IsErased() && IsLayerName(member->Layer(), layer))
                ++count;
        return count;
    }
    void LockPipeLayer(bool locked)
    {
        const host::ObjectId layer = *host::FindOrAddLayer(Db(), L"PIPE");
        ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(layer)->SetLocked(locked), host::Status::Ok);
    }
    // A line across the piece at x in model space, the way the hidden-line commands lay one.
    host::ObjectId CuttingLine(double x)
    {
        // The line runs from y 500 to y -500, so it crosses a piece lying on y 0 if x is within
        // the piece's length.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(x, 500, 0), host::Point3d(x, -500, 0)));
    }

};

// Follows a piece through cut, undo, second undo and second cut. The last cut must give the first
// result again, which shows that the undo left nothing behind that would change later work.
TEST_F(HideUndoTest, UndoRestoresTheUncutEntitiesAndRemovesPiecesMarksAndSigns)
{
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0});
    // Taken before the first cut. As the comparison includes the primary flag, the undo must also
    // remove the records the cut may have written, not just bring the lines back.
    const std::vector<Stored> uncut = Lines(lower);
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    ExpectSpans(SpansOn(lower, L"PIPE"), {{0, 450}, {550, 1000}});
    // What the hidden-line commands add at the cut: a mark, and a route sign.
    Add(BlockOf(lower), LineOn(L"_KX_HIDEMARK", 440, -20, 460, 20));
    // This mark lies on PIPE like the body, and only its kHideMarkApp record tells it from a pipe
    // line. An undo that went by layer alone would leave it, and the line lists would differ.
    auto tagged = LineOn(L"PIPE", 540, -20, 560, 20);
    const host::ObjectId taggedMark = Add(BlockOf(lower), std::move(tagged));
    ASSERT_EQ(hostutil::WriteXDataStrings(taggedMark, kHideMarkApp, {L"1"}),
              hostutil::XDataWrite::Written);
    // The sign stands at x 200, well away from the gap, so it has to go even though it does not
    // touch the cut.
    Add(BlockOf(lower), Sign(200));

    EXPECT_EQ(KxceComn_UndoHide(lower), 0);
    EXPECT_EQ(Lines(lower), uncut) << "the originals are back on their layers, without records";
    for (const wchar_t* layer : {L"_KX_RECOVER", L"_KX_HIDEMARK", L"_KX_経路記号"})
        EXPECT_EQ(CountOn(lower, layer), 0) << host::ToUtf8(layer);
    // The result 1 means there was nothing to undo, as against 0 for a part that was restored.
    EXPECT_EQ(KxceComn_UndoHide(lower), 1) << "an undone part is uncut again";

    // Cut again after the undo: the same pieces as the first time.
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    ExpectSpans(SpansOn(lower, L"PIPE"), {{0, 450}, {550, 1000}});
    EXPECT_EQ(CountOn(lower, L"_KX_RECOVER"), 2);
}

// A wire and a pipe with the same geometry are cut by the same equipment and then undone. Both
// undos return 0, but the wire ends up cut again and the pipe whole, so the result 0 does not
// promise a piece without gaps.
TEST_F(HideUndoTest, AWireGoesBackUnderTheEquipmentItIsJoinedTo)
{
    // Equipment whose cover outline spans x 400-600 and whose connection point is the wire's end.
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    // The four sides close a rectangle from (400, -100) to (600, 100), through which the axis of
    // both pieces passes.
    for (const auto& [from, to] : {std::pair{host::Point2d(400, -100), host::Point2d(600, -100)},
                                   {host::Point2d(600, -100), host::Point2d(600, 100)},
                                   {host::Point2d(600, 100), host::Point2d(400, 100)},
                                   {host::Point2d(400, 100), host::Point2d(400, -100)}})
        Add(block, LineOn(L"_KX_HIDE", from.x, from.y, to.x, to.y));
    // The equipment is inserted at the origin without rotation, so this block point is also (1000,
    // 0) in the drawing, exactly where both pieces end.
    Add(block, Point({1000, 0, 0}, L"_KX_CONNECT"));
    ASSERT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {L"KK-PANEL"}),
              hostutil::XDataWrite::Written);
    host::ObjectId equipment;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        equipment = *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block));
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(equipment, L"KX_LINK", {L"0|0|0|0|01|0"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(equipment, L"KX_ATTR", {L"PART", L"S401|2500|"}),
              hostutil::XDataWrite::Written);

    const host::ObjectId wire = Piece({0, 0, 0}, {1000, 0, 0}, false, L"RT-W");
    // Written over the record from Piece, so that the wire differs from the pipe in its link as
    // well as in its name.
    ASSERT_EQ(hostutil::WriteXDataStrings(wire, L"KX_LINK", {L"3|0|0|0|01|0"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId pipe = Piece({0, 0, 0}, {1000, 0, 0});
    for (const host::ObjectId piece : {wire, pipe}) {
        KxceComn_HidePair(equipment, piece, nullptr);
        // Compared exactly, without the tolerance of ExpectSpans.
        ASSERT_EQ(SpansOn(piece, L"PIPE"), (Spans{{0, 400}, {600, 1000}}));
    }

    EXPECT_EQ(KxceComn_UndoHide(wire), 0);
    ExpectSpans(SpansOn(wire, L"PIPE"), {{0, 400}, {600, 1000}});
    EXPECT_EQ(CountOn(wire, L"_KX_RECOVER"), 2) << "cut afresh from its restored originals";
    // The pipe ends at the same connection point as the wire, so it is the kind of piece, not its
    // position, that decides whether it is hidden again.
    EXPECT_EQ(KxceComn_UndoHide(pipe), 0);
    ExpectSpans(SpansOn(pipe, L"PIPE"), {{0, 1000}});  // a pipe stays restored
}

TEST_F(HideUndoTest, KeepingJointsRedrawsThePieceWithItsNotesWhenRouteSignsAreKept)
{
    // KXCE_INIFILE outlives this test, so its value is kept here and put back after the loop.
    const std::wstring settingsFile = KXCE_INIFILE;
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "route signs kept" : "route signs not kept");
        UseSettingsText("", keep ? "LEAVE_ACCESSORIES_ROUTE=ON\nAUTOROUTESIGN=OFF"
                                 : "LEAVE_ACCESSORIES_ROUTE=OFF\nAUTOROUTESIGN=OFF");
        // The order matters: UseSettingsText first provides the file, then its path is set, and
        // only then does DuctView_LoadOptions read the switch.
        KXCE_INIFILE = Settings().settingsFile;
        // The keep switch is read as the plug-in loads its settings.
        DuctView_LoadOptions();
        const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0});
        ASSERT_EQ(
            KxceComn_HideUnderObject(Piece({500, -500, 0}, {500, 500, 0}), lower, nullptr, false),
            0);
        // The definition is looked up before the undo, and the same id is used afterwards to count
        // the texts. The note must therefore survive in this very block, not in a new one.
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(lower))
            block = reference->BlockRecordId();
        {
            auto note = std::make_unique<host::Text>(host::Point3d(200, 100, 0), L"50A", 100);
            ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
            (void)note->SetLayer(KXANNOSIZE_LAYER);
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            ASSERT_TRUE(record->AppendEntity(std::move(note)));
        }
        // Both settings must give the same outcome here: one whole line from 0 to 1000 and the one
        // note still present.
        EXPECT_EQ(KxceComn_UndoHideKeepingJoints(lower), 0);
        ExpectSpans(SpansOn(lower, L"PIPE"), {{0, 1000}});
        // The redraw between the joints keeps the piece's notes.
        int texts = 0;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (const host::ObjectId id : record->EntityIds())
                texts += host::OpenForRead<host::Text>(id) ? 1 : 0;
        EXPECT_EQ(texts, 1);
    }
    KXCE_INIFILE = settingsFile;
}

// Covers the ways an undo declines: 1 for a part that was never cut, -1 for a locked layer and -1
// for a null id. The parts must keep their lines in the first two cases.
TEST_F(HideUndoTest, UncutAndLockedPartsAreLeftAsTheyAre)
{
    const host::ObjectId uncut = Piece({0, 0, 0}, {1000, 0, 0});
    const std::vector<Stored> before = Lines(uncut);
    EXPECT_EQ(KxceComn_UndoHide(uncut), 1);
    EXPECT_EQ(Lines(uncut), before);

    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(KxceComn_HideUnderObject(Piece({500, -500, 0}, {500, 500, 0}), lower, nullptr, false),
              0);
    const std::vector<Stored> cut = Lines(lower);
    // The reference and its body line are both on PIPE, so this lock covers the piece itself as
    // well as what is in its block.
    LockPipeLayer(true);
    EXPECT_EQ(KxceComn_UndoHide(lower), -1);
    LockPipeLayer(false);
    EXPECT_EQ(Lines(lower), cut);
    EXPECT_EQ(KxceComn_UndoHide(host::ObjectId{}), -1);
}

// A single-line piece cut at x 250-350 under a crossing and broken at 680-720 for a route sign,
// its original on the recover layer.
std::vector<std::unique_ptr<host::Entity>> BrokenAtCrossingAndSign()
{
    std::vector<std::unique_ptr<host::Entity>> members;
    // The gaps are 250 to 350 for the crossing and 680 to 720 for the sign. The sign's circle, 685
    // to 715, fits inside the second one without touching the lines.
    for (const auto& [from, to] : {std::pair{0.0, 250.0}, {350.0, 680.0}, {720.0, 1000.0}})
        members.push_back(
            std::make_unique<host::Line>(host::Point3d(from, 0, 0), host::Point3d(to, 0, 0)));
    for (auto& member : members)
        (void)member->SetLayer(L"PIPE");
    auto original = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0));
    (void)original->SetLayer(L"_KX_RECOVER");
    members.push_back(std::move(original));
    auto sign = std::make_unique<host::Circle>(host::Point3d(700, 0, 0), host::Vector3d(0, 0, 1),
                                               15.0);
    (void)sign->SetLayer(L"_KX_経路記号");
    // The sign has to stay the last member: one test drops it with pop_back to get the same piece
    // without a sign.
    members.push_back(std::move(sign));
    return members;
}

// With route succession on, undoing a single-line piece that carries a sign closes the crossing
// gap but leaves the sign's gap. A plain restore would give one line from 0 to 1000 instead.
TEST_F(HideUndoTest, RouteSuccessionMendsTheCrossingGapAndKeepsTheSignGapBothWays)
{
    UseSettingsText("", "ROUTE_SUCCESSION=ON");
    struct Case {
        const char* what;
        host::Point3d from, to;
    };
    // All three pieces are 1000 long, the last one because 600 and 800 are the legs of a 1000
    // diagonal. The same block contents and expected spans therefore fit every direction.
    const Case cases[] = {
        {"drawn left to right", {0, 0, 0}, {1000, 0, 0}},
        {"drawn right to left", {1000, 300, 0}, {0, 300, 0}},
        {"drawn upwards at an angle", {0, 0, 0}, {600, 800, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece(c.from, c.to, true, L"RT-W");
        Redraw(piece, BrokenAtCrossingAndSign());
        EXPECT_EQ(KxceComn_UndoHide(piece), 0);
        ExpectSpans(SpansOn(piece, L"PIPE"), {{0, 680}, {720, 1000}});
        EXPECT_EQ(CountOn(piece, L"_KX_RECOVER"), 1) << "mending leaves the originals aside";
        EXPECT_EQ(CountOn(piece, L"_KX_経路記号"), 1);
    }

    // Without route signs, or for a double-line piece, the part is restored as usual.
    const host::ObjectId plain = Piece({0, 0, 0}, {1000, 0, 0}, true, L"RT-W");
    auto members = BrokenAtCrossingAndSign();
    // Takes out the route sign, the last member, and leaves both gaps and the original in place.
    members.pop_back();
    Redraw(plain, std::move(members));
    // Mending must decline without spoiling the piece, because the undo in the next step still has
    // to find it cut and restore it.
    EXPECT_FALSE(KxceComn_MendHiddenGaps(plain));
    EXPECT_EQ(KxceComn_UndoHide(plain), 0);
    ExpectSpans(SpansOn(plain, L"PIPE"), {{0, 1000}});
    // The name alone makes this a double-line piece; its members are the same as those of the
    // single-line ones.
    const host::ObjectId doubleLine = Piece({0, 0, 0}, {1000, 0, 0}, true, L"RTM-W");
    Redraw(doubleLine, BrokenAtCrossingAndSign());
    EXPECT_FALSE(KxceComn_MendHiddenGaps(doubleLine));
}

TEST_F(HideUndoTest, MendingAtACuttingLine)
{
    struct Case {
        const char* what;
        // In model space. The piece starts at the origin and is not turned, so this is also the x
        // in the block.
        double cutX;
        // Handed on unchanged. The case whose lines are not to be extended uses 0, the others use
        // 3.
        int mode;
        bool markInGap;
        // In the two cases with a mark, equal points let the mark go and the gap close, while
        // different points keep both the mark and the gap.
        host::Point3d a, b;
        // True does not mean that the gap was closed: the last case expects true with the gap from
        // 250 to 350 still open.
        bool result;
        Spans body;
        int marks;
    };
    const host::Point3d origin{};
    const Case cases[] = {
        {"gap closed", 300, 3, false, origin, origin, true, {{0, 680}, {720, 1000}}, 0},
        {"cutting line over a continuous line", 500, 3, false, origin, origin, false,
         {{0, 250}, {350, 680}, {720, 1000}}, 0},
        {"cutting line short of the axis, not extended", 1500, 0, false, origin, origin, false,
         {{0, 250}, {350, 680}, {720, 1000}}, 0},
        {"a mark in the gap goes with it", 300, 3, true, origin, origin, true,
         {{0, 680}, {720, 1000}}, 0},
        {"a mark in the gap keeps it open", 300, 3, true, origin, {1, 0, 0}, true,
         {{0, 250}, {350, 680}, {720, 1000}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, true);
        Redraw(piece, BrokenAtCrossingAndSign());
        // The mark spans x 290 to 310, inside the crossing gap and across the cutting line at 300.
        if (c.markInGap)
            Add(BlockOf(piece), LineOn(L"_KX_HIDEMARK", 290, -20, 310, 20));
        const host::ObjectId cutting = CuttingLine(c.cutX);
        // The last argument is the sign flag. It is 0 here, so the sign at 700 must stay in every
        // case, whereas the test below passes 1 to have it removed.
        EXPECT_EQ(KxceComn_MendBreakAtLine(piece, cutting, c.a, c.b, c.mode, 0), c.result);
        ExpectSpans(SpansOn(piece, L"PIPE"), c.body);
        EXPECT_EQ(CountOn(piece, L"_KX_HIDEMARK"), c.marks);
        EXPECT_EQ(CountOn(piece, L"_KX_経路記号"), 1) << "signs stay without the sign flag";
    }
}

// Here the line runs through the sign at x 700, so the sign's gap closes and the crossing gap
// stays. Both storage directions are tried, since the gap's ends must be found whichever end of a
// line comes first.
TEST_F(HideUndoTest, BreakingByALineAtARouteSignTakesTheSignOut)
{
    for (const bool reversedLines : {false, true}) {
        SCOPED_TRACE(reversedLines ? "lines stored end first" : "lines stored start first");
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, true);
        auto members = BrokenAtCrossingAndSign();
        if (reversedLines)
            for (auto& member : members)
                if (auto* line = host::Cast<host::Line>(member.get())) {
                    const host::Point3d start = line->Start();
                    (void)line->SetStart(line->End());
                    (void)line->SetEnd(start);
                }
        Redraw(piece, std::move(members));
        // Counts the model space entities that are not erased, so a helper line that was added and
        // erased again makes no difference.
        const auto liveInModelSpace = [&] {
            std::size_t live = 0;
            for (const host::ObjectId id :
                 host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds())
                live += id.IsErased() ? 0 : 1;
            return live;
        };
        // Counted after the piece was added and before the break, so one leftover line would make
        // the later count higher by one.
        const std::size_t before = liveInModelSpace();
        EXPECT_TRUE(KxceComn_BreakByLine(piece, {700, 100, 0}, {700, -100, 0}, {}, {}, 3, 1));
        // The parts 350 to 680 and 720 to 1000 have become one line from 350 to 1000.
        ExpectSpans(SpansOn(piece, L"PIPE"), {{0, 250}, {350, 1000}});
        EXPECT_EQ(CountOn(piece, L"_KX_経路記号"), 0);
        EXPECT_EQ(liveInModelSpace(), before) << "the temporary line is gone";
    }
}

TEST_F(HideUndoTest, RouteLinesComeInOrderFromTheInsertionPoint)
{
    // Drawn from right to left, so block x 0 lies at x 1000 in the drawing. Sorting by drawing
    // position would give the reverse of the expected order.
    const host::ObjectId piece = Piece({1000, 0, 0}, {0, 0, 0}, true);
    std::vector<std::unique_ptr<host::Entity>> members;
    for (const double from : {720.0, 0.0, 350.0}) {
        members.push_back(LineOn(L"PIPE", from, 0, from + 200, 0));
    }
    // The original on the recover layer is not part of the visible route and must not be returned,
    // hence three lines and not four.
    members.push_back(LineOn(L"_KX_RECOVER", 0, 0, 1000, 0));
    Redraw(piece, std::move(members));
    std::vector<host::ObjectId> lines;
    ASSERT_TRUE(KxceComn_GetRouteLinesInOrder(piece, lines));
    ASSERT_EQ(lines.size(), 3u);
    std::vector<double> starts;
    for (const host::ObjectId id : lines)
        starts.push_back(host::OpenForRead<host::Line>(id)->Start().x);
    EXPECT_EQ(starts, (std::vector<double>{0.0, 350.0, 720.0}));

    // Emptied first, so that the last check shows that the refused call added nothing.
    lines.clear();
    // This part has a line on PIPE like any full piece, so it is its equipment name that makes the
    // call return false.
    const host::ObjectId equipment = Piece({0, 0, 0}, {100, 0, 0}, false, L"KK-E");
    EXPECT_FALSE(KxceComn_GetRouteLinesInOrder(equipment, lines));
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace tarvo::testing
