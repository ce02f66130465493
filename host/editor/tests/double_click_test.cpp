// Double-click handlers per entity class.
#include "host/editor/double_click.h"

#include "prompts_test_fixture.h"

#include "host/db/curve.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using DoubleClickTest = testing::InputFixture;

// Moves the clicked entity to layer EDITED.
class LayerEditor : public DoubleClickHandler {
public:
    void StartEdit(Entity& entity, const Point3d& pick) override
    {
        started = entity.SetLayer(L"EDITED") == Status::Ok;
        at = pick;
    }
    void FinishEdit() override { ++finished; }
    bool started = false;
    Point3d at{};
    int finished = 0;
};

TEST_F(DoubleClickTest, TheClassHandlerEditsTheEntity)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    const ObjectId circle = AddCircle({20, 0, 0}, 1);
    AddLine({0, 5, 0}, {1, 5, 0}, L"EDITED");  // makes the layer the handler moves to
    auto editor = std::make_shared<LayerEditor>();
    AddDoubleClickHandler(Line::Type(), editor);

    EXPECT_EQ(InvokeDoubleClickAt({5, 0.1, 0}, 0.5), Status::Ok);
    EXPECT_TRUE(editor->started);
    EXPECT_EQ(editor->finished, 1);
    EXPECT_TRUE(testing::SamePoint(editor->at, {5, 0.1, 0}));
    EXPECT_EQ(OpenForRead<Entity>(line)->Layer(), L"EDITED");

    EXPECT_EQ(InvokeDoubleClick(circle, {21, 0, 0}), Status::NotApplicable);
    EXPECT_EQ(InvokeDoubleClickAt({50, 50, 0}, 0.5), Status::KeyNotFound);

    // A handler on the base class serves the derived ones.
    RemoveDoubleClickHandler(Line::Type());
    AddDoubleClickHandler(Curve::Type(), editor);
    EXPECT_EQ(InvokeDoubleClick(circle, {21, 0, 0}), Status::Ok);
    EXPECT_EQ(editor->finished, 2);
    RemoveDoubleClickHandler(Curve::Type());
    EXPECT_EQ(InvokeDoubleClick(circle, {21, 0, 0}), Status::NotApplicable);
}

}  // namespace
}  // namespace host
