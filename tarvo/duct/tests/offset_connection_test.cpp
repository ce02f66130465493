// The angled and vertical offset connection of a round duct, drawn through the route engine's
// steps: each step's preview is committed into route parts along the path.
#include "tarvo/duct/drag/offset_connection.h"

#include "route_preview_fixture.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "kxcomn/data/route/route_line_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A 45-degree drop from 3000 to 2500 along x: straight run, fall, lengthening, turn, target.
std::vector<host::Point3d> DropPoints(bool withTarget)
{
    std::vector<host::Point3d> points{{0, 0, 3000},    {600, 0, 3000}, {1100, 0, 2500},
                                      {1700, 0, 2500}, {1700, 300, 2500}};
    if (withTarget)
        points.push_back({1700, 900, 2500});
    return points;
}

class OffsetConnectionTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        m_kept = Settings();
        part = duct->Equipment(L"KK-OFS", {0, 0, 0}, {{0, 0, 0}});
        oldPiece = RoundPiece(L"RT-OFA", {0, 0, 0}, {600, 0, 0}, 3000);
        roundTarget = RoundPiece(L"RT-OFB", {1700, 900, 0}, {1700, 2000, 0}, 2500);
        squareTarget = duct->DuctPiece(L"RT-OFC", {1700, 900, 0}, {1700, 2000, 0}, 400, 300, 2400);
    }
    void TearDown() override
    {
        Settings() = m_kept;
        RoutePreviewTest::TearDown();
    }
    host::ObjectId RoundPiece(const std::wstring& name, host::Point3d a, host::Point3d b, int level)
    {
        return duct->Piece(name, a, b, 2,
                           {{L"S016", L"MARU"}, {L"S120", L"200"},
                            {L"S401", std::to_wstring(level)}});
    }
    DuctOffsetPath Path(host::ObjectId target, bool withTarget, double angleDeg = 45.0)
    {
        return {oldPiece, target, {0, 0, 0}, 3000, {1700, 900, 0}, 2500, angleDeg, {1},
                DropPoints(withTarget)};
    }
    int Draw(const DuctOffsetPath& path) { return DuctCore_DrawOffsetConnection(&drag->Data(), ids, path); }
    // The families of the route's parts in order: each part name up to its first "-".
    std::vector<std::wstring> Families() const
    {
        std::vector<std::wstring> families;
        for (const host::ObjectId id : ids) {
            const std::wstring name = duct::PartNameOf(id);
            families.push_back(name.substr(0, name.find(L'-')));
        }
        return families;
    }
    // Whether every straight piece of the route lies on the path: along y 0 up to the corner at
    // x 1700, then along x 1700 up to the target at y 900.
    ::testing::AssertionResult PiecesOnThePath() const
    {
        const auto within = [](double v, double low, double high) {
            return v >= low - 0.01 && v <= high + 0.01;
        };
        for (const host::ObjectId id : ids) {
            host::Point3d a;
            host::Point3d b;
            if (RuleComn_rootPoint(id, a, b, false) != 0)
                continue;
            const bool alongX = std::abs(a.y) < 0.01 && std::abs(b.y) < 0.01 &&
                                within(a.x, 0, 1700) && within(b.x, 0, 1700);
            const bool alongY = std::abs(a.x - 1700) < 0.01 && std::abs(b.x - 1700) < 0.01 &&
                                within(a.y, 0, 900) && within(b.y, 0, 900);
            if (!alongX && !alongY)
                return ::testing::AssertionFailure() << "a piece runs (" << a.x << "," << a.y
                                                     << ") to (" << b.x << "," << b.y << ")";
        }
        return ::testing::AssertionSuccess();
    }
    bool Listed(host::ObjectId id) const
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    host::ObjectId part, oldPiece, roundTarget, squareTarget;
    host::ObjectIdList ids;
    PlugInSettings m_kept;
};

