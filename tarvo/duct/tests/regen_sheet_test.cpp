// The regenerator contact sheet: every family at 0, 45 and 90 degrees in single-line form and,
// wherever the shape library has the generator, in double-line form; one equipment origin in
// each double-line block and none in a single-line one; references turned so the block's
// connection points land on the ends the regenerator gave back; a second drawing that changes
// no id and no count; the drawing saved as DXF (audited with the run's other drawings) and read
// back block for block.
#include "block_entity_snapshot.h"
#include "symbol_block_fixture.h"

#include "tarvo/plansymbolsteps/regen_sheet.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using regensheet::RegenCell;
using regensheet::RegenForm;

class RegenSheet : public SymbolBlockTest {
protected:
    std::vector<RegenCell> Draw()
    {
        return SheetCells(regensheet::DrawRegenSheet(Db()));
    }

    static const RegenCell* Find(const std::vector<RegenCell>& cells, const std::wstring& family,
                                 const std::wstring& shape, RegenForm form, double angleDeg)
    {
        for (const RegenCell& cell : cells)
            if (cell.family == family && cell.shape == shape && cell.form == form &&
                cell.angleDeg == angleDeg)
                return &cell;
        return nullptr;
    }
};

// The families and shapes on the sheet and the shape library export that draws each in
// double-line form (none: the calculator chooses no fitting the library draws for the sheet's
// sizes). The codes are the calculators' own choices for those shapes: the plain elbows LJD120
// and LJD420, the reducers LJD110 and LJD410 (the round offset is a round reducer), the
// transitions LJD111 and LJD411, the plan tee LJD141, the round tee LJD440 and the round cross
// LJD470.
struct SheetFamily {
    const wchar_t* family;
    const wchar_t* shape;
    std::vector<std::wstring> generators;
    // The incline elbow's calculator takes the arm angle as the elbow's own angle, so its
    // double-line form is another elbow at each angle rather than the same one turned.
    bool sameFittingAtEachAngle = true;
};

const std::vector<SheetFamily> kFamilies = {
    {L"TEE", L"RECT", {L"LJD141"}},
    {L"TEE", L"ROUND", {L"LJD440"}},
    {L"CROSS", L"RECT", {}},
    {L"CROSS", L"ROUND", {L"LJD470"}},
    {L"ELBOW", L"RECT", {L"LJD120"}},
    {L"ELBOW", L"ROUND", {L"LJD420"}},
    {L"REDUCER", L"RECT", {L"LJD110"}},
    {L"REDUCER", L"ROUND", {L"LJD410"}},
    {L"OFFSET", L"RECT", {L"LJD11E"}},
    {L"OFFSET", L"ROUND", {L"LJD410"}},
    {L"TRANSITION", L"RECT FIRST", {L"LJD111"}},
    {L"TRANSITION", L"ROUND FIRST", {L"LJD411"}},
    {L"RISER ELBOW", L"RECT", {}},
    {L"RISER ELBOW", L"ROUND", {L"LJD420"}},
    {L"INCLINE ELBOW", L"RECT", {L"LJD120"}, false},
    {L"INCLINE ELBOW", L"ROUND", {L"LJD420"}, false},
    {L"45 ELBOW", L"RECT", {L"LJD120"}},
    {L"45 ELBOW", L"ROUND", {L"LJD420"}},
    {L"RISER DOWN TEE", L"RECT", {L"LJD141"}},
    {L"RISER DOWN TEE", L"ROUND", {L"LJD440"}},
    {L"RISER UP TEE", L"RECT", {L"LJD120"}},
    {L"RISER UP TEE", L"ROUND", {L"LJD420"}},
    {L"ROUTE TEE", L"RECT", {L"LJD141"}},
    {L"ROUTE TEE", L"ROUND", {L"LJD440"}},
};

std::string Trace(const SheetFamily& f, RegenForm form, double angleDeg)
{
    return host::ToUtf8(std::wstring(f.family) + L" " + f.shape) +
           (form == RegenForm::DoubleLine ? " double " : " single ") +
           std::to_string(static_cast<int>(angleDeg));
}

