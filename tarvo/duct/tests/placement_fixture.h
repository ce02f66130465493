// A drawing for the route-point placements: the layers their symbols use, the symbol length and a
// display factor, and readings of the pieces they hand back (block name, position, rotation).
#pragma once

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/preview/preview_pieces.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvo::testing {

class PlacementTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDE_LAYER));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXCONECT_LAYER));
        duct::DuctEngine().sizeTexts = {L"400", L"200", L"250"};
        (void)DuctCore_SetReducerSymbolSizes();
        UseDisplayFactor(1.0);
        DuctCore_ClearParaLists();
    }

    // The reference in a slot; null for an empty slot or another entity.
    static const host::BlockReference* RefIn(const duct::PreviewSlots& slots, int slot)
    {
        return dynamic_cast<const host::BlockReference*>(
            slots[static_cast<std::size_t>(slot)].get());
    }

    // Whether the slot holds a reference to a fresh block of that prefix.
    static bool HoldsBlock(const duct::PreviewSlots& slots, int slot, const std::wstring& prefix)
    {
        const host::BlockReference* reference = RefIn(slots, slot);
        return reference != nullptr && IsCounterName(NameOf(*reference), prefix);
    }

    static std::string NameIn(const duct::PreviewSlots& slots, int slot)
    {
        const host::BlockReference* reference = RefIn(slots, slot);
        return reference == nullptr ? std::string("(none)") : host::ToUtf8(NameOf(*reference));
    }

    static double RotationDeg(const host::BlockReference& reference)
    {
        return host::RadToDeg(reference.RotationRad());
    }

    // The point at distance from base in the direction (degrees).
    static host::Point3d Along(const host::Point3d& base, double angleDeg, double distance)
    {
        const double rad = angleDeg * 3.14159265358979323846 / 180.0;
        return {base.x + distance * std::cos(rad), base.y + distance * std::sin(rad), base.z};
    }

    static const host::StringList& ParaList(int slot)
    {
        return duct::DuctEngine().ductParaLists[static_cast<std::size_t>(slot)];
    }
};

}  // namespace tarvo::testing