TEST_F(OffsetConnectionTest, AnAngledDropCommitsEachStepAlongThePath)
{
    ids = {part, oldPiece};
    Settings().hideWidth1 = 2.0;
    ASSERT_EQ(Draw(Path(roundTarget, true)), 0);
    // Straight run, the fall's two 45-degree symbols, the corner at the lengthening point, the
    // second corner toward the target and the join's corner, with the pieces between them.
    EXPECT_EQ(Families(), (std::vector<std::wstring>{L"KK", L"RT", L"RB45L", L"RT", L"RB45L",
                                                     L"RT", L"RBL", L"RT", L"RBL"}));
    EXPECT_TRUE(PiecesOnThePath());
    EXPECT_EQ(drag->Length(), 0) << "every step's preview was committed";
    EXPECT_EQ(Palette().m_strFL, L"2500");
    // The old piece is gone from the drawing and the list; the offset markers are reset.
    EXPECT_TRUE(oldPiece.IsErased());
    EXPECT_FALSE(Listed(oldPiece));
    EXPECT_EQ(ids.front(), part);
    EXPECT_EQ(duct::DuctEngine().route.RiseMode, 0);
    EXPECT_EQ(duct::DuctEngine().route.RiseActive, 0);
    EXPECT_FALSE(duct::DuctEngine().reverseSideJoin);
    EXPECT_EQ(Settings().hideWidth1, 2.0);  // the hidden-line settings are back
    // No located part to meet: the join closes with a plain corner and keeps that kind.
    EXPECT_EQ(duct::DuctEngine().route.JoinedPreviewKind, 0);
}

TEST_F(OffsetConnectionTest, FivePointsDrawNoSecondCorner)
{
    ids = {part, oldPiece};
    ASSERT_EQ(Draw(Path(roundTarget, false)), 0);
    // The corner, then straight to the join at P[4]: no piece toward a target.
    EXPECT_EQ(Families(), (std::vector<std::wstring>{L"KK", L"RT", L"RB45L", L"RT", L"RB45L",
                                                     L"RT", L"RBL", L"RBL"}));
    EXPECT_TRUE(PiecesOnThePath());
}

TEST_F(OffsetConnectionTest, TheCornerStepTakesTheMaterialOfTheRoutesLastPart)
{
    struct Case {
        const char* what;
        bool typeFile;  // the sample library's type file of 低圧 / 亜鉛鉄板 (type number 3)
        int materialNo;
    };
    for (const Case c : {Case{"no type file: material 0", false, 0},
                         Case{"the sample type file: material 3", true, 3}}) {
        SCOPED_TRACE(c.what);
        if (c.typeFile) {
            CopySampleLibrary();
            Palette().m_strUse = L"一般";
            Fill(ids::kTypeList, {L"低圧"});
            Choose(ids::kTypeList, 0);
            Fill(ids::kMaterialList, {L"亜鉛鉄板"});
            Choose(ids::kMaterialList, 0);
            Palette().m_strType = L"低圧";
            Palette().m_strMaterial = L"亜鉛鉄板";
        }
        oldPiece = RoundPiece(L"RT-OFA", {0, 0, 0}, {600, 0, 0}, 3000);
        this->ids = {part, oldPiece};
        ASSERT_EQ(Draw(Path(roundTarget, true)), 0);
        // The piece committed just before the corner carries the type number as its material;
        // the corner step reads it from the route's last part.
        const std::vector<std::wstring> families = Families();
        const auto corner = std::find(families.begin(), families.end(), L"RBL");
        ASSERT_NE(corner, families.end());
        ASSERT_NE(corner, families.begin());
        const host::ObjectId beforeCorner =
            this->ids[static_cast<std::size_t>(corner - families.begin()) - 1];
        EXPECT_EQ(DuctCore_GetPartKind(beforeCorner), 1);
        host::StringList para;
        ASSERT_EQ(hostutil::ReadXDataStrings(beforeCorner, L"KX_DUCTPARA", para),
                  hostutil::XDataRead::Found);
        const std::wstring material = L"材質:" + std::to_wstring(c.materialNo);
        EXPECT_NE(std::find(para.begin(), para.end(), material), para.end());
        EXPECT_EQ(duct::DuctEngine().materialNo, c.materialNo);
    }
}

