// A plan with pipe, duct, flexible-duct, cable-rack and equipment pieces and its section drawing,
// linked as partner, with the plan's selection data current; section makers that draw one marker
// per plan object into the partner document, grow the section extents, link marker and object
// both ways with KX_PLANE and log what they were given.
#pragma once

#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/section/section_control.h"

#include "tarvo_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

// One maker call: the maker's name and the plan objects' handles.
struct MakerCall {
    std::wstring maker;
    std::vector<std::wstring> handles;
    friend bool operator==(const MakerCall&, const MakerCall&) = default;
};

inline std::string Describe(const std::vector<MakerCall>& calls)
{
    std::string text;
    for (const MakerCall& call : calls) {
        text += host::ToUtf8(call.maker) + ":";
        for (const std::wstring& handle : call.handles)
            text += " " + host::ToUtf8(handle);
        text += "; ";
    }
    return text;
}

// A new section drawing paired with the current document as its section "A", holding a line per
// object, each object linked to its line with KX_PLANE; the lines, in the objects' order. The
// current document stays current.
inline host::ObjectIdList LinkToNewSection(const host::ObjectIdList& objects)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Current();
    host::Document* section = *manager.New();
    EXPECT_EQ(manager.SetCurrent(*plan), host::Status::Ok);
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
    host::ObjectIdList lines;
    const host::DocumentLock lock(*section);
    for (host::ObjectId object : objects) {
        auto space = host::OpenForWrite<host::BlockRecord>(section->GetDatabase().ModelSpaceId());
        auto line = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        EXPECT_TRUE(line);
        lines.push_back(line ? *line : host::ObjectId());
        EXPECT_EQ(hostutil::WriteXDataStrings(object, L"KX_PLANE",
                                              {lines.back().GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
    }
    return lines;
}

class LinkedSectionTest : public TarvoTest {
public:
    void SetUp() override
    {
        TarvoTest::SetUp();
        CSecCtrl::Clear();
        log.clear();
        markers.clear();
        UseSettingsText("", "");
        section = *host::DocumentManager::Get().New();
        plan = *host::DocumentManager::Get().New();
        ASSERT_EQ(host::DocumentManager::Get().Current(), plan);
        planBuilder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(plan->GetDatabase());
        InSection([&] {
            sectionBuilder =
                std::make_unique<kxcomn_test::RouteDrawingBuilder>(section->GetDatabase());
        });
        BuildPlan();
        CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
        AppendSelectionData(BuildSelectionData(*plan));
        MakeSelectionDataCurrent(plan);
        RegisterMarkerMakers();
    }
    void TearDown() override
    {
        sectionBuilder.reset();
        planBuilder.reset();
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }

    // Pipe (S401 2000) and cable rack (S401 3000) meet at a pump; a duct (S401 3500) and a
    // flexible duct (S401 2500) run alone; a fan stands unconnected; a 3D solid and an AEC member
    // carry no program records.
    void BuildPlan()
    {
        using A = std::vector<std::pair<std::wstring, std::wstring>>;
        pipe = planBuilder->Piece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, 1, A{{L"S401", L"2000"}});
        rack = planBuilder->Piece(L"RT-R01", {0, 0, 0}, {0, 1000, 0}, 4, A{{L"S401", L"3000"}});
        pump = planBuilder->PartAt(L"KK-PUMP", {0, 0, 0}, {{0, 0, 0}}, 0, A{{L"S401", L"2000"}});
        duct = planBuilder->Piece(L"RT-D01", {0, 3000, 0}, {2000, 3000, 0}, 2,
                                  A{{L"S401", L"3500"}});
        flexDuct = planBuilder->Piece(L"RT-K01", {0, 4000, 0}, {800, 4000, 0}, 2,
                                      A{{L"$P0K", L"1"}, {L"S401", L"2500"}});
        fan = planBuilder->PartAt(L"KK-FAN", {5000, 5000, 0}, {{5000, 5000, 0}}, 0,
                                  A{{L"S401", L"1500"}});
        planBuilder->Group(L"*", {pipe, pump});
        planBuilder->Group(L"*", {rack, pump});
        solid = AppendSolid(plan->GetDatabase());
        aecMember = AppendAecMember(plan->GetDatabase());
    }

    static host::ObjectId Append(host::Database& db, std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }
    static host::ObjectId AppendSolid(host::Database& db)
    {
        auto body = std::make_unique<host::Solid3d>();
        (void)body->SetKeptGroups({{100, std::wstring(L"AcDbModelerGeometry")},
                                   {10, host::Point3d(100, 100, 0)}});
        return Append(db, std::move(body));
    }
    static host::ObjectId AppendAecMember(host::Database& db)
    {
        auto member = std::make_unique<host::OpaqueEntity>(L"AECS_MEMBER");
        (void)member->SetClassFields({{1, std::wstring(L"AECS_MEMBER")},
                                      {2, std::wstring(L"AecsDbMember")},
                                      {3, std::wstring(L"AecStructure")}});
        return Append(db, std::move(member));
    }

    static std::wstring HandleOf(host::ObjectId id) { return id.GetHandle().ToText(); }

    // The plan is current with its drawing the working one, and the section's lock is as it was.
    void ExpectPlanBack(host::LockMode sectionLockBefore) const
    {
        EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
        EXPECT_EQ(host::WorkingDatabase(), &plan->GetDatabase());
        EXPECT_EQ(section->CurrentLock(), sectionLockBefore);
    }

    // A drawing other than the current one is written only under a lock: the section's content
    // is written with the section current and locked, as the makers do.
    void InSection(const std::function<void()>& work)
    {
        PartnerDocumentScope scope(*section);
        ASSERT_TRUE(scope.IsOpen());
        work();
    }

    // A marker per object in the partner: the object's link kind and level, linked both ways.
    void DrawMarkers(const wchar_t* maker, const host::ObjectIdList& objects)
    {
        MakerCall call{maker, {}};
        PartnerDocumentScope partner;
        // The plan objects take the link back.
        host::DocumentLock planLock(*plan);
        for (host::ObjectId object : objects) {
            call.handles.push_back(HandleOf(object));
            if (!partner.IsOpen())
                continue;
            auto link = hostutil::XDataStrings(object, L"KX_LINK");
            auto attributes = hostutil::XDataStrings(object, L"KX_ATTR");
            const int kind = link && !link->empty() ? host::WtoI(link->front()) : 0;
            const double x = 100.0 * static_cast<double>(markers.size());
            host::ObjectId marker = sectionBuilder->PartAt(L"KK-MARK", {x, 0, 0}, {}, kind);
            if (attributes)
                (void)hostutil::WriteXDataStrings(marker, L"KX_ATTR", *attributes);
            (void)hostutil::WriteXDataStrings(marker, L"KX_PLANE",
                                              {HandleOf(object), Sections().directionCode});
            (void)hostutil::WriteXDataStrings(object, L"KX_PLANE", {HandleOf(marker)});
            Sections().extents.AddPoint({x, 0, 0});
            Sections().extents.AddPoint({x + 50, 4000, 0});
            markers.push_back(marker);
        }
        log.push_back(call);
    }
    void RegisterMarkerMakers()
    {
        SectionMakers& makers = SectionMakerRegistry();
        makers.duct = [this](host::ObjectIdList& ids) { DrawMarkers(L"duct", ids); };
        makers.pipe = [this](host::ObjectIdList& ids) { DrawMarkers(L"pipe", ids); };
        makers.rack = [this](host::ObjectIdList& ids) { DrawMarkers(L"rack", ids); };
        makers.flexDuct = [this](host::ObjectIdList& ids) { DrawMarkers(L"flex", ids); };
        makers.pipeSeparate = [this](host::ObjectIdList& ids) { DrawMarkers(L"separate", ids); };
    }

    RaDUVezData& PlanRecord()
    {
        return *SelectionDataList()[static_cast<std::size_t>(KxceComn_FindDocSelData(plan))];
    }
    std::vector<std::wstring> Handles(const host::ObjectIdList& ids)
    {
        std::vector<std::wstring> handles;
        for (host::ObjectId id : ids)
            handles.push_back(HandleOf(id));
        return handles;
    }

    static void Pick(const host::ObjectIdList& ids)
    {
        for (host::ObjectId id : ids)
            host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }

    host::Document* section = nullptr;
    host::Document* plan = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> planBuilder, sectionBuilder;
    host::ObjectId pipe, rack, pump, duct, flexDuct, fan, solid, aecMember;
    std::vector<MakerCall> log;
    host::ObjectIdList markers;
};

}  // namespace tarvo::testing
