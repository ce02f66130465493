// A new drawing for the stand symbol inserters: route parts built with the duct route builder,
// their records written and read back, the model-space entities counted, and the definitions
// of the symbols read (SymbolBlockTest).
#pragma once

#include "duct_route_builder.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {

class StandSymbolTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        UseSettingsText("");
        tarvo::duct::DuctOptions().realDecimals = 0;
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    }
    void TearDown() override
    {
        duct.reset();
        SymbolBlockTest::TearDown();
    }

    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList());
    }
    static void SetRecord(host::ObjectId id, const wchar_t* app, const host::StringList& list)
    {
        EXPECT_EQ(hostutil::WriteXDataStrings(id, app, list), hostutil::XDataWrite::Written);
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        return CAttributeData().GetValueAttID(id, attributeId);
    }
    static std::wstring Para(host::ObjectId id, const std::wstring& key)
    {
        std::wstring value;
        (void)DuctCore_GetPartParaValue(id, key, value);
        return value;
    }

    std::size_t ModelSpaceCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds().size();
    }

    // The definition of the placed symbol; OnLayer reads it from now on.
    std::vector<DrawnEntity> SymbolDefinition(host::ObjectId symbol)
    {
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        EXPECT_TRUE(reference);
        if (!reference)
            return {};
        return DefinitionOf(*reference);
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
};

}  // namespace tarvo::testing
