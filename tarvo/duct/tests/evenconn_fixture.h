// The equipment drawing of the even-connection tests, run with the plug-in's own commands, and a
// record of each run of the route move.
//
// Equipment KK-A01 (S501 "A01") at the origin, outline -500..500 x -600..600, ports on its right
// side at (500, 500), (500, 100) and (500, -200). Three branches leave along +X, 400 x 300 at
// level 2500, all in the route group "RTGR00077":
//   up    (500, 500)-(1500, 500), elbow RBL-E1 at (1500, 500) turning to +Y, main piece up to
//         (1500, 2000): the route lies left of the branch (category 1)
//   mid   (500, 100)-(1200, 100), ending free (category 2); with a second equipment KK-B01 at
//         (1700, 100) whose port is that end
//   down  (500, -200)-(1500, -200), elbow RBL-E3 turning to -Y, main piece down to (1500, -2000)
//         (category 3)
// Equal spacing on the side (500, 600)-(500, -600) gives (500, 300), (500, 0) and (500, -300).
#pragma once

#include "duct_run_fixture.h"

#include "tarvo/app/command_registration.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/object.h"
#include "hostutil/xdata_core.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/canvas_world_draw.h"
#include "host/editor/command_loop.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/sysvars.h"
#include "host/db/layer_record.h"
#include "host/editor/prompts.h"
#include "host/ui/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {

// What the route move was handed as it started and what it found around it, and whether it
// ended normally.
struct RejobCall {
    routeedit::RouteEditPresetValues preset;
    int osmode = 0;
    double wiringAngle = -1;
    bool equipmentErased = false;
    bool endedNormally = false;
};

// Records every run of KX_REJOB1; `equipment`, when set, is looked at as each run starts.
class RejobRuns : public host::EditorReactor {
public:
    void OnCommandWillStart(std::wstring_view globalName) override
    {
        if (globalName != L"KX_REJOB1")
            return;
        auto entity = host::OpenForRead<host::Entity>(equipment, true);
        calls.push_back({routeedit::RouteEditPreset(), host::GetVarInt(L"OSMODE"),
                         DrawingAidValues().angles[2], entity && entity->IsErased(), false});
    }
    void OnCommandEnded(std::wstring_view globalName) override
    {
        if (globalName == L"KX_REJOB1" && !calls.empty())
            calls.back().endedNormally = true;
    }
    std::vector<RejobCall> calls;
    host::ObjectId equipment;
};

inline bool IsErased(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id, true);
    return object && object->IsErased();
}

// One point entity of a definition, as the tests look at it.
struct SeenPoint {
    host::Point3d block;  // definition coordinates
    host::Point3d world;
    std::wstring layer;
    int colourIndex = 0;
    host::StringList mark;  // the KX_EXTEND_CPOINT record; empty without one
};

inline std::vector<SeenPoint> PointsOfEquipment(host::ObjectId equipment)
{
    host::ObjectId definition;
    host::Matrix3d toWorld;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return {};
        definition = reference->BlockRecordId();
        toWorld = reference->BlockTransform();
    }
    host::ObjectIdList ids;
    {
        auto record = host::OpenForRead<host::BlockRecord>(definition);
        ids = record->EntityIds();
    }
    std::vector<SeenPoint> seen;
    for (const host::ObjectId id : ids) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point)
            continue;
        SeenPoint s{point->Position(), toWorld.Apply(point->Position()), point->Layer(),
                    point->ColorIndex(), {}};
        (void)hostutil::ReadXDataStrings(*point, L"KX_EXTEND_CPOINT", s.mark);
        seen.push_back(s);
    }
    return seen;
}

inline std::vector<SeenPoint> MarkedPointsOf(host::ObjectId equipment)
{
    auto points = PointsOfEquipment(equipment);
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const SeenPoint& p) { return p.mark.empty(); }),
                 points.end());
    return points;
}

// World y of the marked points, sorted: the fixture's ends all lie on x = 500.
inline std::vector<double> MarkedHeights(host::ObjectId equipment)
{
    std::vector<double> ys;
    for (const SeenPoint& p : MarkedPointsOf(equipment))
        ys.push_back(std::round(p.world.y * 1000.0) / 1000.0);
    std::sort(ys.begin(), ys.end());
    return ys;
}

// Moves the part so that its connection point nearest to `to` lies there.
inline void MoveEndTo(host::ObjectId part, const host::Point3d& to)
{
    const auto ends = wiring::ConnectPointsOfPart(part);
    ASSERT_FALSE(ends.empty());
    const auto nearest = std::min_element(ends.begin(), ends.end(), [&](const auto& a, const auto& b) {
        return a.DistanceTo(to) < b.DistanceTo(to);
    });
    auto reference = host::OpenForWrite<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->TransformBy(host::Matrix3d::Translation(to - *nearest)), host::Status::Ok);
}

// Whether one of the part's connection points lies at `at`.
inline bool EndsAt(host::ObjectId part, const host::Point3d& at)
{
    const auto ends = wiring::ConnectPointsOfPart(part);
    return std::any_of(ends.begin(), ends.end(),
                       [&](const host::Point3d& end) { return end.DistanceTo(at) < 1e-6; });
}

