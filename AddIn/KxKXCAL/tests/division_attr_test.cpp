// The ventilation division record KX_KUKAKU_ATTR: the items written for each kind, reals as
// "%g", the keys read back, the gas units from the gas-use table and the divisions collected
// from model space by their layer.
#include "AddIn/KxKXCAL/ventilation/division_attr.h"

#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/polyline.h"

namespace {

// The tables fixture supplies the sample system folder, from which the gas units are looked up
// when a record is read.
class DivisionAttrTest : public kxcal_test::CalTablesFixture {
protected:
    // A closed four-vertex polyline on the layer in model space.
    host::ObjectId Division(const std::wstring& layer)
    {
        auto outline = std::make_unique<host::Polyline>();
        // The corners enclose 4000 by 3000 drawing units, but the records in these tests carry
        // their own floor area, which need not match.
        const host::Point2d corners[] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
        for (int i = 0; i < 4; ++i)
            (void)outline->AddVertexAt(i, corners[i]);
        (void)outline->SetClosed(true);
        (void)outline->SetLayer(layer);
        std::unique_ptr<host::Entity> entity = std::move(outline);
        // The lock is taken before model space is opened for writing and, being declared first, is
        // released after it.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(entity));
        // A helper that returns a value cannot use ASSERT, so a failed append is reported here and
        // a null id goes back to the caller.
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    static host::StringList Items(host::ObjectId id)
    {
        host::StringList items;
        EXPECT_EQ(hostutil::ReadXDataStrings(id, kxcal::kDivisionApp, items),
                  hostutil::XDataRead::Found);
        return items;
    }
    // Writes raw items past Kanki_WriteDivisionAttr, so that tests can store malformed or unknown
    // entries that the writer would not produce.
    static void WriteItems(host::ObjectId id, const host::StringList& items)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcal::kDivisionApp, items),
                  hostutil::XDataWrite::Written);
    }
};

TEST_F(DivisionAttrTest, EachKindWritesItsItemsInOrderWithRealsAsG)
{
    KankiRoomRecord record;
    record.kind = 1;
    record.roomName = L"事務室";
    record.nValue = 12.5;
    record.floorArea = 30;
    // Seven digits are one more than "%g" keeps, so 1234567 is stored as 1.23457e+06.
    record.calcVolume = 1234567;
    record.fixedVolume = 250;
    record.gasName = L"都市ガス";  // not a kind-1 item
    const host::ObjectId first = Division(Kanki_DivisionLayerName(1));
    ASSERT_TRUE(Kanki_WriteDivisionAttr(first, record));
    EXPECT_EQ(Items(first),
              (host::StringList{L"KROOM|事務室", L"KNVAL|12.5", L"KCALFURYO|1.23457e+06",
                                L"KFIXFURYO|250", L"KYAREA|30"}));

    // The same record goes on to kind 2 with its earlier fields still set. The floor area of 30 is
    // among them, yet no KYAREA item may appear for this kind.
    record.kind = 2;
    record.comment = L"レンジフード";
    record.kValue = 0.93;
    record.qValue = 12;
    const host::ObjectId second = Division(Kanki_DivisionLayerName(2));
    ASSERT_TRUE(Kanki_WriteDivisionAttr(second, record));
    EXPECT_EQ(Items(second),
              (host::StringList{L"KROOM|事務室", L"KNVAL|12.5", L"KCALFURYO|1.23457e+06",
                                L"KFIXFURYO|250", L"KGASS|都市ガス", L"KCOMMENT|レンジフード",
                                L"KKVAL|0.93", L"KQVAL|12"}));
    EXPECT_FALSE(Kanki_WriteDivisionAttr(host::ObjectId{}, record)) << "nothing to open";
}

