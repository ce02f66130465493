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

// Serves circles itself and passes every other entity on to the handler the class had before.
class CircleFirst : public DoubleClickHandler {
public:
    void StartEdit(Entity& entity, const Point3d& pick) override
    {
        m_passed = Cast<Circle>(&entity) == nullptr && previous != nullptr;
        if (m_passed)
            previous->StartEdit(entity, pick);
        else
            ++circles;
    }
    void FinishEdit() override
    {
        if (m_passed)
            previous->FinishEdit();
    }
    std::shared_ptr<DoubleClickHandler> previous;
    int circles = 0;

private:
    bool m_passed = false;
};

TEST_F(DoubleClickTest, ANewHandlerPassesOnWhatItDoesNotServeToThePreviousOne)
{
    const ObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    const ObjectId circle = AddCircle({20, 0, 0}, 1);
    AddLine({0, 5, 0}, {1, 5, 0}, L"EDITED");
    auto editor = std::make_shared<LayerEditor>();
    EXPECT_EQ(AddDoubleClickHandler(Curve::Type(), editor), nullptr) << "no handler before";
    EXPECT_EQ(DoubleClickHandlerOf(Line::Type()), editor) << "inherited from the base class";

    // Added on the derived class, the previous one is the base class's handler it answered with.
    auto first = std::make_shared<CircleFirst>();
    first->previous = AddDoubleClickHandler(Line::Type(), first);
    EXPECT_EQ(first->previous, editor);
    EXPECT_EQ(DoubleClickHandlerOf(Line::Type()), first);
    EXPECT_EQ(InvokeDoubleClick(line, {5, 0, 0}), Status::Ok);
    EXPECT_EQ(editor->finished, 1);
    EXPECT_EQ(OpenForRead<Entity>(line)->Layer(), L"EDITED");

    // Replacing a class's own handler hands back that one.
    auto second = std::make_shared<CircleFirst>();
    second->previous = AddDoubleClickHandler(Curve::Type(), second);
    EXPECT_EQ(second->previous, editor);
    EXPECT_EQ(InvokeDoubleClick(circle, {21, 0, 0}), Status::Ok);
    EXPECT_EQ(second->circles, 1);
    EXPECT_EQ(editor->finished, 1) << "served without passing on";

    RemoveDoubleClickHandler(Line::Type());
    RemoveDoubleClickHandler(Curve::Type());
    EXPECT_EQ(DoubleClickHandlerOf(Line::Type()), nullptr);
    EXPECT_EQ(editor.use_count(), 3) << "the registry let go; the handlers that kept it hold it";
}

}  // namespace
}  // namespace host
