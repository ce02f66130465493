// A case of the air-outlet add-in called in this process: the frame fixture's host root, a
// fresh module state, and air outlets placed in the current drawing with the attributes the
// tables read.
#pragma once

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <optional>
#include <string>

namespace seikilist_test {

struct Outlet {
    std::wstring name = L"制気口";  // SNAM
    std::wstring room = L"101会議室";
    std::wstring use = L"SA";
    std::wstring airflow = L"200";
    std::wstring width = L"300.0";
    std::wstring depth = L"150";
    std::wstring remarks = L"";
    std::wstring kindCode = L"1";
    std::wstring designation = L"VHS-1";
    std::wstring grade = L"ユニバーサル";
    host::Point3d at{};
};

class SeikiTest : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        seikilist::ResetState();
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        seikilist::DestroySeikiPalette();
        seikilist::ResetState();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    host::Database& Db() { return m_builder->Db(); }
    kxcomn_test::RouteDrawingBuilder& Builder() { return *m_builder; }

    host::ObjectId Place(const Outlet& outlet)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-OUTLET";
        spec.at = outlet.at;
        spec.linkKind = 0;
        spec.codeLayerLines = {{L"0", {300, 0, 0}}, {L"0", {0, 300, 0}}};
        spec.attributes = {{L"SNAM", outlet.name},        {L"S966", outlet.room},
                           {L"S303", outlet.use},         {L"S100", outlet.airflow},
                           {L"SSL0", outlet.width},       {L"SSW0", outlet.depth},
                           {L"S315", outlet.remarks},     {L"S060", outlet.kindCode},
                           {L"S001", outlet.designation}, {L"S002", outlet.grade}};
        return m_builder->Place(spec);
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }

    // The references in model space to table blocks: part name "ROOM-n" (the drawing makes the
    // block anonymous when the table is added, keeping that name as its part name).
    std::vector<host::ObjectId> Tables()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            wchar_t part[260] = {};
            if (KxComn_GetIDByBlockName(id, part) == 0 && std::wstring(part).starts_with(L"ROOM-"))
                found.push_back(id);
        }
        return found;
    }

private:
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

}  // namespace seikilist_test
