// Riser plan symbols redrawn in risers made by the real main plug-in: snap points only for
// STAND_SNAP "ON", the fixed circle of a round riser without a link flag, the system class of
// the use code in any case, and a further quarter turn at every rebuild.
#include "AddIn/KXIfc/rebuild/riser_symbol.h"

#include "AddIn/KXIfc/tests/rebuild_fixture.h"

#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"
#include "AddIn/KXIfc/rebuild/height_matching.h"
#include "AddIn/KXIfc/rebuild/record_entries.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::Point3d;
using ifc_rebuild_fixture::IfcDuctRebuild;

constexpr double kRiserTestPi = 3.14159265358979323846;

// What the block definition of one riser contains. Distances are measured from the block's own
// origin, so the riser's position and turn in the drawing do not affect them.
struct SymbolSeen {
    int snapPoints = 0;
    int connectPoints = 0;
    std::vector<double> circleRadii;  // outline circles (not hidden)
    std::vector<double> snapDistances;
    std::vector<double> lineDistancesFromCentre;  // of the lines not on the hidden layer
};

// Divides the cross product of a and b - a by the length of b - a, in plan only. From (10, -5) to
// (10, 5) that is |10*10 - (-5)*0| / 10 = 10. The distance is to the endless line, not to the
// segment; a zero-length line gives the distance of its point, which avoids a division by 0.
double DistanceOfLineFromOrigin(const Point3d& a, const Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return length == 0.0 ? std::hypot(a.x, a.y) : std::fabs(a.x * dy - a.y * dx) / length;
}

// Follows the riser's reference to its definition and sorts the entities there by type and layer.
// A riser that cannot be opened gives an empty result.
SymbolSeen SeeSymbol(host::ObjectId riser)
{
    SymbolSeen seen;
    auto reference = host::OpenForRead<host::BlockReference>(riser);
    if (!reference)
        return seen;
    const host::ObjectId definition = reference->ReferencedBlockId();
    reference.Close();
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        // This matters only for circles and lines. Points are sorted by the snap and connect
        // layers instead, and a point on another layer is not counted.
        const bool hidden = host::EqualCaseless(entity->Layer(), KXHIDE_LAYER);
        if (auto* point = dynamic_cast<const host::PointEntity*>(&*entity)) {
            if (host::EqualCaseless(entity->Layer(), KXSNAP_LAYER)) {
                ++seen.snapPoints;
                seen.snapDistances.push_back(std::hypot(point->Position().x, point->Position().y));
            } else if (host::EqualCaseless(entity->Layer(), KXCONECT_LAYER)) {
                ++seen.connectPoints;
            }
        } else if (auto* circle = dynamic_cast<const host::Circle*>(&*entity); circle && !hidden) {
            seen.circleRadii.push_back(circle->Radius());
        } else if (auto* line = dynamic_cast<const host::Line*>(&*entity); line && !hidden) {
            seen.lineDistancesFromCentre.push_back(
                DistanceOfLineFromOrigin(*line->StartPoint(), *line->EndPoint()));
        }
    }
    return seen;
}

double RotationDegrees(host::ObjectId riser)
{
    auto reference = host::OpenForRead<host::BlockReference>(riser);
    return reference ? reference->RotationRad() * 180.0 / kRiserTestPi : -1.0;
}

TEST(RiserSymbolRules, UseCodesChooseTheirSystemClassInAnyCase)
{
    struct Case {
        const wchar_t* use;
        int systemClass;
    };
    // XX falls in class 0 along with SA and rv, so a result of 0 does not show that a code was
    // recognised.
    for (const Case& c : {Case{L"SA", 0}, Case{L"rv", 0}, Case{L"EA", 1}, Case{L"n2", 1},
                          Case{L"sm", 2}, Case{L"SM", 2}, Case{L"voa", 3}, Case{L"XX", 0}})
        EXPECT_EQ(kxifc::RiserSystemClass(c.use), c.systemClass) << host::ToUtf8(c.use);
}