TEST_F(RegenSheet, EveryFamilyIsThereAtEachAngleInBothFormsWhereTheLibraryDrawsIt)
{
    const std::vector<RegenCell> cells = Draw();
    std::size_t expected = 0;
    for (const SheetFamily& f : kFamilies) {
        for (const RegenForm form : {RegenForm::SingleLine, RegenForm::DoubleLine}) {
            for (const double angle : regensheet::kRegenAngles) {
                SCOPED_TRACE(Trace(f, form, angle));
                const RegenCell* cell = Find(cells, f.family, f.shape, form, angle);
                if (form == RegenForm::DoubleLine && f.generators.empty()) {
                    EXPECT_EQ(cell, nullptr);
                    continue;
                }
                ASSERT_NE(cell, nullptr);
                ++expected;
                EXPECT_EQ(cell->status, 0);
                EXPECT_EQ(cell->generators, form == RegenForm::DoubleLine
                                                ? f.generators
                                                : std::vector<std::wstring>{});
                auto block = host::OpenForRead<host::BlockRecord>(cell->block);
                ASSERT_TRUE(block);
                EXPECT_EQ(block->Name(), cell->blockName);
                EXPECT_FALSE(block->EntityIds().empty());
                // The drawer path turns nothing: it draws at the angle.
                if (form == RegenForm::SingleLine) {
                    EXPECT_EQ(cell->rotationDeg, 0.0);
                }
            }
        }
    }
    EXPECT_EQ(cells.size(), expected);
    std::set<std::wstring> names;
    for (const RegenCell& cell : cells)
        names.insert(cell.blockName);
    EXPECT_EQ(names.size(), cells.size());

    // One reference per cell in model space, turned by the regenerator's rotation, and one
    // label naming family, shape, form, generators and angle.
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    std::map<host::ObjectId, std::vector<double>> rotations;
    std::multiset<std::wstring> labels;
    for (const host::ObjectId id : model->EntityIds()) {
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            rotations[reference->BlockRecordId()].push_back(reference->RotationRad());
        else if (auto text = host::OpenForRead<host::Text>(id))
            labels.insert(text->TextString());
    }
    for (const RegenCell& cell : cells) {
        SCOPED_TRACE(host::ToUtf8(cell.blockName));
        ASSERT_EQ(rotations[cell.block].size(), 1u);
        EXPECT_NEAR(rotations[cell.block][0], cell.rotationDeg * std::numbers::pi / 180.0, 1e-12);
        EXPECT_EQ(labels.count(regensheet::RegenCellLabel(cell)), 1u);
    }
    EXPECT_EQ(labels.count(L"TEE ROUND DOUBLE LJD440 45"), 1u);
    EXPECT_EQ(labels.count(L"CROSS RECT SINGLE 90"), 1u);
    EXPECT_EQ(labels.size(), cells.size());
}

// The block's points on the layer, in entity order.
std::vector<Point3d> PointsOn(host::ObjectId block, const std::wstring& layer)
{
    std::vector<Point3d> points;
    for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && host::EqualCaseless(point->Layer(), layer))
            points.push_back(point->Position());
    }
    return points;
}

Point3d Turned(const Point3d& p, double angleDeg)
{
    const double rad = angleDeg * std::numbers::pi / 180.0;
    return {p.x * std::cos(rad) - p.y * std::sin(rad), p.x * std::sin(rad) + p.y * std::cos(rad),
            p.z};
}

// As many points and each of expected among points, to 1e-6, in any order.
void ExpectSamePointSet(const std::vector<Point3d>& points, const std::vector<Point3d>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    std::vector<bool> taken(points.size(), false);
    for (const Point3d& e : expected) {
        bool found = false;
        for (std::size_t i = 0; i < points.size() && !found; ++i)
            if (!taken[i] && Near(points[i], e, 1e-6))
                taken[i] = found = true;
        EXPECT_TRUE(found) << "(" << e.x << ", " << e.y << ") missing";
    }
}

