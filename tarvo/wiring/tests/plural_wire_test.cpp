// The plural wiring record of an object: the dialog's ten lines stored as one "|" element of
// KX_PLURAL and read back into the lines, empty lines left out.
#include "tarvo/wiring/plural_wire.h"

#include "tarvo_fixture.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Every test works on one line entity in the model space of a new document, so no record exists
// until a test writes one. The tests compare the raw stored strings as well as the dialog's lines,
// because the two differ when lines are left empty.
class PluralWireTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        ASSERT_TRUE(host::DocumentManager::Get().New());
        host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
        auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}));
        ASSERT_TRUE(id);
        m_object = *id;
    }
    host::StringList Record() const
    {
        // The read's status is dropped, so a test judges only the list that comes back.
        host::StringList record;
        (void)hostutil::ReadXDataStrings(m_object, wiring::kPluralApp, record);
        return record;
    }

    host::ObjectId m_object;
};

TEST_F(PluralWireTest, FilledLinesAreStoredInOrderAndReadBackAsTheFirstLines)
{
    CPluralWire dialog;
    dialog.m_lines[1] = L"A";
    dialog.m_lines[4] = L"B";
    ASSERT_EQ(dialog.StorePluralLines(m_object), 0);
    EXPECT_EQ(Record(), (host::StringList{L"A|B|"}));
    CPluralWire again;
    again.LoadPluralLines(m_object);
    EXPECT_EQ(again.m_lines[0], L"A");
    EXPECT_EQ(again.m_lines[1], L"B");
    for (std::size_t i = 2; i < again.m_lines.size(); ++i)
        EXPECT_TRUE(again.m_lines[i].empty()) << i;
}

TEST_F(PluralWireTest, AllLinesEmptyStoreOneEmptyElement)
{
    CPluralWire dialog;
    ASSERT_EQ(dialog.StorePluralLines(m_object), 0);
    // The record exists with one empty string in it, which is not the same as an empty list.
    EXPECT_EQ(Record(), (host::StringList{L""}));
}

TEST_F(PluralWireTest, ARecordOfTwelveFieldsFillsTenLinesAndStoringDropsTheRest)
{
    // Written past the dialog, because its ten lines could not produce twelve fields.
    const host::StringList twelve{L"1|2|3|4|5|6|7|8|9|10|11|12|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(m_object, wiring::kPluralApp, &twelve, false), 0);
    CPluralWire dialog;
    dialog.LoadPluralLines(m_object);
    EXPECT_EQ(dialog.m_lines[0], L"1");
    EXPECT_EQ(dialog.m_lines[9], L"10");
    ASSERT_EQ(dialog.StorePluralLines(m_object), 0);
    // Fields 11 and 12 never reached the dialog, so loading and storing an object shortens a
    // longer record for good.
    EXPECT_EQ(Record(), (host::StringList{L"1|2|3|4|5|6|7|8|9|10|"}));
}

TEST_F(PluralWireTest, AnObjectWithoutARecordOpensWithEmptyLinesAndAGoneObjectIsNotWritten)
{
    CPluralWire dialog;
    dialog.LoadPluralLines(m_object);
    for (const std::wstring& line : dialog.m_lines)
        EXPECT_TRUE(line.empty());
    // A "|" typed into a line would act as a separator: "a|b" would come back as two lines, "a"
    // and "b".
    EXPECT_TRUE(wiring::HasSeparatorInLines({L"", L"a|b"}));
    EXPECT_FALSE(wiring::HasSeparatorInLines({L"a", L"b"}));
    // A null id gives 1, where a successful store gives 0.
    EXPECT_EQ(dialog.StorePluralLines(host::ObjectId{}), 1);
}

}  // namespace
}  // namespace tarvo::testing
