// The size, height and use texts inside a route block.
#include "tarvo/duct/core/block_anno_texts.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Writes annotation texts into a placed block and reads them back through one access function
// whose first argument picks the direction, 0 to read and 1 to write. The fixture places a part
// with texts on the size, height and use layers, and the tests compare the three strings that a
// read fills and a write takes its values from.
class BlockAnnoTextsTest : public RouteDrawingTest {
protected:
    host::ObjectId AnnotatedPiece()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        // The size layer comes twice and the height layer in lower case, so a read has to prefer
        // 400x200 to 300x200 and match layers without case. The text on layer 0 must reach none of
        // the results.
        spec.texts = {{KXANNOSIZE_LAYER, {0, 0, 0}, L"300x200"},
                      {host::ToLowerAscii(KXANNOFL_LAYER), {0, 10, 0}, L"FL+2500"},
                      {KXANNOVARIOUS_LAYER, {0, 20, 0}, L"排気"},
                      {KXANNOSIZE_LAYER, {0, 30, 0}, L"400x200"},
                      {L"0", {0, 40, 0}, L"other"}};
        return builder->Place(spec);
    }
};

TEST_F(BlockAnnoTextsTest, TextsAreReadByLayerTheLastOfALayerWinning)
{
    std::wstring size = L"x", height = L"x", use = L"x";
    DuctCore_AccessBlockAnnoTexts(0, AnnotatedPiece(), size, height, use);
    EXPECT_EQ(size, L"400x200");
    EXPECT_EQ(height, L"FL+2500") << "layers compare ignoring case";
    EXPECT_EQ(use, L"排気");

    kxcomn_test::PartSpec bare;
    bare.name = L"RT-002";
    // The strings still hold the first read's values here, so empty results show that the read
    // clears them.
    DuctCore_AccessBlockAnnoTexts(0, builder->Place(bare), size, height, use);
    EXPECT_EQ(size, L"") << "emptied first";
    EXPECT_EQ(use, L"");
    size = L"kept";
    DuctCore_AccessBlockAnnoTexts(0, host::ObjectId(), size, height, use);
    EXPECT_EQ(size, L"kept") << "nothing without a block reference";
}

TEST_F(BlockAnnoTextsTest, AnEmptyTextLeavesItsLayerAsItIs)
{
    const host::ObjectId piece = AnnotatedPiece();
    // The empty height is the value under test: FL+2500 has to survive the write.
    std::wstring size = L"500x300", height, use = L"給気";
    {
        const host::DocumentLock lock(*doc);  // as a command holds it
        DuctCore_AccessBlockAnnoTexts(1, piece, size, height, use);
    }
    std::wstring readSize, readHeight, readUse;
    DuctCore_AccessBlockAnnoTexts(0, piece, readSize, readHeight, readUse);
    EXPECT_EQ(readSize, L"500x300");
    EXPECT_EQ(readHeight, L"FL+2500");
    EXPECT_EQ(readUse, L"給気");
}

}  // namespace
}  // namespace tarvo::testing