TEST_F(OffsetConnectionTest, ASquareTargetLeavesNoDuplicatePieceAtTheJoin)
{
    const host::ObjectId run1 = RoundPiece(L"RT-OF1", {600, 0, 0}, {1100, 0, 0}, 3000);
    const host::ObjectId run2 = RoundPiece(L"RT-OF2", {1100, 0, 0}, {1700, 0, 0}, 2500);
    ids = {part, oldPiece, run1, run2};
    ASSERT_EQ(Draw(Path(squareTarget, true)), 0);
    EXPECT_EQ(ids.front(), part);
    EXPECT_FALSE(squareTarget.IsErased());
    // The piece before the join repeated the join's own piece on the square duct: it went, so
    // the second corner meets the join's corner directly.
    const std::vector<std::wstring> families = Families();
    ASSERT_GE(families.size(), 3u);
    EXPECT_EQ(std::vector<std::wstring>(families.end() - 3, families.end()),
              (std::vector<std::wstring>{L"RT", L"RBL", L"RBL"}));
    for (const host::ObjectId id : ids)
        EXPECT_FALSE(id.IsErased()) << "no erased part stays in the route";

    // With the part and one piece only, the part is never taken for the repeated piece.
    oldPiece = RoundPiece(L"RT-OFA", {0, 0, 0}, {600, 0, 0}, 3000);
    ids = {part, oldPiece, run2};
    ASSERT_EQ(Draw(Path(squareTarget, true)), 0);
    EXPECT_EQ(ids.front(), part);
    EXPECT_FALSE(part.IsErased());
}

TEST_F(OffsetConnectionTest, AVerticalPathRisesWithTheTwoLegChangeFromAStraightPiece)
{
    const host::ObjectId last = RoundPiece(L"RT-OFV", {600, 0, 0}, {800, 0, 0}, 3000);
    ids = {part, oldPiece, last};
    ASSERT_EQ(Draw(Path(roundTarget, true, 90.0)), 0);
    // Straight run, the two-leg change's down and up symbols, corner, second corner, join.
    EXPECT_EQ(Families(), (std::vector<std::wstring>{L"KK", L"RT", L"RBSLD", L"RBSLU", L"RT",
                                                     L"RBL", L"RT", L"RBL"}));
    EXPECT_TRUE(PiecesOnThePath());
    EXPECT_EQ(Palette().m_strFL, L"2500");
}

TEST_F(OffsetConnectionTest, ASquarePieceOrAShortPathIsRefused)
{
    const host::ObjectId square = duct->DuctPiece(L"RT-OFS", {0, 0, 0}, {600, 0, 0}, 400, 300, 3000);
    ids = {part, square};
    DuctOffsetPath path = Path(roundTarget, true);
    path.oldPiece = square;
    EXPECT_EQ(Draw(path), 254);
    path = Path(roundTarget, true);
    path.points.resize(4);
    ids = {part, oldPiece};
    EXPECT_EQ(Draw(path), -1);
    EXPECT_FALSE(square.IsErased());
    EXPECT_FALSE(oldPiece.IsErased());
    EXPECT_EQ(ids, (host::ObjectIdList{part, oldPiece})) << "nothing was committed";
}

class OffsetConnectionWithoutPaletteTest : public TarvoTest {};

TEST_F(OffsetConnectionWithoutPaletteTest, NothingIsDrawnWithoutTheDuctPalette)
{
    CDrag drag;
    host::ObjectIdList ids;
    const DuctOffsetPath path{};
    EXPECT_EQ(DuctCore_DrawOffsetConnection(&drag.Data(), ids, path), 255);
}

}  // namespace
}  // namespace tarvo::testing
