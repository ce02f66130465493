// The KX_PROG_PARTS record of a program part's definition: read through a placed part (erased
// ones too), changed and written back; what is refused; and the element helpers.
#include "tarvo/pipe/common/prog_parts_record.h"

#include "prog_part_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Writes a KX_PROG_PARTS record on the fixture's block definition, places a reference to it in
// model space and reads the record back through the reference's id. The reader thus has to go from
// reference to definition, while changes are written on the definition itself. Refusals and the
// helpers for "key:value" elements are checked apart from that round trip.
class ProgPartsRecord : public SymbolBlockTest {
protected:
    host::ObjectId Place(host::ObjectId definition)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(10, 20, 0), definition));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
};

TEST_F(ProgPartsRecord, ThePlacedPartsRecordIsReadChangedAndWrittenBack)
{
    const host::StringList texts = ElbowTexts(200, 300, 1);
    ASSERT_EQ(hostutil::WriteXDataStrings(m_block, L"KX_PROG_PARTS", texts),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(m_block, L"KX_ELEMENT", {L"LJD420"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId part = Place(m_block);

    host::StringList read;
    ASSERT_EQ(KxceComn_ReadProgPartsOfRef(part, read), 0);
    EXPECT_EQ(read, texts);

    // SetViewElement changes the strings in memory alone; the drawing has the new value after
    // KxceComn_PutXData has written the whole list back.
    progparts::SetViewElement(read, 5);
    {
        // The inner scope closes the definition before the record is read again through the part.
        auto definition = host::OpenForWrite<host::BlockRecord>(m_block);
        ASSERT_TRUE(definition);
        EXPECT_EQ(KxceComn_PutXData(*definition, L"KX_PROG_PARTS", read), 0);
    }
    host::StringList again;
    ASSERT_EQ(KxceComn_ReadProgPartsOfRef(part, again), 0);
    EXPECT_EQ(again[8], L"VsNo:5");
    EXPECT_EQ(again.size(), texts.size());
    // Another application's data stays as it was.
    EXPECT_EQ(hostutil::XDataStrings(m_block, L"KX_ELEMENT"), host::StringList{L"LJD420"});

    // Erases the reference and not the definition, so the record is still there to be read.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(part)->Erase(), host::Status::Ok);
    host::StringList erased;
    EXPECT_EQ(KxceComn_ReadProgPartsOfRef(part, erased), 0);
    EXPECT_EQ(erased, again);
}

TEST_F(ProgPartsRecord, ObjectsWithoutARecordAreRefused)
{
    const host::ObjectId bare = Place(m_block);
    host::ObjectId line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    }
    // A refused read returns -1 and leaves the caller's list as it was, which this entry shows.
    host::StringList strings{L"kept"};
    EXPECT_EQ(KxceComn_ReadProgPartsOfRef(bare, strings), -1);
    EXPECT_EQ(KxceComn_ReadProgPartsOfRef(line, strings), -1);
    EXPECT_EQ(KxceComn_ReadProgPartsOfRef(host::ObjectId{}, strings), -1);
    EXPECT_EQ(strings, host::StringList{L"kept"});

    // The definition is open for reading here, so the write must return -1.
    auto definition = host::OpenForRead<host::BlockRecord>(m_block);
    EXPECT_EQ(KxceComn_PutXData(*definition, L"KX_PROG_PARTS", {L"R2:1"}), -1);
}

TEST_F(ProgPartsRecord, ElementsAreFoundAndReadByTheirKey)
{
    host::StringList texts = ElbowTexts(200, 300, 1);
    // The search key includes the colon, whereas ElementKey below returns the key without it.
    EXPECT_EQ(progparts::FindElement(texts, L"R2:"), 5u);
    EXPECT_FALSE(progparts::FindElement(texts, L"UA:"));
    EXPECT_EQ(progparts::ElementValue(texts[5]), 300.0);
    // Without a colon there is no value: the result is 0, not the trailing 12.
    EXPECT_EQ(progparts::ElementValue(L"no colon 12"), 0.0);
    EXPECT_EQ(progparts::ElementKey(L"D1:200"), L"D1");
    host::StringList shortList{L"D1:1"};
    progparts::SetViewElement(shortList, 3);  // no view element yet: written at index 8
    // One element grows to nine: index 8 is written and the gap from 1 to 7 filled.
    ASSERT_EQ(shortList.size(), 9u);
    EXPECT_EQ(shortList[8], L"VsNo:3");
}

}  // namespace
}  // namespace tarvo::testing
