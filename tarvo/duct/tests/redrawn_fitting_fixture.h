// Fitting block references redrawn in place: a preview-style reference to the test's block, the
// recording generators installed, the sizes the calculators read, and readings of the block's
// connection points, its entities' handles and the current parameter list.
#pragma once

#include "fake_fitting_generators.h"
#include "plan_drawer_fixture.h"
#include "shape_group_ports.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

class RedrawnFittingTest : public PlanDrawerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlanDrawerTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDE_LAYER));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXCONECT_LAYER));
        fake = tarvo_test::FakeFittingGenerators::Install();
        DuctCore_SetSizeSetA(400.0, 300.0, 300.0);
        DuctCore_SetSizeSetB(250.0, 200.0, 200.0);
        DuctCore_ClearParaLists();
    }

    // A new block holding a fitting as first drawn from its groups: the equipment origin, the
    // outline and the ports (a block refilled from groups hands back only the ports it held).
    void NewPlacedBlock(const std::vector<host::Point3d>& ports)
    {
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        KXGroup* groups = OutlineWithPorts(ports);
        DrawInto([&](host::BlockRecord& block) {
            std::vector<host::Point3d> points;
            ASSERT_EQ(DuctCore_AppendGroupsToBlock(block, groups, points), 0);
        });
        KXFreeGroupAll(&groups);
    }

    // A preview-style reference (not in the drawing) to the test's block, at position.
    std::unique_ptr<host::BlockReference> Reference(const host::Point3d& position)
    {
        return std::make_unique<host::BlockReference>(position, m_block);
    }

    // The connection points the block holds.
    std::vector<host::Point3d> Ports() const
    {
        std::vector<host::Point3d> ports;
        for (const DrawnEntity& e : OnLayer(KXCONECT_LAYER))
            if (e.kind == DrawnEntity::Kind::Point)
                ports.push_back(e.a);
        return ports;
    }

    static bool HoldsPort(const std::vector<host::Point3d>& ports, const host::Point3d& p)
    {
        for (const host::Point3d& q : ports)
            if (Near(q, p.x, p.y))
                return true;
        return false;
    }

    static double ListValue(const wchar_t* key)
    {
        std::wstring value;
        if (DuctCore_FindParaValue(DuctCore_GetRouteAttrArray(), key, value) != 0)
            return -1.0;
        return host::WtoF(value);
    }
    static bool ListHolds(const std::wstring& item)
    {
        for (const std::wstring& held : DuctCore_GetRouteAttrArray())
            if (held == item)
                return true;
        return false;
    }

    std::vector<host::Handle> Handles() const
    {
        std::vector<host::Handle> handles;
        for (const host::ObjectId id : Ids())
            handles.push_back(host::OpenForRead<host::Entity>(id)->GetHandle());
        return handles;
    }

    void ScriptPorts(const wchar_t* code, const std::vector<host::Point3d>& ports)
    {
        fake->calls.clear();
        fake->scripts.clear();
        const std::string name(duct::DispatchGeneratorName(duct::FittingEngine::Duct, code));
        fake->scripts[name].groups = [ports] { return OutlineWithPorts(ports); };
    }

    std::shared_ptr<tarvo_test::FakeFittingGenerators> fake;
};

}  // namespace tarvo::testing
