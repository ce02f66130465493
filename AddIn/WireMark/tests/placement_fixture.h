// A wiring drawing for the placement tests: straight "RT" pieces with their route line, bends
// with an arc, raceway pieces with two side lines, all in one route group, and a placement
// context filled as the commands fill it.
#pragma once

#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/route_pieces.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>
#include <numbers>
#include <optional>

namespace wiremark_test {

class PlacementFixture : public WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        m_builder.emplace();
        wiremark::ResetHandover();
        CopySample(host::ToPath(L"配線条数") / "3.dxf");
        CopySample(host::ToPath(L"配線条数") / "J2.dxf");
    }
    void TearDown() override
    {
        wiremark::ResetHandover();
        m_builder.reset();
        WireMarkFixture::TearDown();
    }

    // A straight wiring piece from a to b (world), placed at a, its route line in its block.
    host::ObjectId Wire(host::Point3d a, host::Point3d b, const wchar_t* size = L"-")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W1";
        spec.at = a;
        const host::Point3d far(b.x - a.x, b.y - a.y, 0);
        spec.connectMarks = {{0, 0, 0}, far};
        spec.codeLayerLines = {{L"0", far}};
        spec.linkKind = 3;
        spec.attributes = {{L"S002", size}, {L"S401", L"2500"}};
        return m_builder->Place(spec);
    }
    // A bend at its centre-less corner: an arc of radius r from angle startDeg to endDeg about
    // the reference's position.
    host::ObjectId Bend(host::Point3d centre, double radius, double startDeg, double endDeg)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RB-W1";
        spec.at = centre;
        const double s = startDeg * std::numbers::pi / 180, e = endDeg * std::numbers::pi / 180;
        spec.connectMarks = {{radius * std::cos(s), radius * std::sin(s), 0},
                             {radius * std::cos(e), radius * std::sin(e), 0}};
        spec.linkKind = 3;
        const host::ObjectId bend = m_builder->Place(spec);
        AddToBlock(bend, std::make_unique<host::Arc>(host::Point3d(0, 0, 0),
                                                     host::Vector3d(0, 0, 1), radius, s, e));
        return bend;
    }
    // A straight raceway piece: axis a-b (its connection points), side lines at +-half, both
    // drawn from a's end to b's end.
    host::ObjectId Raceway(host::Point3d a, host::Point3d b, double half)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-R1";
        spec.at = a;
        const host::Point3d far(b.x - a.x, b.y - a.y, 0);
        spec.connectMarks = {{0, 0, 0}, far};
        spec.linkRecord = L"1|レースウエイ|0|";
        spec.attributes = {{L"S002", L"-"}};
        const host::ObjectId piece = m_builder->Place(spec);
        const double length = std::hypot(far.x, far.y);
        const double nx = -far.y / length * half, ny = far.x / length * half;
        for (const double side : {1.0, -1.0})
            AddToBlock(piece, std::make_unique<host::Line>(
                                  host::Point3d(side * nx, side * ny, 0),
                                  host::Point3d(far.x + side * nx, far.y + side * ny, 0)));
        return piece;
    }
    void AddToBlock(host::ObjectId reference, std::unique_ptr<host::Entity> entity,
                    const std::wstring& layer = L"0")
    {
        host::ObjectId block;
        {
            auto ref = host::OpenForRead<host::BlockReference>(reference);
            ASSERT_TRUE(ref);
            block = ref->BlockRecordId();
        }
        (void)entity->SetLayer(layer);
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(definition);
        ASSERT_TRUE(definition->AppendEntity(std::move(entity)));
    }
    host::ObjectId Group(const host::ObjectIdList& members)
    {
        return m_builder->Group(L"*", members);
    }

    // A context of the mode on the piece's run, placing directly.
    std::unique_ptr<CDrawJosu> Context(int mode, host::ObjectId piece, int routeKind = 3)
    {
        auto context = std::make_unique<CDrawJosu>(mode, nullptr);
        context->routeHandle = piece.GetHandle();
        context->sourceHandle = piece.GetHandle();
        context->routeKind = routeKind;
        context->interactive = 0;
        context->globalScale = 100.0;
        context->linetypeName = L"Continuous";
        return context;
    }
    // A preview reference to an empty block, as the drag moves it.
    std::unique_ptr<host::BlockReference> Preview()
    {
        const auto name = hostutil::FreeBlockName(L"AAAA", 4);
        EXPECT_TRUE(name);
        EXPECT_EQ(hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(*name)),
                  hostutil::BlockAdding::Added);
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(hostutil::MakeInsert(reference, *name, {0, 0, 0}, 0.0, {1, 1, 1}),
                  hostutil::InsertMaking::Made);
        return reference;
    }
    std::wstring SymbolPath(const wchar_t* file) const
    {
        return host::PathToText(SymbolFolder() / host::ToPath(file));
    }

    // The entities of the piece's block on the wire-size layer.
    host::ObjectIdList Marks(host::ObjectId piece)
    {
        host::ObjectIdList marks;
        host::ObjectId block;
        {
            auto ref = host::OpenForRead<host::BlockReference>(piece);
            if (!ref)
                return marks;
            block = ref->BlockRecordId();
        }
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : definition->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && entity->Layer() == KXANNO_LAYER)
                marks.push_back(id);
        return marks;
    }
    std::wstring Attribute(host::ObjectId piece, const wchar_t* id)
    {
        const auto record = hostutil::XDataStrings(piece, L"KX_ATTR");
        return record ? kxcomn::AttributeValueInRecord(*record, id) : L"<none>";
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

}  // namespace wiremark_test
