// Attributes of block references: from a source reference, from tag lists, and read by tag.
#include "hostutil/blocks.h"

#include "host/db/entities/attribute.h"
#include "host/db/open.h"
#include "hostutil/tests/blocks_fixture.h"

#include <gtest/gtest.h>

namespace hostutil::testing {
namespace {

using host::Point3d;

// Gives each test a block with three attribute definitions, one of them constant. A reference
// placed from it starts without attributes, and the functions under test have to add them.
class BlockAttributes : public BlocksTest {
protected:
    void SetUp() override
    {
        // Has to come first: it opens the drawing in which the block is made.
        BlocksTest::SetUp();
        auto size = std::make_unique<host::AttributeDefinition>(Point3d{1, 0, 0}, L"100", L"S401",
                                                                L"Size", 2.0);
        auto fixed = std::make_unique<host::AttributeDefinition>(Point3d{0, 1, 0}, L"K", L"KIND",
                                                                 L"Kind", 1.0);
        EXPECT_EQ(fixed->SetConstant(true), host::Status::Ok);
        auto height = std::make_unique<host::AttributeDefinition>(Point3d{0, 2, 0}, L"0", L"SELV",
                                                                  L"Level", 1.0);
        // The order given here is the order of the attributes on a reference. With the constant
        // KIND left out, index 0 is S401 and index 1 is SELV throughout the tests.
        m_block = MakeBlock(L"PART", std::move(size), std::move(fixed), std::move(height));
    }

    // Appends the bare reference to model space; the scale is the same along all axes.
    host::ObjectId Place(const Point3d& at, double scale = 1.0)
    {
        auto reference = Reference(m_block, at, 0.0);
        EXPECT_EQ(reference->SetScaleFactors(host::Scale3d(scale)), host::Status::Ok);
        return AppendTo(Db().ModelSpaceId(), std::move(reference));
    }

    // Plain copies of the values, so that a test can compare them after the attributes and the
    // reference have been closed.
    struct Seen {
        std::wstring tag, text;
        double height, widthFactor;
        Point3d position;
    };
    static std::vector<Seen> AttributesOf(host::ObjectId id)
    {
        std::vector<Seen> seen;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        for (host::ObjectId a : reference->AttributeIds()) {
            auto attribute = host::OpenForRead<host::Attribute>(a);
            seen.push_back({attribute->Tag(), attribute->TextString(), attribute->Height(),
                            attribute->WidthFactor(), attribute->Position()});
        }
        return seen;
    }

    host::ObjectId m_block;
};

TEST_F(BlockAttributes, DefaultsOrTheSourceReferenceTexts)
{
    const auto source = Place({0, 0, 0});
    // A null source id asks for the default texts of the definitions.
    ASSERT_EQ(ApiComn_AddBlockWithAttribute(source, host::ObjectId()), 0);
    auto first = AttributesOf(source);
    ASSERT_EQ(first.size(), 2u);  // the constant definition gives none
    EXPECT_EQ(first[0].text, L"100");
    {
        // Changes the text on the source reference alone, leaving the definition at "100". A copy
        // showing "250" must therefore have read the source. The block scope closes the attribute
        // before the next call opens it.
        auto attribute = host::OpenForWrite<host::Attribute>(
            host::OpenForRead<host::BlockReference>(source)->AttributeIds()[0]);
        ASSERT_EQ(attribute->SetTextString(L"250"), host::Status::Ok);
    }
    const auto copy = Place({10, 0, 0}, 2.0);
    ASSERT_EQ(ApiComn_AddBlockWithAttribute(copy, source), 0);
    auto seen = AttributesOf(copy);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tag, L"S401");
    EXPECT_EQ(seen[0].text, L"250");
    EXPECT_EQ(seen[1].text, L"0");
    EXPECT_NEAR(seen[0].height, 4.0, 1e-9);  // the definition's height times the scale
    // The definition sits at x = 1 in the block; scaled by 2 and moved by 10 it lands at 12.
    EXPECT_NEAR(seen[0].position.x, 12.0, 1e-9);

    host::DbObject* raw = nullptr;
    // Opened by hand because the function takes an entity pointer. It does not close the entity,
    // so the test does so after both calls.
    ASSERT_EQ(host::OpenObject(raw, copy, host::OpenMode::Read), host::Status::Ok);
    std::wstring text;
    // The tag is found although its case differs from the definition's S401; an unknown tag gives
    // -1.
    EXPECT_EQ(ApiComn_GetAttributeByInsert(static_cast<host::Entity*>(raw), L"s401", text), 0);
    EXPECT_EQ(text, L"250");
    EXPECT_EQ(ApiComn_GetAttributeByInsert(static_cast<host::Entity*>(raw), L"NONE", text), -1);
    (void)raw->Close();

    // Model space is a valid id but not a block reference, which is reported as 1.
    EXPECT_EQ(ApiComn_AddBlockWithAttribute(Db().ModelSpaceId(), source), 1);
}

TEST_F(BlockAttributes, TagListsWithShortSizeListsKeepTheDefinitionsSizes)
{
    const auto id = Place({0, 0, 0});
    // The tags are in another order and case than the definitions. Texts are matched by tag, so
    // "FL+300" must reach SELV, the second attribute, and "200" the first.
    const host::StringList tags{L"selv", L"S401"};
    const host::StringList texts{L"FL+300", L"200"};
    // Sizes go by position in the tag list, so 3.5 belongs to "selv". "S401" has no entry and
    // keeps its definition's height of 2.0.
    const host::StringList heights{L"3.5"};  // only for the first tag
    const host::StringList widths{L"0.8"};
    ASSERT_EQ(ApiComn_AddAttribute(id, tags, texts, &heights, &widths), 0);
    auto seen = AttributesOf(id);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tag, L"S401");
    EXPECT_EQ(seen[0].text, L"200");
    EXPECT_NEAR(seen[0].height, 2.0, 1e-9);
    EXPECT_NEAR(seen[0].widthFactor, 1.0, 1e-9);
    EXPECT_EQ(seen[1].text, L"FL+300");
    EXPECT_NEAR(seen[1].height, 3.5, 1e-9);
    EXPECT_NEAR(seen[1].widthFactor, 0.8, 1e-9);

    // Lists of different lengths are not used: the defaults stay.
    const auto other = Place({5, 0, 0});
    // Two tags with one text: the call still succeeds and adds the attributes, but with their
    // default texts.
    ASSERT_EQ(ApiComn_AddAttribute(other, tags, host::StringList{L"x"}, nullptr, nullptr), 0);
    seen = AttributesOf(other);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, L"100");
    // The reference at x = 5 plus the definition's offset of 1.
    EXPECT_NEAR(seen[0].position.x, 6.0, 1e-9);
}

}  // namespace
}  // namespace hostutil::testing
