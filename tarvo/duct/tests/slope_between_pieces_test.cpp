// The slope setter of a piece between two pieces: worked in a section drawing, it writes the
// level, length and slope texts on the plan objects the section parts link to and asks for the
// plan piece rebuilt between them; without a linked plan or a plan object it changes nothing.
#include "tarvo/duct/fitting/slope_between_pieces.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/linked/linked_records.h"

#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class SlopeBetweenPiecesTest : public LinkedDrawingsTest {
protected:
    // In the plan: y at (0, 0) and z at (1000, 0) at the levels given, the piece x between them;
    // in section "A" one part linked to each.
    void Build(const wchar_t* levelY, const wchar_t* levelZ)
    {
        const EditLocks locks(*this);
        planY = planParts->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}, {40, 0, 0}}, 2,
                                  Attributes{{L"S401", levelY}});
        planZ = planParts->PartAt(L"RBS-002", {1000, 0, 0}, {{1000, 0, 0}}, 2,
                                  Attributes{{L"S401", levelZ}});
        planX = planParts->Piece(L"RT-001", {100, 0, 0}, {900, 0, 0}, 2,
                                 Attributes{{L"S401", L"0"}, {L"S304", L"0"}, {L"S402", L"0"}});
        x = partsA->Piece(L"RT-101", {100, 0, 0}, {900, 0, 0}, 2);
        y = partsA->PartAt(L"RBS-101", {0, 0, 0}, {{0, 0, 0}}, 2);
        z = partsA->PartAt(L"RBS-102", {1000, 0, 0}, {{1000, 0, 0}}, 2);
        for (auto [planObject, sectionObject] : {std::pair{planX, x}, {planY, y}, {planZ, z}})
            ASSERT_EQ(KxceComn_SetPlane(planObject, sectionObject, nullptr, kPlaneLinkApp), 0);
    }

    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, attributeId);
    }
    std::vector<std::wstring> SlopeTextsOfX() const
    {
        return {Attr(planX, L"S401"), Attr(planX, L"S304"), Attr(planX, L"S402")};
    }

    host::ObjectId planX, planY, planZ, x, y, z;
};

TEST_F(SlopeBetweenPiecesTest, ThePlanPieceTakesTheSlopeOfItsNeighbours)
{
    const struct {
        const char* what;
        const wchar_t* levelY;
        const wchar_t* levelZ;
        std::vector<std::wstring> expected;
    } cases[] = {
        {"the first neighbour higher", L"2000", L"1000", {L"1500", L"1000", L"1"}},
        {"the first neighbour lower", L"1000", L"2000", {L"1500", L"1000", L"-1"}},
        {"a gentle slope", L"1000", L"1100", {L"1050", L"1000", L"-0.1"}},
        {"level", L"1000", L"1000", {L"1000", L"1000", L"0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.levelY, c.levelZ);
        MakeCurrent(*sectionA);
        const auto locksBefore = std::pair{sectionA->CurrentLock(), plan->CurrentLock()};
        EXPECT_EQ(0, DuctCore_SetSlopeBetweenPieces(x, y, z));
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        EXPECT_EQ(std::pair(sectionA->CurrentLock(), plan->CurrentLock()), locksBefore)
            << "the section is current again and the plan's lock released";
        EXPECT_EQ(SlopeTextsOfX(), c.expected);
        // Rebuilt from the first neighbour's port nearest it to the second neighbour, its
        // length running from the second neighbour back to the first.
        const std::vector<host::Point3d> ends = duct::ConnectPointsOf(planX);
        const std::vector<host::Point3d> lengths = duct::LengthPointsOf(planX);
        ASSERT_EQ(ends.size(), 2u);
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_LT(ends[0].DistanceTo({40, 0, 0}), 1e-6);
        EXPECT_LT(ends[1].DistanceTo({1000, 0, 0}), 1e-6);
        EXPECT_LT(lengths[0].DistanceTo({1000, 0, 0}), 1e-6);
        EXPECT_LT(lengths[1].DistanceTo({0, 0, 0}), 1e-6);
        EXPECT_EQ(Attr(x, L"S402"), L"") << "the section part itself is not written";
        MakeCurrent(*plan);
    }
}

TEST_F(SlopeBetweenPiecesTest, NothingChangesWithoutALinkedPlanOrAPlanObject)
{
    Build(L"2000", L"1000");
    const std::vector<std::wstring> untouched = {L"0", L"0", L"0"};

    host::ObjectId unlinked;
    {
        const EditLocks locks(*this);
        unlinked = partsA->PartAt(L"RBS-103", {500, 0, 0}, {{500, 0, 0}}, 2);
    }
    MakeCurrent(*sectionA);
    EXPECT_EQ(-1, DuctCore_SetSlopeBetweenPieces(x, y, unlinked));
    EXPECT_EQ(-1, DuctCore_SetSlopeBetweenPieces(x, unlinked, z));
    EXPECT_EQ(SlopeTextsOfX(), untouched);

    auto& manager = host::DocumentManager::Get();
    host::Document* alone = manager.Adopt(host::Database::CreateDefault());
    MakeCurrent(*alone);
    EXPECT_EQ(-1, DuctCore_SetSlopeBetweenPieces(x, y, z)) << "a drawing outside any link";
    EXPECT_EQ(SlopeTextsOfX(), untouched);
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(planX);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LT(ends[0].DistanceTo({100, 0, 0}), 1e-6) << "the plan piece was not rebuilt";
    EXPECT_LT(ends[1].DistanceTo({900, 0, 0}), 1e-6);
    MakeCurrent(*plan);
}

TEST_F(SlopeBetweenPiecesTest, OnlyASlantedFittingTakesItsSlopeFromItsNeighbours)
{
    Build(L"2000", L"1000");
    host::ObjectId slanted, straight, before;
    {
        const EditLocks locks(*this);
        slanted = partsA->PartAt(L"RBL-101", {0, 0, 0}, {{0, 0, 0}, {100, 100, 0}}, 2);
        straight = partsA->PartAt(L"RBL-102", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}}, 2);
        before = partsA->PartAt(L"RBS-104", {0, 0, 0}, {{0, 0, 0}}, 2);
        ASSERT_EQ(KxceComn_SetPlane(planX, slanted, nullptr, kPlaneLinkApp), 0);
        ASSERT_EQ(KxceComn_SetPlane(planX, straight, nullptr, kPlaneLinkApp), 0);
        ASSERT_EQ(KxceComn_SetPlane(planY, before, nullptr, kPlaneLinkApp), 0);
    }
    MakeCurrent(*sectionA);
    const struct {
        const char* what;
        host::ObjectId fitting;
        host::ObjectIdList route;
        bool set;
    } cases[] = {
        {"slanted, after its neighbour", slanted, {before, slanted}, true},
        {"slanted, first in the route: the first element", slanted, {before}, true},
        {"along the y axis", straight, {before, straight}, false},
        {"an empty route", slanted, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const EditLocks locks(*this);
            for (const wchar_t* item : {L"S401", L"S304", L"S402"})
                DuctCore_SetAttrValue(planX, item, L"0");
        }
        MakeCurrent(*sectionA);
        DuctCore_SetSlopeFromNeighbours(c.fitting, z, c.route);
        const std::vector<std::wstring> slopeTexts = {L"1500", L"1000", L"1"};
        const std::vector<std::wstring> untouched = {L"0", L"0", L"0"};
        EXPECT_EQ(SlopeTextsOfX(), c.set ? slopeTexts : untouched);
    }
    MakeCurrent(*plan);
}

}  // namespace
}  // namespace tarvo::testing
