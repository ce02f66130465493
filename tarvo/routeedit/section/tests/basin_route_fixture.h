// A plan drawing of catch basins ("KK" parts with SM01) joined by pipe pieces (route kind 1) for
// the catch-basin section tests, with the drawing frame that carries the level record, and the
// dialog actions of KX_BOX_SECTION.
#pragma once

#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/routeedit/section/box_section_state.h"
#include "tarvo/routeedit/section/section_m_dialog.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarvo::testing {

class BasinRouteTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        section::basin::ResetBoxSectionState();
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(Db());
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        m_builder.reset();
        section::basin::ResetBoxSectionState();
        KxComn_SetIniFile(nullptr);
        NewDrawingTest::TearDown();
    }

    // A basin at `at` with its connection point there: SM01 and S001 the name, ground level
    // (SM05) 0, invert (SM06) -800, S401 -800, 600 long (SSL0) and 1000 high (SSH0).
    host::ObjectId Basin(const std::wstring& name, host::Point3d at, const std::wstring& mark = L"0",
                         double rotationDeg = 0.0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-" + name;
        spec.connectMarks = {{0, 0, 0}};
        spec.at = at;
        spec.rotationDeg = rotationDeg;
        spec.linkKind = 0;
        spec.attributes = {{L"S001", name},   {L"SM01", name},   {L"SM05", L"0"},
                           {L"SM06", L"-800"}, {L"S401", L"-800"}, {L"SSL0", L"600"},
                           {L"SSW0", L"600"},  {L"SSH0", L"1000"}, {L"SM10", mark}};
        return m_builder->Place(spec);
    }
    // A VU 100 pipe from a to b at level -700 with the slope.
    host::ObjectId Pipe(host::Point3d a, host::Point3d b, const std::wstring& slope = L"0.01")
    {
        const double length = a.DistanceTo(b);
        return m_builder->Piece(L"RT-" + std::to_wstring(++m_pipes), a, b, 1,
                                {{L"S401", L"-700"},
                                 {L"S402", slope},
                                 {L"S304", std::to_wstring(length)},
                                 {L"S120", L"100"},
                                 {L"S040", L"VU"}});
    }
    // The drawing frame, with KX_LEVEL when levels are given.
    void Frame(const host::StringList& levels = {})
    {
        host::ObjectId block;
        {
            auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            ASSERT_TRUE(table);
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
            ASSERT_TRUE(added);
            block = *added;
        }
        host::ObjectId frame;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto added = space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{-50000, -50000, 0}, block));
            ASSERT_TRUE(added);
            frame = *added;
        }
        ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_WAKU", {L"100", L"A1"}),
                  hostutil::XDataWrite::Written);
        if (!levels.empty())
            ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_LEVEL", levels),
                      hostutil::XDataWrite::Written);
        m_frame = frame;
    }

    static void Do(int control, host::UiVerb verb,
                   std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = section::basin_dialog::kTemplateId,
                                                    .controlId = control,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }

    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    host::ObjectId m_frame;
    int m_pipes = 0;
};

}  // namespace tarvo::testing
