// Every redraw function of the stored fittings drawing, on it: the first regeneration keeps
// every handle the definition had and lowers no count; fifty more give the same handles and
// count.
#include "kregen_flex_fittings.h"
#include "kregen_stored_selectors.h"

#include "tarvo/app/tests/new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Walks the table of redraw functions over a drawing that holds the stored fittings. One test
// compares the names in the table with the names of the fittings; the other redraws each fitting
// in place and follows the entity ids of its definition. The engine values are set before the
// fittings are built and stay the same for all the runs.
class KRegenStoredFittings : public NewDrawingTest {};

TEST_F(KRegenStoredFittings, EveryStoredFittingHasOneRedrawFunction)
{
    // Multisets keep duplicates, so a fitting with two rows fails as well as one with none.
    std::multiset<std::wstring> stored, redrawn;
    for (const FlexFitting& fitting : FlexFittings())
        stored.insert(fitting.block);
    for (const StoredSelector& row : StoredSelectors())
        redrawn.insert(row.block);
    EXPECT_EQ(redrawn, stored);
}

TEST_F(KRegenStoredFittings, FiftyRegenerationsKeepHandlesAndCount)
{
    SetStoredRegenEngine();
    const std::map<std::wstring, host::ObjectId> references = BuildFlexFittings(Db());
    for (const StoredSelector& row : StoredSelectors()) {
        SCOPED_TRACE(host::ToUtf8(row.block));
        const auto found = references.find(row.block);
        ASSERT_NE(found, references.end());
        host::ObjectId definition;
        host::Point3d at;
        {
            // The scope closes the reference before the redraw opens it for write.
            auto reference = host::OpenForRead<host::BlockReference>(found->second);
            ASSERT_TRUE(reference);
            definition = reference->BlockRecordId();
            at = reference->Position();
        }
        // Opens the definition anew at each call, so the list shows its state after the latest
        // redraw.
        const auto ids = [&] { return host::OpenForRead<host::BlockRecord>(definition)->EntityIds(); };
        const auto run = [&] {
            auto entity = host::OpenForWrite<host::Entity>(found->second);
            // A failed open yields 99, which the comparison with 0 reports.
            return entity ? row.redraw(&*entity, at) : 99;
        };
        const host::ObjectIdList stored = ids();
        ASSERT_EQ(run(), 0);
        const host::ObjectIdList first = ids();
        // Must come before the comparison below, which reads as many ids from the new list as the
        // old one holds.
        ASSERT_GE(first.size(), stored.size());
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), first.begin()));
        for (int pass = 0; pass < 50; ++pass) {
            ASSERT_EQ(run(), 0);
            // The first run may append entities; from then on the whole list must stay equal, so a
            // single added id fails.
            ASSERT_EQ(ids(), first) << "pass " << pass;
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
