// A drag handler that sets an undo mark at its placing point, changes the drawing and then goes
// back to the mark: only what was done after the mark is undone (an earlier placement and the
// work of the command before the drag stay), and the drag itself goes on to its end.
#include "host/db/undo_history.h"

#include "prompts_test_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/jig.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using DragUndoMarkTest = testing::InputFixture;

// When the sample reaches the placing point, the handler sets an undo mark and places a line
// there; a refused placement is then taken back to its mark from inside the handler.
class PlacingJig : public Jig {
public:
    PlacingJig(Database& db, Point3d placing, bool refuse)
        : m_db(db), m_placing(placing), m_refuse(refuse), m_preview({}, {})
    {
        SetPrompt(L"Place: ");
    }
    DragStatus Sample() override
    {
        const DragStatus status = ReadPoint(m_at);
        if (status != DragStatus::Normal || !m_at.IsEqualTo(m_placing) || !placed.empty())
            return status;
        SetUndoMark(m_db);
        auto line = std::make_unique<Line>(m_at, m_at + Vector3d(10, 0, 0));
        auto model = OpenForWrite<BlockRecord>(m_db.ModelSpaceId());
        const auto id = model->AppendEntity(std::move(line));
        model.Close();
        if (id)
            placed.push_back(*id);
        if (m_refuse)
            back = UndoBackToMark(m_db);
        return status;
    }
    bool UpdatePreview() override { return m_preview.SetStart(m_at) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_preview; }

    ObjectIdList placed;
    Status back = Status::NotApplicable;

private:
    Database& m_db;
    Point3d m_placing;
    bool m_refuse;
    Point3d m_at{};
    Line m_preview;
};

bool Erased(ObjectId id)
{
    auto object = OpenForRead<DbObject>(id, true);
    return !object || object->IsErased();
}

TEST_F(DragUndoMarkTest, GoingBackToTheMarkFromTheHandlerTakesBackThatPlacementOnly)
{
    // The command's own work before the drag, in the same undo step.
    BeginUndoStep(Db());
    const ObjectId before = AddLine({0, 0, 0}, {5, 0, 0});

    PlacingJig first(Db(), {30, 30, 0}, false);
    Push(CursorMove{{20, 20, 0}});
    PickAt({30, 30, 0});
    ASSERT_EQ(first.Run(), DragStatus::Normal);
    ASSERT_EQ(first.placed.size(), 1u);
    EXPECT_FALSE(Erased(first.placed[0]));
    EXPECT_EQ(first.back, Status::NotApplicable);

    PlacingJig refused(Db(), {100, 100, 0}, true);
    Push(CursorMove{{90, 90, 0}});
    PickAt({100, 100, 0});
    ASSERT_EQ(refused.Run(), DragStatus::Normal);
    ASSERT_EQ(refused.placed.size(), 1u);
    EXPECT_EQ(refused.back, Status::Ok) << "a mark was reached";
    EXPECT_TRUE(Erased(refused.placed[0]));
    EXPECT_FALSE(Erased(first.placed[0])) << "the earlier placement is before the mark";
    EXPECT_FALSE(Erased(before)) << "the command's work before the drag stays";
}

}  // namespace
}  // namespace host
