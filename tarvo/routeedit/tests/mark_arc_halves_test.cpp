// An S-shaped mark is two arcs on "_KX_HIDEMARK" meeting at one point: erasing one half, whether
// picked (KX_DEL_BREAKMARK's picking mode) or covered by a new mark (KX_BREAK_MARKCOM), takes the
// other half with it, while arcs of other marks and arcs off the mark layer stay.
#include "tarvo/routeedit/hidden/break_mark_replace.h"
#include "tarvo/routeedit/hidden/hide_revival.h"

#include "tarvo/app/tests/new_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr double kHalfTurn = std::numbers::pi;

class MarkArcHalvesTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"PIPE"));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDEMARK_LAYER));
    }

    // A new piece at x 1000 with its marks; members names its entities.
    void BuildPiece()
    {
        members.clear();
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        Add(L"axis", std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)),
            L"PIPE");
        // The S at x 50: its lower half ends where the upper one begins, at (50, 5).
        Add(L"lower", ArcAround(50, 2.5, 1.5 * kHalfTurn, 0.5 * kHalfTurn), KXHIDEMARK_LAYER);
        Add(L"upper", ArcAround(50, 7.5, 0.5 * kHalfTurn, 1.5 * kHalfTurn), KXHIDEMARK_LAYER);
        // An arc of the drawing itself through that point, and another S at x 80.
        Add(L"plain arc", ArcAround(52.5, 5, kHalfTurn, 1.5 * kHalfTurn), L"PIPE");
        Add(L"other lower", ArcAround(80, 2.5, 1.5 * kHalfTurn, 0.5 * kHalfTurn), KXHIDEMARK_LAYER);
        Add(L"other upper", ArcAround(80, 7.5, 0.5 * kHalfTurn, 1.5 * kHalfTurn), KXHIDEMARK_LAYER);
        Add(L"tick",
            std::make_unique<host::Line>(host::Point3d(20, -3, 0), host::Point3d(20, 3, 0)),
            KXHIDEMARK_LAYER);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        piece = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(1000, 0, 0), block));
    }

    static std::unique_ptr<host::Arc> ArcAround(double x, double y, double from, double to)
    {
        return std::make_unique<host::Arc>(host::Point3d(x, y, 0), host::Vector3d(0, 0, 1), 2.5,
                                           from, to);
    }
    void Add(const std::wstring& name, std::unique_ptr<host::Entity> entity,
             std::wstring_view layer)
    {
        ASSERT_EQ(entity->SetLayer(layer), host::Status::Ok);
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        members[name] = *record->AppendEntity(std::move(entity));
    }
    // The members still in the block, by name.
    std::set<std::wstring> Left()
    {
        std::set<std::wstring> left;
        for (const auto& [name, id] : members)
            if (host::OpenForRead<host::Entity>(id))
                left.insert(name);
        return left;
    }

    host::ObjectId block, piece;
    std::map<std::wstring, host::ObjectId> members;
};

TEST_F(MarkArcHalvesTest, APickedHalfTakesTheOtherHalfOfItsMark)
{
    struct Case {
        std::vector<std::wstring> picked;
        int erased;
        std::set<std::wstring> left;
    };
    const Case cases[] = {
        {{L"lower"}, 2, {L"axis", L"plain arc", L"other lower", L"other upper", L"tick"}},
        {{L"other upper"}, 2, {L"axis", L"lower", L"upper", L"plain arc", L"tick"}},
        {{L"tick"}, 1, {L"axis", L"lower", L"upper", L"plain arc", L"other lower", L"other upper"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked.front());
        ASSERT_NO_FATAL_FAILURE(BuildPiece());
        host::ObjectIdList picked;
        for (const std::wstring& name : c.picked)
            picked.push_back(members.at(name));
        EXPECT_EQ(ErasePickedHideMarks(piece, picked), c.erased);
        EXPECT_EQ(Left(), c.left);
    }
    EXPECT_EQ(ErasePickedHideMarks(members.at(L"axis"), {}), -1) << "no block reference";
}

TEST_F(MarkArcHalvesTest, ANewMarkOverTheLowerHalfErasesTheWholeOldMark)
{
    ASSERT_NO_FATAL_FAILURE(BuildPiece());
    // The new mark covers only the lower half (in drawing coordinates: the piece sits at x 1000).
    const host::Extents3d newMark(host::Point3d(1050.5, 0.5, 0), host::Point3d(1052, 2, 0));
    EXPECT_EQ(BreakMark_RemoveOverlapped(piece, newMark, {members.at(L"lower")}), 0);
    EXPECT_EQ(Left().size(), members.size()) << "the new mark's own pieces are never erased";

    EXPECT_EQ(BreakMark_RemoveOverlapped(piece, newMark, {}), 0);
    EXPECT_EQ(Left(), (std::set<std::wstring>{L"axis", L"plain arc", L"other lower",
                                              L"other upper", L"tick"}))
        << "the upper half goes with the lower one although the new mark does not cover it";
}

}  // namespace
}  // namespace tarvo::testing