TEST_F(IfcDuctRebuild, RiserSymbolsAreRedrawnFromTheirRecords)
{
    struct Case {
        const char* what;
        const wchar_t* standSnap;
        const wchar_t* use;
        int snapPoints;
        int lines;        // system lines
        bool chords;      // the two lines pass beside the centre
    };
    // Only the upper-case word ON gives snap points, whereas the use code also works in lower
    // case. SA draws two lines through the centre, EA one, and sm two that pass beside it.
    const Case cases[] = {
        {"STAND_SNAP on in lower case: no snap points", L"on", L"SA", 0, 2, false},
        {"STAND_SNAP ON: four", L"ON", L"SA", 4, 2, false},
        {"a smoke riser in lower case: two chords", L"ON", L"sm", 4, 2, true},
        {"an exhaust riser: one diameter", L"", L"EA", 0, 1, false},
    };
    // This is the settings file that SetUp made current, and each case writes its STAND_SNAP there
    // before the riser is made and redrawn.
    const fs::path main = m_folder / "Windows" / "QZMEAEEEE2017.ini";
    for (const Case& c : cases) {
        ASSERT_TRUE(host::WriteProfileString(main, L"文字縦横比", L"STAND_SNAP", c.standSnap));
        // Both ends share X and Y and differ only in height, 3000 to 4000, which makes the piece a
        // riser, kind 7. Its size of 300 puts the snap points at 300 / 2 = 150 from the centre.
        const host::ObjectId riser = kxifc::RebuildRoundDuctPiece(
            0, 1, L"", {1000, 0, 3000}, {1000, 0, 4000}, {300.0}, {1000, 0, 3000}, L"1");
        ASSERT_FALSE(riser.IsNull()) << c.what;
        ASSERT_EQ(kxifc::PieceKind(riser), 7) << c.what;
        (void)kxifc::ReplaceLinkField(riser, 10, L"0");
        ASSERT_EQ(kxifc::SetAttributeValue(riser, L"S303", c.use), 0) << c.what;
        // Both values are taken before the redraw because the later checks are relative: the
        // redraw turns the riser from where it stands and adds to the connect points already
        // there.
        const double before = RotationDegrees(riser);
        const int connectBefore = SeeSymbol(riser).connectPoints;

        ASSERT_EQ(kxifc::RebuildRiserSymbol(riser), 0) << c.what;
        const SymbolSeen seen = SeeSymbol(riser);
        EXPECT_EQ(seen.snapPoints, c.snapPoints) << c.what;
        EXPECT_EQ(seen.connectPoints, connectBefore + 2) << c.what << ": two at the centre";
        // Without a link flag the outline is the fixed circle; the snaps lie on the duct.
        ASSERT_EQ(seen.circleRadii.size(), 1u) << c.what;
        // The circle does not follow the duct size: it stays at 80 although the duct's own radius
        // is 150.
        EXPECT_DOUBLE_EQ(seen.circleRadii[0], 80.0) << c.what;
        for (const double d : seen.snapDistances)
            EXPECT_NEAR(d, 150.0, 1e-9) << c.what;
        ASSERT_EQ(seen.lineDistancesFromCentre.size(), static_cast<std::size_t>(c.lines))
            << c.what;
        for (const double d : seen.lineDistancesFromCentre)
            EXPECT_NEAR(d, c.chords ? 10.0 : 0.0, 1e-9) << c.what;
        // Adding 360 before the remainder keeps a turn across zero positive: from 350 to 80 the
        // difference is -270, and -270 + 360 = 90.
        EXPECT_NEAR(std::fmod(RotationDegrees(riser) - before + 360.0, 360.0), 90.0, 1e-6)
            << c.what;
        std::wstring single;
        ASSERT_EQ(kxifc::ValueOfKeyInParameterList(kxifc::DuctParaItems(riser), L"単独配置:",
                                                   single),
                  0);
        EXPECT_EQ(single, L"1") << c.what;

        // Each rebuild turns the riser further.
        ASSERT_EQ(kxifc::RebuildRiserSymbol(riser), 0);
        // Measured from the same start as before, so two calls add up to 180. A caller that runs
        // the redraw twice also turns the riser twice.
        EXPECT_NEAR(std::fmod(RotationDegrees(riser) - before + 360.0, 360.0), 180.0, 1e-6)
            << c.what;
    }
}

TEST(RiserSymbolRules, RectangularSymbolsByClassAndLinkFlag)
{
    // The arguments are the system class, the link flag and the two sizes. The first and last snap
    // points lie in the middle of a side, at half the size: (0, 100) and (200, 0) for 400 by 200.
    const kxifc::RiserSymbolLines plain = kxifc::ComputeRectRiserPoints(0, 0, 400, 200);
    EXPECT_EQ(plain.outline.size(), 4u);
    EXPECT_TRUE(plain.outerOutline.empty());
    EXPECT_EQ(plain.systemLines.size(), 2u);
    ASSERT_EQ(plain.snapPoints.size(), 4u);
    EXPECT_TRUE(plain.snapPoints[0].IsEqualTo({0, 100, 0}));
    EXPECT_TRUE(plain.snapPoints[3].IsEqualTo({200, 0, 0}));
    const kxifc::RiserSymbolLines linked = kxifc::ComputeRectRiserPoints(2, 1, 400, 200);
    ASSERT_EQ(linked.outerOutline.size(), 4u);
    // With the link flag set, a second outline runs 25 outside the first: the corner (-200, 100)
    // becomes (-225, 125).
    EXPECT_TRUE(linked.outerOutline[0].first.IsEqualTo({-225, 125, 0}));
    ASSERT_EQ(linked.systemLines.size(), 2u);
    for (const auto& line : linked.systemLines) {
        // The two lines of class 2 pass 12.5 beside the centre here, against 10 in the round
        // symbol.
        EXPECT_NEAR(DistanceOfLineFromOrigin(line.first, line.second), 12.5, 1e-9);
        // Each end lies on a side of the outline.
        for (const Point3d& p : {line.first, line.second})
            EXPECT_TRUE(std::fabs(std::fabs(p.x) - 200) < 1e-9 ||
                        std::fabs(std::fabs(p.y) - 100) < 1e-9);
    }
    EXPECT_EQ(kxifc::ComputeRectRiserPoints(2, 0, 0, 0).systemLines.size(), 0u)
        << "no size: the smoke lines are not produced";
}

}  // namespace
