// Composite drawings placed on a pipe piece through the placement's drag steps: the drawing made
// of parts laid end to end along x, inserted as the block the placement would read, and the
// parts of the drawing found again by name and connection points afterwards.
#pragma once

#include "drawing_panes_fixture.h"

#include "tarvo/app/palettes/composite_placement.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::ui::testing {

// One part of a composite drawing, 100 long along x from `from`.
struct CompositePart {
    const wchar_t* name;
    double from;
    const wchar_t* level;
    const wchar_t* size;
};

class CompositeJoinTest : public DrawingPanesTest {
protected:
    // A drawing of the parts (link "1|給水|上水|") with its two connection points at the first
    // part's start and the last part's end, inserted as block name.
    host::ObjectId InsertDrawing(const wchar_t* name, const std::vector<CompositePart>& parts)
    {
        host::Database source = host::Database::CreateDefault();
        host::Database* working = host::WorkingDatabase();
        host::SetWorkingDatabase(&source);
        {
            kxcomn_test::RouteDrawingBuilder builder(source);
            for (const CompositePart& part : parts) {
                kxcomn_test::PartSpec spec;
                spec.name = part.name;
                spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
                spec.codeLayerLines = {{L"1", {100, 0, 0}}};
                spec.at = {part.from, 0, 0};
                spec.linkRecord = L"1|給水|上水|";
                spec.attributes = {{L"S401", part.level}, {L"S120", part.size}};
                (void)builder.Place(spec);
            }
            auto space = source.OpenForWrite<host::BlockRecord>(source.ModelSpaceId());
            for (const host::Point3d& at :
                 {host::Point3d{parts.front().from, 0, 0},
                  host::Point3d{parts.back().from + 100, 0, 0}}) {
                auto point = std::make_unique<host::PointEntity>(at);
                EXPECT_EQ(point->SetLayer(KXCONECT_LAYER), host::Status::Ok);
                EXPECT_TRUE(space->AppendEntity(std::move(point)));
            }
        }
        host::SetWorkingDatabase(working);
        auto definition = Db().Insert(name, source);
        EXPECT_TRUE(definition);
        return definition ? *definition : host::ObjectId();
    }
    // A pipe piece from 0,1000 to 6000,1000 at level 2500 with the link and further attributes,
    // between two pumps, the three in one route group; on the layer ("0" when empty).
    host::ObjectId PipeBetweenPumps(const std::wstring& link, const std::wstring& size,
                                    std::vector<std::pair<std::wstring, std::wstring>> more = {},
                                    const std::wstring& layer = L"")
    {
        kxcomn_test::PartSpec pipe;
        pipe.name = L"RT-001";
        pipe.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
        pipe.lengthMarks = {{0, 0, 0}, {6000, 0, 0}};
        pipe.codeLayerLines = {{L"1", {6000, 0, 0}}, {L"2", {6000, 0, 0}}};
        pipe.at = {0, 1000, 0};
        pipe.linkRecord = link;
        pipe.layer = layer;
        pipe.attributes = {{L"S401", L"2500"}, {L"S120", size}};
        pipe.attributes.insert(pipe.attributes.end(), more.begin(), more.end());
        const host::ObjectId piece = builder->Place(pipe);
        const host::ObjectId pumps[] = {
            builder->PartAt(L"KK-001", {-100, 1000, 0}, {{0, 1000, 0}}, 1),
            builder->PartAt(L"KK-002", {6100, 1000, 0}, {{6000, 1000, 0}}, 1)};
        (void)builder->Group(L"*", {pumps[0], piece, pumps[1]});
        return piece;
    }
    // One copy of the drawing placed with the piece picked and the cursor at `cursor`, as the
    // drag's sample and accept steps do it.
    void PlaceOnPiece(host::ObjectId piece, host::ObjectId definition, host::Point3d cursor)
    {
        tarvo::palettes::PlacementRecord record;
        CDrag drag;
        (void)drag.Append(new host::BlockReference(host::Point3d::kOrigin, definition));
        dragdata& data = drag.Data();
        data.userData = &record;
        data.drag = &drag;
        data.locateMode = 1;
        data.locate.ids = {piece};
        data.point = cursor;
        tarvo::palettes::PlacementSample(&data);
        data.status = static_cast<int>(host::DragStatus::Normal);
        ASSERT_EQ(tarvo::palettes::PlacementAccept(&data), 1);
        drag.RemoveAll(true);
    }
    std::vector<host::ObjectId> Parts(const wchar_t* prefix)
    {
        std::vector<host::ObjectId> found;
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            std::array<wchar_t, 1024> name{};
            if (reference && KxComn_GetEntityByBlockName(&*reference, name.data()) == 0 &&
                std::wstring(name.data()).starts_with(prefix))
                found.push_back(id);
        }
        return found;
    }
    // The part's connection points from left to right.
    static std::vector<host::Point3d> Ends(host::ObjectId part)
    {
        std::vector<host::Point3d> points;
        (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
        std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x; });
        return points;
    }
    // The connection points of the parts, sorted by their first point's x.
    static std::vector<std::vector<host::Point3d>> EndsOf(const std::vector<host::ObjectId>& parts)
    {
        std::vector<std::vector<host::Point3d>> ends;
        for (const host::ObjectId id : parts)
            ends.push_back(Ends(id));
        std::sort(ends.begin(), ends.end(), [](auto& a, auto& b) {
            return !a.empty() && !b.empty() && a[0].x < b[0].x;
        });
        return ends;
    }
};

}  // namespace tarvo::ui::testing