inline host::StringList ElbowPara()
{
    return {L"角エルボ", L"VsNo:1",  L"複線角度:0", L"複線PG:LJD120", L"W1:400",
            L"H1:300",   L"W2:400", L"H2:300",     L"材質:3"};
}

struct EvenConnectDrawing {
    host::ObjectId equipment, up, upElbow, upMain, mid, down, downElbow, downMain;
    host::ObjectId secondEquipment;  // null unless asked for
    host::ObjectId group;
};

class EvenConnectTest : public DuctRunTest {
protected:
    // The plug-in's own commands, so that every branch goes to the real route move.
    void SetUp() override
    {
        DuctRunTest::SetUp();
        RegisterPlugInCommands();
        host::AddEditorReactor(&rejob);
    }
    void TearDown() override
    {
        host::RemoveEditorReactor(&rejob);
        UnregisterPlugInCommands();
        DuctRunTest::TearDown();
    }
    RejobRuns& Rejob() { return rejob; }
    // The process state reset between cases, which also takes the plug-in's commands away,
    // and the commands registered again.
    void ResetKeepingCommands()
    {
        tarvo::ResetProcessState();
        RegisterPlugInCommands();
    }

    // Puts the part on a locked layer, where the route move refuses it.
    void LockPart(host::ObjectId part)
    {
        const auto layer = host::FindOrAddLayer(Db(), L"LOCKED-DUCT");
        ASSERT_TRUE(layer);
        if (auto entity = host::OpenForWrite<host::Entity>(part))
            ASSERT_EQ(entity->SetLayer(L"LOCKED-DUCT"), host::Status::Ok);
        if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
            ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    }

    EvenConnectDrawing BuildEquipment(bool withSecondEquipment = false, std::wstring s501 = L"A01")
    {
        EvenConnectDrawing d;
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-A01";
        spec.connectMarks = {{500, 500, 0}, {500, 100, 0}, {500, -200, 0}};
        spec.hiddenOutline = {{-500, -600}, {500, -600}, {500, 600}, {-500, 600}};
        spec.linkKind = 0;
        spec.attributes = {{L"S501", s501}, {L"S401", L"2500"}};
        d.equipment = builder->Place(spec);
        d.up = duct->DuctPiece(L"RT-U1", {500, 500, 0}, {1500, 500, 0}, 400, 300, 2500);
        d.upElbow = duct->Fitting(L"RBL-E1", {1500, 500, 0}, {{1500, 500, 0}, {1500, 700, 0}}, ElbowPara(),
                                  400, 300, 2500);
        d.upMain = duct->DuctPiece(L"RT-U2", {1500, 700, 0}, {1500, 2000, 0}, 400, 300, 2500);
        d.mid = duct->DuctPiece(L"RT-M1", {500, 100, 0}, {1200, 100, 0}, 400, 300, 2500);
        d.down = duct->DuctPiece(L"RT-D1", {500, -200, 0}, {1500, -200, 0}, 400, 300, 2500);
        d.downElbow = duct->Fitting(L"RBL-E3", {1500, -200, 0},
                                    {{1500, -200, 0}, {1500, -400, 0}}, ElbowPara(), 400, 300, 2500);
        d.downMain = duct->DuctPiece(L"RT-D2", {1500, -400, 0}, {1500, -2000, 0}, 400, 300, 2500);
        host::ObjectIdList members = {d.equipment, d.up, d.upElbow, d.upMain, d.mid,
                                      d.down, d.downElbow, d.downMain};
        if (withSecondEquipment) {
            kxcomn_test::PartSpec second;
            second.name = L"KK-B01";
            second.at = {1700, 100, 0};
            second.connectMarks = {{-500, 0, 0}};
            second.hiddenOutline = {{-500, -300}, {500, -300}, {500, 300}, {-500, 300}};
            second.linkKind = 0;
            second.attributes = {{L"S501", L"A02"}};
            d.secondEquipment = builder->Place(second);
            members.push_back(d.secondEquipment);
        }
        d.group = builder->Group(L"RTGR00077", members);
        return d;
    }

    // Every model-space entity drawn into one PNG of the given world window.
    void RenderPlan(const std::filesystem::path& png, host::Extents2d window, int widthPx,
                    int heightPx)
    {
        host::Canvas canvas(widthPx, heightPx);
        const double scale = std::min(widthPx / (window.Max().x - window.Min().x),
                                      heightPx / (window.Max().y - window.Min().y));
        host::Matrix3d toPixel;
        toPixel(0, 0) = scale;
        toPixel(0, 3) = -window.Min().x * scale;
        toPixel(1, 1) = -scale;
        toPixel(1, 3) = window.Max().y * scale;
        host::CanvasWorldDraw draw(canvas, toPixel, &Db());
        draw.SetDragging(false);
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(model);
        for (const host::ObjectId id : model->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity)
                draw.Draw(*entity);
        }
        ASSERT_TRUE(canvas.SavePng(host::PathToText(png)));
    }

    RejobRuns rejob;
};

}  // namespace tarvo::testing
