// The height notes of plan pieces rebuilt at a tee: the height note takes the floor level's
// signed value, the size and use notes stay.
#include "tarvo/duct/linked/section_mirror_common.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/block_anno_texts.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Places pieces that carry a size, a height and a use note on separate layers, rewrites their
// height notes, and reads the three texts back through DuctCore_AccessBlockAnnoTexts. The builder
// and the document come from the base fixture, and the rewrite runs while a document lock is held.
// One test rewrites two pieces in one call; the other passes input that must leave an existing
// note alone.
class RebuiltHeightNotesTest : public RouteDrawingTest {
protected:
    host::ObjectId AnnotatedPiece(const std::wstring& name, const std::wstring& heightNote)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.texts = {{KXANNOSIZE_LAYER, {0, 0, 0}, L"400x300"},
                      {KXANNOFL_LAYER, {0, 10, 0}, heightNote},
                      {KXANNOVARIOUS_LAYER, {0, 20, 0}, L"排気"}};
        return builder->Place(spec);
    }
};

TEST_F(RebuiltHeightNotesTest, OnlyTheHeightNoteTakesTheFloorLevel)
{
    struct Case {
        const char* what;
        const wchar_t* note;
        const wchar_t* floor;
        const wchar_t* expected;
    };
    // The number is replaced together with its sign: FL+2500 with 2800 becomes FL+2800, while -150
    // brings its own sign and gives FL-150. A bare FL has no number to replace, so it gains none.
    const Case cases[] = {
        {"a higher floor level", L"FL+2500", L"2800", L"FL+2800"},
        {"below the floor", L"FL+2500", L"-150", L"FL-150"},
        {"a note without a value", L"FL", L"2800", L"FL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId first = AnnotatedPiece(L"RT-001", c.note);
        const host::ObjectId second = AnnotatedPiece(L"RT-002", c.note);
        {
            const host::DocumentLock lock(*doc);
            duct::RewriteRebuiltHeightNotes({first, second}, c.floor);
        }
        for (host::ObjectId piece : {first, second}) {
            std::wstring size, height, use;
            DuctCore_AccessBlockAnnoTexts(0, piece, size, height, use);
            EXPECT_EQ(height, c.expected);
            EXPECT_EQ(size, L"400x300");
            EXPECT_EQ(use, L"排気");
        }
    }
}

TEST_F(RebuiltHeightNotesTest, NoPiecesOrANullIdChangeNothing)
{
    const host::ObjectId piece = AnnotatedPiece(L"RT-001", L"FL+2500");
    {
        const host::DocumentLock lock(*doc);
        // The placed piece is in neither list, so its note must survive both an empty list and a
        // list holding just a null id.
        duct::RewriteRebuiltHeightNotes({}, L"2800");
        duct::RewriteRebuiltHeightNotes({host::ObjectId()}, L"2800");
    }
    std::wstring size, height, use;
    DuctCore_AccessBlockAnnoTexts(0, piece, size, height, use);
    EXPECT_EQ(height, L"FL+2500");
}

}  // namespace
}  // namespace tarvo::testing
