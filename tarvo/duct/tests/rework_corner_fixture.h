// Drawings of a two-leg route point for the corner rebuilds: two single-line rectangular pieces
// meeting at (2000, 0), one along the x axis from the left and one up the y axis, joined either
// by a level change (an upward incline elbow at the point with its joined downward one and a
// stand symbol) or by a plain elbow; all in one route group, the sample fitting tables installed.
#pragma once

#include "parts_of_code.h"
#include "rework_piece_fixture.h"
#include "route_drag_scene.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <system_error>
#include <vector>

namespace tarvo::testing {

// The corner's point and the far ends of its legs.
inline const host::Point3d kCorner{2000, 0, 0};
inline const host::Point3d kLeg1Port{1800, 0, 0};
inline const host::Point3d kLeg2Port{2000, 200, 0};

struct CornerDrawing {
    host::ObjectId leg1, leg2;
    host::ObjectId joint;         // the upward incline elbow, or the plain elbow
    host::ObjectId joinedSymbol;  // the downward incline elbow (level change only)
    host::ObjectId stand;         // the stand symbol (level change only)
    host::ObjectIdList all;
};

class ReworkCornerTest : public ReworkPieceTest {
protected:
    // The symbol codes of the parts at the point.
    static constexpr int kElbowCode = 3;
    static constexpr int kUpCode = 8;
    static constexpr int kDownCode = 9;
    static constexpr int kStandCode = 12;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkPieceTest::SetUp());
        UseSettingsText("");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        std::error_code error;
        ASSERT_TRUE(tarvo_test::InstallSampleFittingTables(KX_SOURCE_ROOT,
                                                           Installation() / "Parts", error))
            << error.message();
        ASSERT_TRUE(tarvo_test::AddRouteDragLayers(Db()));
        duct::DuctEngine().currentHatchName = L"None";
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        ReworkPieceTest::TearDown();
    }

    static ReworkItems LegItems(const std::wstring& level, const std::wstring& use)
    {
        return {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                {L"S401", level},   {L"S303", use},    {L"S304", L"0"}};
    }

    // A single-line fitting part (link kind 0) at kCorner turned by rotationDeg, with connection
    // marks at the world ports and its level, use and size items.
    host::ObjectId Symbol(const std::wstring& name, const std::vector<host::Point3d>& ports,
                          const std::wstring& level, double rotationDeg = 0.0,
                          const host::StringList& para = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = kCorner;
        spec.rotationDeg = rotationDeg;
        const double rad = -rotationDeg * 3.14159265358979323846 / 180.0;
        for (const host::Point3d& port : ports) {
            const double x = port.x - kCorner.x;
            const double y = port.y - kCorner.y;
            spec.connectMarks.push_back(
                {x * std::cos(rad) - y * std::sin(rad), x * std::sin(rad) + y * std::cos(rad), 0});
        }
        spec.linkRecord = tarvo_test::RectangularDuctLink();
        spec.attributes = {{L"S016", L"KAKU"}, {L"S121", L"400"},  {L"S122", L"300"},
                           {L"S401", level},   {L"SSP1", L"400x300"}};
        const host::ObjectId id = builder->Place(spec);
        if (!para.empty())
            builder->SetDuctPara(id, para);
        return id;
    }

    // Leg 1 from (0, 0) to kLeg1Port, leg 2 from kLeg2Port to (2000, 2000), each with its length
    // points reaching the corner.
    CornerDrawing Legs(const std::wstring& level1, const std::wstring& level2)
    {
        CornerDrawing drawing;
        drawing.leg1 = Piece({0, 0, 0}, kLeg1Port, {0, 0, 0}, kCorner, LegItems(level1, L"SA"));
        drawing.leg2 =
            Piece(kLeg2Port, {2000, 2000, 0}, kCorner, {2000, 2000, 0}, LegItems(level2, L"EA"));
        for (const host::ObjectId leg : {drawing.leg1, drawing.leg2})
            builder->SetLink(leg, tarvo_test::RectangularDuctLink());
        return drawing;
    }

    void Group(CornerDrawing& drawing)
    {
        for (const host::ObjectId id :
             {drawing.leg1, drawing.leg2, drawing.joint, drawing.joinedSymbol, drawing.stand}) {
            if (!id.IsNull())
                drawing.all.push_back(id);
        }
        (void)builder->Group(host::Format(L"RTGR%05d", ++m_groups), drawing.all);
    }

    // Empties model space and drops the "RB"/"RT" definitions no longer used, so that the next
    // case of a table starts from a clean drawing.
    void ClearDrawing()
    {
        {
            auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
            ASSERT_TRUE(space);
            m_cleared = space->EntityIds();
        }
        for (const host::ObjectId id : m_cleared) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (entity)
                (void)entity->Erase();
        }
        std::vector<host::ObjectId> definitions;
        {
            auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
            ASSERT_TRUE(table);
            definitions = table->Records();
        }
        for (const host::ObjectId id : definitions) {
            auto record = host::OpenForWrite<host::BlockRecord>(id);
            const bool ours = record && (record->Name().rfind(L"RB", 0) == 0 ||
                                         record->Name().rfind(L"RT", 0) == 0);
            if (ours && record->BlockReferenceIds().empty())
                (void)record->Erase();
        }
    }

    static host::StringList InclinePara(const std::wstring& angle)
    {
        return {L"RBSLU", L"複線PG:LJD120", L"複線角度:" + angle, L"VsNo:1"};
    }

    // A level change at kCorner: the upward elbow (joint, its own level jointLevel) towards leg 1,
    // the downward one towards leg 2, and the stand symbol; rotations of the two elbows given.
    CornerDrawing LevelChange(const std::wstring& level1, const std::wstring& level2,
                              const std::wstring& jointLevel, double jointDeg = 0.0,
                              double joinedDeg = 90.0)
    {
        CornerDrawing drawing = Legs(level1, level2);
        drawing.joint =
            Symbol(L"RBSLU-001", {kLeg1Port, kCorner}, jointLevel, jointDeg, InclinePara(L"0"));
        drawing.joinedSymbol =
            Symbol(L"RBSLD-001", {kCorner, kLeg2Port}, level2, joinedDeg, InclinePara(L"90"));
        drawing.stand = Symbol(L"RBS-001", {kCorner}, level1);
        Group(drawing);
        return drawing;
    }

    // A plain elbow at kCorner joining the two legs.
    CornerDrawing PlainElbow(const std::wstring& level1, const std::wstring& level2)
    {
        CornerDrawing drawing = Legs(level1, level2);
        drawing.joint = Symbol(L"RBL-001", {kLeg1Port, kLeg2Port}, level1, 0.0,
                               {L"RBL", L"複線PG:LJD120", L"複線角度:0", L"VsNo:1"});
        Group(drawing);
        return drawing;
    }

    // The model-space parts of the symbol code, in drawing order.
    host::ObjectIdList PartsOfCode(int code)
    {
        return tarvo_test::ModelSpacePartsOfCode(Db(), code);
    }

    // The one part of the code; a failure (and null) when there is not exactly one.
    host::ObjectId OnlyPartOfCode(int code)
    {
        const host::ObjectIdList parts = PartsOfCode(code);
        EXPECT_EQ(parts.size(), 1u) << "parts of code " << code;
        return parts.size() == 1 ? parts[0] : host::ObjectId();
    }

    // Whether one connection point of the piece lies on one of the part's.
    static bool Meets(host::ObjectId piece, host::ObjectId part)
    {
        for (const host::Point3d& end : Marks(piece, KXCONECT_LAYER))
            for (const host::Point3d& port : Marks(part, KXCONECT_LAYER))
                if (end.DistanceTo(port) <= 0.05)
                    return true;
        return false;
    }

    // The names of block definitions beginning with "RB" or "RT" that no reference uses.
    std::vector<std::wstring> OrphanDefinitions()
    {
        std::vector<std::wstring> orphans;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (const host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            if (!record)
                continue;
            const std::wstring name = record->Name();
            const bool ours = name.rfind(L"RB", 0) == 0 || name.rfind(L"RT", 0) == 0;
            if (ours && record->BlockReferenceIds().empty())
                orphans.push_back(name);
        }
        return orphans;
    }

    static std::string Joined(const std::vector<std::wstring>& names)
    {
        std::wstring all;
        for (const std::wstring& name : names)
            all += name + L" ";
        return host::ToUtf8(all);
    }

    // Whether the part belongs to the route group of other (and that group exists).
    static bool InGroupOf(host::ObjectId part, host::ObjectId other)
    {
        const host::ObjectId group = RuleComn_getGroupID(other, duct::kDuctRouteKind);
        return !group.IsNull() && RuleComn_getGroupID(part, duct::kDuctRouteKind) == group;
    }

private:
    int m_groups = 0;
    host::ObjectIdList m_cleared;
};

}  // namespace tarvo::testing