TEST_F(RegenSheet, OnlyDoubleLineBlocksHoldAnEquipmentOriginAndItIsAtTheirOrigin)
{
    const std::vector<RegenCell> cells = Draw();
    ASSERT_FALSE(cells.empty());
    for (const RegenCell& cell : cells) {
        SCOPED_TRACE(host::ToUtf8(cell.blockName));
        const std::vector<Point3d> origins = PointsOn(cell.block, KXARRANGE_LAYER);
        if (cell.form == RegenForm::SingleLine) {
            EXPECT_TRUE(origins.empty());
            continue;
        }
        ASSERT_EQ(origins.size(), 1u);
        EXPECT_TRUE(Near(origins[0], Point3d()));
    }
}

TEST_F(RegenSheet, TheTurnedReferencePutsTheConnectionPointsOnTheEndsGivenBack)
{
    const std::vector<RegenCell> cells = Draw();
    std::size_t checked = 0;
    for (const RegenCell& cell : cells) {
        if (cell.form != RegenForm::DoubleLine)
            continue;
        SCOPED_TRACE(host::ToUtf8(cell.blockName));
        std::vector<Point3d> shown;
        for (const Point3d& p : PointsOn(cell.block, KXCONECT_LAYER))
            shown.push_back(Turned(p, cell.rotationDeg));
        ASSERT_GE(shown.size(), 2u);
        // Each end is one of the points shown (the riser tees read two of their three ends back
        // and leave the third as the caller held it, at the origin).
        for (const Point3d& end : cell.ends) {
            const bool shownThere = std::any_of(shown.begin(), shown.end(), [&](const Point3d& p) {
                return Near(p, end, 1e-6);
            });
            EXPECT_TRUE(shownThere) << "(" << end.x << ", " << end.y << ") not shown";
        }
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

TEST_F(RegenSheet, TheEndsAtAnAngleAreTheEndsAtZeroTurnedByIt)
{
    const std::vector<RegenCell> cells = Draw();
    for (const SheetFamily& f : kFamilies) {
        for (const RegenForm form : {RegenForm::SingleLine, RegenForm::DoubleLine}) {
            const RegenCell* flat = Find(cells, f.family, f.shape, form, 0.0);
            if (flat == nullptr ||
                (form == RegenForm::DoubleLine && !f.sameFittingAtEachAngle))
                continue;
            for (const double angle : {45.0, 90.0}) {
                SCOPED_TRACE(Trace(f, form, angle));
                const RegenCell* turned = Find(cells, f.family, f.shape, form, angle);
                ASSERT_NE(turned, nullptr);
                std::vector<Point3d> expected;
                for (const Point3d& p : flat->ends)
                    expected.push_back(Turned(p, angle));
                ExpectSamePointSet(turned->ends, expected);
            }
        }
    }
}

TEST_F(RegenSheet, DrawingItAgainKeepsEveryIdAndCount)
{
    const std::vector<RegenCell> first = Draw();
    ASSERT_FALSE(first.empty());
    const auto before = IdsByBlock(first);
    const host::ObjectIdList modelBefore =
        host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds();
    const std::size_t definitions = Definitions();

    const std::vector<RegenCell> second = Draw();
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(IdsByBlock(second), before);
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds(), modelBefore);
    EXPECT_EQ(Definitions(), definitions);
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(host::ToUtf8(first[i].blockName));
        EXPECT_EQ(second[i].block, first[i].block);
        EXPECT_EQ(second[i].rotationDeg, first[i].rotationDeg);
        ExpectSamePointSet(second[i].ends, first[i].ends);
    }
}

TEST_F(RegenSheet, TheDrawingComesBackFromDxfBlockForBlock)
{
    const std::vector<RegenCell> cells = Draw();
    ASSERT_FALSE(cells.empty());
    std::map<std::wstring, std::vector<SheetEntity>> before;
    for (const RegenCell& cell : cells)
        before[cell.blockName] = SheetEntitiesIn(cell.block);
    ExpectSheetComesBackFromDxf(Db(), Root() / "fitting_regen_sheet.dxf", before);
}

}  // namespace
}  // namespace tarvo::testing
