// The add-in interface's duct reducer as an add-in calls it through the probe, on duct route
// pieces drawn through the interface and grouped as a route: where the reducer goes, which new
// piece gets which size, a piece in no route, the size notes the new pieces carry, and the duct
// engine's sizes and the duct note switches, which every call leaves as it found them.
#include "tarvo/addin/duct_reducer.h"

#include "duct_create_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/addin/duct_route_create.h"
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/editor/document.h"

#include <array>
#include <tuple>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

using MakeDuctAttProbe = int(const wchar_t*, int, int, Point3d, Point3d, double, const wchar_t*,
                             const wchar_t*, const wchar_t*, const wchar_t*, int*, ObjectId*);
using CreateHopperProbe = int(ObjectId, Point3d, int, const int*, ObjectId*, ObjectId*, ObjectId*);

constexpr double kLength = 4000.0;
constexpr Point3d kOrigin{0, 0, 2500};
constexpr Point3d kFar{kLength, 0, 2500};

// The pieces of the cases: a level piece along X from the origin at 2500.
struct PieceSpec {
    bool rectangular = true;
    bool grouped = true;
    bool sizeNote = false;
    bool reversed = false;  // drawn from its far end back to the origin
};

// The interface's three duct note switches by their state codes: size, height, use.
constexpr int kNoteCodes[3] = {10, 11, 12};
using NoteSwitches = std::array<int, 3>;

class DuctReducerTest : public DuctCreateTest {
protected:
    void TearDown() override
    {
        sTarvoOptions.clear();
        DuctCreateTest::TearDown();
    }
    ObjectId Piece(const PieceSpec& spec)
    {
        auto* make = Probe<MakeDuctAttProbe>("probe_make_duct_att");
        int result = -9;
        ObjectId piece;
        if (make == nullptr ||
            make(L"1", spec.rectangular ? 1 : 0, 1, spec.reversed ? kFar : kOrigin,
                 spec.reversed ? kOrigin : kFar, 0.0, L"600", L"400", L"300", L"0", &result,
                 &piece) != 1 ||
            piece.IsNull()) {
            ADD_FAILURE() << "no piece";
            return {};
        }
        // The library groups a lone piece as a route when first asked; a piece meant to stay
        // in no route is drawn with that switched off (for the rest of the test).
        if (!spec.grouped)
            sTarvoOptions = L"NotAutoGroup";
        ObjectId group = RuleComn_getGroupID(piece, 2);
        if (spec.grouped && group.IsNull())
            EXPECT_EQ(RootComn_CreateNewGroup(L"*", piece, group, true), 0);
        EXPECT_EQ(RuleComn_getGroupID(piece, 2).IsNull(), !spec.grouped);
        if (spec.sizeNote)
            AddSizeNote(piece);
        return piece;
    }
    // A size note in the piece's own block, where the duct engine writes it.
    void AddSizeNote(ObjectId piece)
    {
        auto reference = m_db->OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        auto block = m_db->OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        auto note = std::make_unique<host::Text>(Point3d{kLength / 2, 300, 0}, L"600x400", 100.0);
        (void)note->SetLayer(KXANNOSIZE_LAYER);
        ASSERT_TRUE(block->AppendEntity(std::move(note)));
    }
    // The reducer through the probe; the out ids start as the piece's, so untouched ones show.
    struct Made {
        ObjectId first, reducer, second;
    };
    Made Hopper(ObjectId piece, Point3d point, int project, const std::array<int, 6>& sizes)
    {
        auto* create = Probe<CreateHopperProbe>("probe_duct_create_hopper");
        Made made{piece, piece, piece};
        if (create == nullptr || create(piece, point, project, sizes.data(), &made.first,
                                        &made.reducer, &made.second) != 1)
            ADD_FAILURE() << "not done";
        return made;
    }
    Point3d PositionOf(ObjectId part) const
    {
        auto reference = m_db->OpenForRead<host::BlockReference>(part);
        return reference ? reference->Position() : Point3d{-1, -1, -1};
    }
    // The loaded plug-in's switches, as the interface reads and sets them.
    NoteSwitches Switches()
    {
        auto* get =
            reinterpret_cast<int (*)(int) noexcept>(host::FindExport(m_tarvo, "KXAddinAnnoState"));
        EXPECT_NE(get, nullptr);
        NoteSwitches values{-1, -1, -1};
        for (std::size_t i = 0; get != nullptr && i < 3; ++i)
            values[i] = get(kNoteCodes[i]);
        return values;
    }
    void SetSwitches(const NoteSwitches& values)
    {
        auto* set = reinterpret_cast<void (*)(int, int) noexcept>(
            host::FindExport(m_tarvo, "KXAddinSetAnnoState"));
        ASSERT_NE(set, nullptr);
        for (std::size_t i = 0; i < 3; ++i)
            set(kNoteCodes[i], values[i]);
    }
    bool HasSizeNote(ObjectId part) const
    {
        return (GetBlockAnnotationLayerFlags(part) & tarvo::annotation::kSizeLayerBit) != 0;
    }
};

