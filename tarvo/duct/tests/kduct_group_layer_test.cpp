// The layer a flexible-duct fitting entity gets from its group: by id in mode 1, by name in any
// other mode; a line of no weight (or of the fine-line weight on the fine-line layer) becomes a
// fine line unless the layer is one of the engine's own.
#include "tarvo/flexduct/kduct/kduct_entities.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/new_drawing_fixture.h"

#include "host/db/entities/line.h"
#include "host/db/layer_record.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class KDuctGroupLayer : public NewDrawingTest {};

TEST_F(KDuctGroupLayer, ByNameOrByIdWithFineLinesAside)
{
    gblComn_SlenderLineWeight = host::LineWeight::W009;  // the process reset puts 0.00 back
    const auto byId = host::FindOrAddLayer(Db(), L"BYID");
    const auto slender = host::FindOrAddLayer(Db(), KXSLENDER_LAYER);
    ASSERT_TRUE(byId && slender);
    const struct {
        const char* what;
        int mode;
        std::wstring name;
        host::ObjectId id;
        host::LineWeight weight;
        std::wstring layer;
        host::LineWeight weightAfter;
    } cases[] = {
        {"by name", 0, L"DUCT", *byId, host::LineWeight::ByBlock, L"DUCT",
         host::LineWeight::ByBlock},
        {"by id", 1, L"DUCT", *byId, host::LineWeight::ByBlock, L"BYID",
         host::LineWeight::ByBlock},
        {"another mode: by name", 3, L"DUCT", *byId, host::LineWeight::ByBlock, L"DUCT",
         host::LineWeight::ByBlock},
        {"no weight: a fine line", 0, L"DUCT", *byId, host::LineWeight::W000, KXSLENDER_LAYER,
         host::LineWeight::W009},
        {"no weight on the hide layer stays there", 0, KXHIDE_LAYER, *byId,
         host::LineWeight::W000, KXHIDE_LAYER, host::LineWeight::W000},
        {"the fine-line weight on the fine-line layer by id", 1, L"", *slender,
         host::LineWeight::W009, KXSLENDER_LAYER, host::LineWeight::W009},
        {"the fine-line weight elsewhere is an ordinary weight", 1, L"", *byId,
         host::LineWeight::W009, L"BYID", host::LineWeight::W009},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::Line line({0, 0, 0}, {10, 0, 0});
        ASSERT_EQ(line.SetLayer(L"START"), host::Status::Ok);
        (void)line.SetLineWeight(c.weight);
        EXPECT_EQ(KDuctCore_SetGroupLayer(c.mode, line, c.name, c.id), 0);
        EXPECT_EQ(line.Layer(), c.layer);
        EXPECT_EQ(line.GetLineWeight(), c.weightAfter);
    }
}

}  // namespace
}  // namespace tarvo::testing
