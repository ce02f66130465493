// A drawing with equipment parts for the equipment tools' tests: a 600 by 400 box part whose
// block holds its four face lines and two connection points, and the input a user gives.
#pragma once

#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {

struct BoxPart {
    host::ObjectId reference;
    host::ObjectId bottom, right, top, left;  // the face lines, counter-clockwise
};

class EquipmentToolsTest : public PartBlocksTest {
protected:
    // The box at `at`, turned and scaled: faces from (-300,-200) round to (-300,200), points at
    // (-300,0) and (300,0), colour 3.
    BoxPart PlaceBox(const host::Point3d& at, double rotationDeg = 0, double scale = 1)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.at = at;
        spec.rotationDeg = rotationDeg;
        spec.linkKind = 0;
        spec.attributes = {{L"S401", L"1200"}};
        BoxPart box;
        box.reference = builder->Place(spec);
        host::ObjectId definition;
        {
            auto reference = host::OpenForWrite<host::BlockReference>(box.reference);
            (void)reference->SetScaleFactors({scale, scale, scale});
            definition = reference->BlockRecordId();
        }
        EnsureLayer(KXCONECT_LAYER);
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        const host::Point3d corners[] = {{-300, -200, 0}, {300, -200, 0}, {300, 200, 0},
                                         {-300, 200, 0}};
        host::ObjectId* faces[] = {&box.bottom, &box.right, &box.top, &box.left};
        for (int i = 0; i < 4; ++i)
            *faces[i] = *block->AppendEntity(
                std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]));
        for (const host::Point3d& p : {host::Point3d{-300, 0, 0}, host::Point3d{300, 0, 0}}) {
            auto point = std::make_unique<host::PointEntity>(p);
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)point->SetColorIndex(3);
            (void)block->AppendEntity(std::move(point));
        }
        return box;
    }

    // The connection points of the part's definition in block coordinates, with their colours
    // and the records they carry ("A" added, "E" extended, "-" neither).
    struct DefinitionPoint {
        host::Point3d at;
        int color = 0;
        char record = '-';
    };
    static std::vector<DefinitionPoint> DefinitionPoints(host::ObjectId part)
    {
        std::vector<DefinitionPoint> points;
        // Erased parts too: the equal spacing hides its equipment while the routes move.
        auto reference = host::OpenForRead<host::BlockReference>(part, true);
        if (!reference)
            return points;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(id);
                point && point->Layer() == KXCONECT_LAYER) {
                DefinitionPoint p{point->Position(), point->ColorIndex(), '-'};
                if (const auto mark = hostutil::XDataStrings(id, L"KX_APPEND_CPOINT"))
                    p.record = mark->size() == 1 && mark->front() == L"1" ? 'A' : '?';
                if (const auto mark = hostutil::XDataStrings(id, L"KX_EXTEND_CPOINT"))
                    p.record = mark->size() == 1 && mark->front() == L"1" ? 'E' : '?';
                points.push_back(p);
            }
        return points;
    }
    // The points the tools added, in block coordinates.
    static std::vector<host::Point3d> AddedPoints(host::ObjectId part)
    {
        std::vector<host::Point3d> added;
        for (const DefinitionPoint& p : DefinitionPoints(part))
            if (p.record != '-')
                added.push_back(p.at);
        return added;
    }

    static void Queue(std::initializer_list<host::InputEvent> events)
    {
        for (const host::InputEvent& event : events)
            host::InputQueue::Get().Push(event);
    }
    static host::InputEvent Face(const BoxPart& box, host::ObjectId line)
    {
        return host::PickByHandle{{box.reference.GetHandle().ToText(), line.GetHandle().ToText()}};
    }
    static host::InputEvent Pick(host::ObjectId id)
    {
        return host::PickByHandle{{id.GetHandle().ToText()}};
    }
    static host::InputEvent Typed(const wchar_t* text) { return host::TypedText{text}; }
    static host::InputEvent Click(int dialog, int control)
    {
        host::UiAction action;
        action.windowId = dialog;
        action.controlId = control;
        action.verb = host::UiVerb::Click;
        return action;
    }

    // Runs the command in the drawing as the command loop would: current and locked.
    void Run(void (*command)())
    {
        host::DocumentManager::Get().SetCurrent(*doc, true);
        host::DocumentLock lock(*doc);
        host::Transcript::Get().Clear();
        command();
    }
    // The settings file with these [ｵﾌﾟｼｮﾝ] lines.
    void UseOptions(const std::string& options) { UseSettingsText("", options); }
};

inline void ExpectPointsNear(const std::vector<host::Point3d>& actual,
                             const std::vector<host::Point3d>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << i;
    }
}

}  // namespace tarvo::testing