const std::array<int, 6> kRectangularSizes = {600, 400, 0, 400, 300, 0};
const std::array<int, 6> kRoundSizes = {0, 0, 300, 0, 0, 200};

TEST_F(DuctReducerTest, TheProjectFlagMovesThePointToItsFootOnThePiece)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        Point3d point;
        int project;
        Point3d at;
    };
    const Case cases[] = {
        {"beside the piece, projected: its foot", {1500, 300, 0}, 1, {1500, 0, 0}},
        {"beside the piece, not projected: where it is", {1500, 300, 0}, 0, {1500, 300, 0}},
        {"past the piece's end, projected: where it is",
         {kLength + 500, 300, 0},
         1,
         {kLength + 500, 300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectId piece = Piece({.grouped = false});
        const Made made = Hopper(piece, c.point, c.project, kRectangularSizes);
        ASSERT_NE(made.reducer, piece);
        EXPECT_TRUE(PositionOf(made.reducer).IsEqualTo(c.at, host::Tolerance(0.001)))
            << PositionOf(made.reducer).x << "," << PositionOf(made.reducer).y;
        EXPECT_EQ(PartNameOf(made.reducer).rfind(L"RBHP", 0), 0u)
            << host::ToUtf8(PartNameOf(made.reducer));
    }
}

TEST_F(DuctReducerTest, EachNewPieceGetsTheSizeOfItsSide)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        PieceSpec piece;
        std::array<int, 6> sizes;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> nearSide, farSide;
        const wchar_t* reducerFolder;  // of its attribute table
    };
    const Case cases[] = {
        {"a rectangular piece: widths and heights",
         {},
         kRectangularSizes,
         {{L"S121", L"600"}, {L"S122", L"400"}},
         {{L"S121", L"400"}, {L"S122", L"300"}},
         L"角ダクト継手"},
        {"a rectangular piece drawn the other way",
         {.reversed = true},
         kRectangularSizes,
         {{L"S121", L"600"}, {L"S122", L"400"}},
         {{L"S121", L"400"}, {L"S122", L"300"}},
         L"角ダクト継手"},
        {"a round piece: the first diameter on its insertion side",
         {.rectangular = false},
         kRoundSizes,
         {{L"S120", L"300"}},
         {{L"S120", L"200"}},
         L"丸ダクト継手"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectId piece = Piece(c.piece);
        const Point3d insertion = PositionOf(piece);
        const Made made = Hopper(piece, {1500, 0, 0}, 1, c.sizes);
        ASSERT_NE(made.first, piece);
        ASSERT_NE(made.second, piece);
        ASSERT_NE(made.reducer, piece);
        // The first piece is the one at the old piece's insertion point.
        const auto nearest = [&](ObjectId part) {
            double best = 1e300;
            for (const Point3d& p : ConnectPointsOf(part))
                best = std::min(best, p.DistanceTo(insertion));
            return best;
        };
        EXPECT_LT(nearest(made.first), nearest(made.second));
        for (const auto& [id, value] : c.nearSide)
            EXPECT_EQ(Attr(made.first, id), value) << host::ToUtf8(id);
        for (const auto& [id, value] : c.farSide)
            EXPECT_EQ(Attr(made.second, id), value) << host::ToUtf8(id);
        // The reducer: the piece's link and height, the attribute table of its shape.
        EXPECT_EQ(Record(made.reducer, L"KX_LINK"), Record(made.first, L"KX_LINK"));
        EXPECT_EQ(Attr(made.reducer, L"S401"), Attr(made.first, L"S401"));
        EXPECT_NE(Attr(made.reducer, L"S401"), L"?");
        EXPECT_NE(Record(made.reducer, L"KX_ATTR").at(0).find(c.reducerFolder), std::wstring::npos)
            << host::ToUtf8(Record(made.reducer, L"KX_ATTR").at(0));
        EXPECT_FALSE(Record(made.reducer, L"KX_DUCTPARA").empty());
    }
}