TEST_F(DivisionAttrTest, RealsKeepCsShortestExponent)
{
    struct Case {
        double value;
        const wchar_t* item;
    };
    // "%g" keeps six significant digits and turns to an exponent below 1e-4 or from 1e6 up. So
    // 100000 stays plain while 0.00001 becomes 1e-05, and the exponent has at least two digits.
    const Case cases[] = {{1234567, L"KFIXFURYO|1.23457e+06"}, {0.00001, L"KFIXFURYO|1e-05"},
                          {1e100, L"KFIXFURYO|1e+100"},        {-2.5e-7, L"KFIXFURYO|-2.5e-07"},
                          {100000, L"KFIXFURYO|100000"},       {0, L"KFIXFURYO|0"}};
    // One division is rewritten for every case, so the cases also show that a write replaces the
    // earlier items.
    const host::ObjectId division = Division(Kanki_DivisionLayerName(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        KankiRoomRecord record;
        record.fixedVolume = c.value;
        ASSERT_TRUE(Kanki_WriteDivisionAttr(division, record));
        // KFIXFURYO is the fourth item for both kinds, hence index 3. Changing the item order
        // breaks this check.
        EXPECT_EQ(Items(division).at(3), c.item);
    }
}

TEST_F(DivisionAttrTest, TheLayerOfAKindIsNamedByTheAddInsTexts)
{
    EXPECT_EQ(Kanki_DivisionLayerName(1), L"_KX_N値計算区画");
    EXPECT_EQ(Kanki_DivisionLayerName(2), L"_KX_ガス使用量計算区画");
    // A kind other than the two known ones gets the layer name of kind 1 rather than an empty
    // name.
    EXPECT_EQ(Kanki_DivisionLayerName(7), L"_KX_N値計算区画");
}

TEST_F(DivisionAttrTest, ARecordReadsBackItsKeysAndTheGasUnits)
{
    cKXCAL_ComFunc calc(6);
    const host::ObjectId division = Division(Kanki_DivisionLayerName(2));
    // Blanks around a key are dropped, so " KROOM " counts. Keys are case-sensitive, so "kroom"
    // does not overwrite "Office". The item without a bar and the unknown key are passed over
    // without failing the read.
    WriteItems(division, {L" KROOM |Office", L"kroom|lower case", L"KNVAL|40", L"no bar",
                          L"KCALFURYO|1.23457e+06", L"KGASS|都市ガス", L"KQVAL|12", L"KXYZ|1"});
    KankiRoomRecord record;
    record.kind = 2;
    record.comment = L"kept";
    ASSERT_TRUE(Kanki_ReadDivisionAttr(division, record, calc));
    EXPECT_EQ(record.kind, 2) << "never read";
    EXPECT_EQ(record.roomName, L"Office");
    EXPECT_EQ(record.nValue, 40.0);
    // The stored text has only six digits, so a volume written as 1234567 comes back as 1234570.
    EXPECT_EQ(record.calcVolume, 1234570.0);
    EXPECT_EQ(record.qValue, 12.0);
    EXPECT_EQ(record.comment, L"kept") << "a key the record lacks keeps the field";
    // No item holds the units. They are looked up in the gas-use table by the name read from
    // KGASS.
    EXPECT_EQ(record.kUnit, L"m3/kWh");
    EXPECT_EQ(record.qUnit, L"kW");

    record.gasName = L"灯油";
    record.kUnit = L"k";
    record.qUnit = L"q";
    // A failed lookup must leave the units alone, so both are preset to values that would show a
    // change.
    EXPECT_FALSE(Kanki_LookupGasUnits(calc, record)) << "a gas absent from the table";
    EXPECT_EQ(record.kUnit, L"k");
    EXPECT_EQ(record.qUnit, L"q");

    // This division has the right layer but no record, so the read must fail and leave the
    // caller's fields as they were.
    const host::ObjectId plain = Division(Kanki_DivisionLayerName(2));
    KankiRoomRecord untouched;
    untouched.roomName = L"as it was";
    EXPECT_FALSE(Kanki_ReadDivisionAttr(plain, untouched, calc)) << "no record";
    EXPECT_EQ(untouched.roomName, L"as it was");
}

TEST_F(DivisionAttrTest, DivisionsOfAKindAreCollectedByLayerInDrawingOrderEachFromACleanRecord)
{
    cKXCAL_ComFunc calc(6);
    const std::wstring layer = Kanki_DivisionLayerName(1);
    const host::ObjectId full = Division(layer);
    // Of the four divisions drawn, only this one and the partial one have both the layer asked for
    // and a record. The other two must be skipped without ending the collection.
    WriteItems(full, {L"KROOM|会議室", L"KNVAL|3", L"KYAREA|25"});
    (void)Division(layer);  // no record
    const host::ObjectId elsewhere = Division(Kanki_DivisionLayerName(2));
    WriteItems(elsewhere, {L"KROOM|厨房"});
    const host::ObjectId partial = Division(layer);
    WriteItems(partial, {L"KNVAL|10"});

    // The list starts with a leftover entry to show that collecting replaces the contents rather
    // than adding to them.
    std::vector<KankiRoomRecord> records{KankiRoomRecord{}};
    ASSERT_TRUE(Kanki_CollectDivisions(layer, records, calc));
    ASSERT_EQ(records.size(), 2u) << "the stale entry is gone";
    EXPECT_EQ(records[0].roomName, L"会議室");
    EXPECT_EQ(records[0].floorArea, 25.0);
    EXPECT_EQ(records[1].nValue, 10.0);
    // The partial record has no KROOM item, so a record object reused from one division to the
    // next would show the first one's name here.
    EXPECT_EQ(records[1].roomName, L"") << "not the previous division's name";
    EXPECT_EQ(records[1].floorArea, 0.0);

    // The trailing blank makes this another layer. Finding nothing still counts as success, and
    // the list is emptied.
    EXPECT_TRUE(Kanki_CollectDivisions(L"_KX_N値計算区画 ", records, calc));
    EXPECT_TRUE(records.empty()) << "the layer name is compared exactly";
}

}  // namespace
