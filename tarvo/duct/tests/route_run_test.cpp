// The annotation entities among the note copies of a piece's snapshot.
#include "tarvo/common/rebuild/route_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

// Puts six texts on different layers, adds a null entry, and checks that the count takes the four
// on annotation layers, whatever the case of the layer name.
TEST(RouteRunTest, AnnotationCopiesAreThoseOnAnAnnotationLayer)
{
    routeedit::EntityCopies copies;
    for (const std::wstring& layer :
         {KXANNOSIZE_LAYER, host::ToLowerAscii(KXANNOFL_LAYER), KXANNOVARIOUS_LAYER, KXANNO_LAYER,
          std::wstring(L"0"), KXCONECT_LAYER}) {
        auto text = std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"50A", 100);
        (void)text->SetLayer(layer);
        copies.push_back(std::move(text));
    }
    // A null copy is passed over. Of the six texts, those on layer 0 and KXCONECT_LAYER are left
    // out.
    copies.push_back(nullptr);
    EXPECT_EQ(CountAnnotationEntities(copies), 4);
    EXPECT_EQ(CountAnnotationEntities(routeedit::EntityCopies{}), 0);
}

}  // namespace
}  // namespace tarvo::testing