TEST_F(DuctReducerTest, APieceInNoRouteGetsTheReducerAndStaysWhole)
{
    ASSERT_TRUE(Load());
    const ObjectId piece = Piece({.grouped = false});
    const DrawingSets before = Sets();
    const Made made = Hopper(piece, {1500, 0, 0}, 1, kRectangularSizes);
    EXPECT_EQ(made.first, piece) << "the first out id is untouched";
    EXPECT_EQ(made.second, piece) << "the second out id is untouched";
    ASSERT_NE(made.reducer, piece);
    DrawingSets expected = before;
    expected.entities.insert(made.reducer);
    EXPECT_EQ(Sets().entities, expected.entities) << "only the reducer is new; the piece stays";
    EXPECT_EQ(Attr(piece, L"S121"), L"600");
}

TEST_F(DuctReducerTest, NewPiecesShowTheirSizeOnlyWhereTheOldPieceDid)
{
    ASSERT_TRUE(Load());
    for (const bool note : {true, false}) {
        SCOPED_TRACE(note ? "with a size note" : "without");
        // The user's switches are all on: the reducer adds no note of its own.
        SetSwitches({1, 1, 1});
        const ObjectId piece = Piece({.sizeNote = note});
        ASSERT_EQ(HasSizeNote(piece), note);
        const Made made = Hopper(piece, {1500, 0, 0}, 1, kRectangularSizes);
        ASSERT_NE(made.first, piece);
        ASSERT_NE(made.second, piece);
        EXPECT_EQ(HasSizeNote(made.first), note);
        EXPECT_EQ(HasSizeNote(made.second), note);
        for (const ObjectId part : {made.first, made.second})
            EXPECT_EQ(GetBlockAnnotationLayerFlags(part) &
                          (tarvo::annotation::kHeightLayerBit | tarvo::annotation::kUseLayerBit),
                      0);
    }
}

TEST_F(DuctReducerTest, TheNoteSwitchesComeBackOnEveryPath)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        PieceSpec piece;
        bool refused;
    };
    const Case cases[] = {
        {"a split piece with a size note", {.sizeNote = true}, false},
        {"a split piece without", {}, false},
        {"a piece in no route", {.grouped = false}, false},
        {"a refused call: no piece", {}, true},
    };
    const NoteSwitches patterns[] = {{1, 0, 1}, {0, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases)
        for (const NoteSwitches& pattern : patterns) {
            SCOPED_TRACE(c.what);
            const ObjectId piece = c.refused ? ObjectId{} : Piece(c.piece);
            SetSwitches(pattern);
            const Made made = Hopper(piece, {1500, 0, 0}, 1, kRectangularSizes);
            EXPECT_EQ(made.reducer.IsNull(), c.refused);
            EXPECT_EQ(Switches(), pattern);
        }
}

// Called in this process, where the palette's values can be read: the reducer borrows the duct
// engine's sizes and gives them back.
TEST_F(DuctReducerTest, TheEngineSizesComeBackAfterTheReducer)
{
    UseSettingsText("");
    CopySampleFolders({"Parts/経路/ダクト/角ダクト/給気ダクト",
                       "Parts/経路/ダクト/丸ダクト/給気ダクト", "Parts/経路部品/ダクト継手"});
    ASSERT_TRUE(host::DocumentManager::Get().New());
    m_db = host::WorkingDatabase();
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.fittingSizeSet = {450, 350, 250, 440, 340, 240, 12};
    engine.sizeTexts = {L"450", L"350", L"250"};
    const auto values = [&] {
        const tarvo::duct::FittingSizeSet& s = engine.fittingSizeSet;
        return std::make_tuple(s.widthA, s.heightA, s.diameterA, s.widthB, s.heightB, s.diameterB,
                               s.rise, engine.sizeTexts.width, engine.sizeTexts.height,
                               engine.sizeTexts.diameter, tarvo::duct::PartState().fittingKind);
    };
    const auto before = values();
    for (const bool grouped : {true, false}) {
        SCOPED_TRACE(grouped ? "split" : "in no route");
        const std::optional<ObjectId> piece = tarvo::addin::MakeDuctPiece(
            {1, true, 1, {0, 0, 2500}, {kLength, 0, 2500}, 0.0, L"600", L"400", L"0", 0});
        ASSERT_TRUE(piece);
        if (!grouped)
            sTarvoOptions = L"NotAutoGroup";
        const tarvo::addin::DuctReducerParts parts = tarvo::addin::InsertDuctReducer(
            {*piece, {1500, 0, 0}, true, {600, 400, 0}, {400, 300, 0}});
        EXPECT_TRUE(parts.reducer);
        EXPECT_EQ(parts.secondPiece.has_value(), grouped);
        EXPECT_EQ(values(), before);
    }
}

}  // namespace
}  // namespace tarvo::testing
