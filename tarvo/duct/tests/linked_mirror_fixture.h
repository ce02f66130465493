// The linked pair of the section-to-plan mirroring tests: plan symbols made by a test view-block
// routine (one connection mark at the origin), section pieces and symbols as the route engine
// draws them, and readers of what the mirroring left in the plan.
#pragma once

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_groups.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/section_mirror_link.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace tarvo::testing {

using host::Point3d;

// Plan symbols for the tests: a block of the requested name with one connection mark at its
// origin.
inline bool MarkedViewBlock(duct::ViewBlockRequest& request)
{
    auto record = std::make_unique<host::BlockRecord>(request.blockName);
    auto mark = std::make_unique<host::PointEntity>(Point3d(0, 0, 0));
    (void)mark->SetLayer(KXCONECT_LAYER);
    (void)record->AppendEntity(std::move(mark));
    return hostutil::AddBlockRecord(std::move(record)) == hostutil::BlockAdding::Added;
}

// A stand inserter that never makes one.
inline int FailingStandInsert(double, const host::Point3d&, host::ObjectId, double, double,
                              const std::wstring&, host::ObjectId& newId)
{
    newId = {};
    return -1;
}

// The view block of the last plan symbol made, kept for the checks.
inline std::wstring& LastViewBlockName()
{
    static std::wstring name;
    return name;
}
inline bool NamedViewBlock(duct::ViewBlockRequest& request)
{
    LastViewBlockName() = request.blockName;
    return MarkedViewBlock(request);
}

// The linked pair with a section route that rises from a level piece and runs on level: first
// piece, riser, (second slope symbol,) rising piece, end slope symbol, last piece.
class SectionMirrorTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        UseViewDirections();
        duct::SetViewBlockRoutine(MarkedViewBlock);
        drag.point = {1000, 3000, 0};
    }
    void TearDown() override
    {
        duct::SetViewBlockRoutine(nullptr);
        duct::SetStandInsertRoutine(nullptr);
        host::ClearFileCache();
        LinkedDocumentsTest::TearDown();
    }

    host::ObjectId SectionSymbol(const std::wstring& name, const Point3d& at)
    {
        return sectionDuct->Fitting(name, at, {at}, {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300,
                                    static_cast<int>(at.y));
    }

    // A section piece with its length S304, as the route engine draws it.
    host::ObjectId SectionPiece(const std::wstring& name, const Point3d& a, const Point3d& b)
    {
        const host::ObjectId piece =
            sectionDuct->DuctPiece(name, a, b, 400, 300, static_cast<int>(std::min(a.y, b.y)));
        host::StringList attrs = Record(piece, L"KX_ATTR");
        duct::SetOrAppendAttr(attrs, L"S304", std::to_wstring(std::lround(a.DistanceTo(b))),
                              L"%s|%s|2|1|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        return piece;
    }

    // The section route; with secondSlope a slope symbol sits at the bend too.
    host::ObjectIdList SectionRoute(bool secondSlope)
    {
        const BuildLocks locks(*this);
        host::ObjectIdList route;
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBS-S01", {1000, 2500, 0}));
        if (secondSlope)
            route.push_back(SectionSymbol(L"RBSL-S02", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3000, 0}));
        route.push_back(SectionSymbol(L"RBSL-S01", {1000, 3000, 0}));
        route.push_back(SectionPiece(L"RT-S03", {1000, 3000, 0}, {2000, 3000, 0}));
        return route;
    }

    // The plan counterparts of the route's last and first pieces: a plan stand symbol at
    // (3000, 500) and the given first counterpart, in one duct route group.
    void PlanCounterparts(const host::ObjectIdList& route, host::ObjectId firstCounterpart)
    {
        const BuildLocks locks(*this);
        lastCounterpart = duct->Fitting(L"RBS-P01", {3000, 500, 0}, {{3000, 500, 0}},
                                        {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 3000);
        group = duct->Group(L"RTGR00001", {firstCounterpart, lastCounterpart});
        PointTo(route.back(), lastCounterpart);
        PointTo(route.front(), firstCounterpart);
    }

    void Mirror(const host::ObjectIdList& route, const std::wstring& side = L"A")
    {
        RunIn(*section, [&] {
            DuctCore_LinkSectionRouteToPlan(&drag, route, &Palette(), *plan, side, &out);
        });
    }

    static host::ObjectIdList ModelSpaceOf(host::Document& document)
    {
        auto space = host::OpenForRead<host::BlockRecord>(document.GetDatabase().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList{};
    }
    static bool HasBlock(host::Document& document, const std::wstring& name)
    {
        auto table = host::OpenForRead<host::BlockTable>(document.GetDatabase().BlockTableId());
        return table && table->GetId(name).HasValue();
    }
    static Point3d InsertionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : Point3d(-1e9, -1e9, -1e9);
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        return CAttributeData().GetValueAttID(id, item);
    }
    bool InDuctGroup(host::ObjectId id)
    {
        host::SetWorkingDatabase(&plan->GetDatabase());
        const host::ObjectId own = RootComn_GetRootGroups2(id, 2);
        host::SetWorkingDatabase(&section->GetDatabase());
        return !own.IsNull() && own == group;
    }
    static bool NearPoint(const Point3d& a, const Point3d& b) { return a.DistanceTo(b) < 1e-6; }

    dragdata drag;
    host::ObjectIdList out;
    host::ObjectId lastCounterpart;
    host::ObjectId group;
};


}  // namespace tarvo::testing
