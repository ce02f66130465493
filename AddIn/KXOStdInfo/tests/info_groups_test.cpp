/*
 * Checks how comma-separated texts, stored as xdata under numbered application names, become
 * groups of 25-field records and go back again. The first tests work on plain texts: splitting,
 * joining and naming. The InfoGroupsTest cases store raw texts on a carrier object with Put, run
 * ReadInfoGroups and WriteInfoGroup on it and look at the raw texts again through Stored, so
 * padding, refusals and untouched groups show in the stored data itself. The last test also
 * listens to the database to see which lock is held during a write.
 */
#include "AddIn/KXOStdInfo/info/info_groups.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/reactors.h"

namespace kxostd_test {
namespace {

using kxostd::InfoRecord;

struct SplitCase {
    const char* what;
    std::wstring text;
    std::vector<std::wstring> leading;  // the first fields; the rest empty
    std::wstring writtenBack;
};

TEST(InfoRecords, SplitAndJoinFollowTheRecordForm)
{
    // A joined record has 25 fields and so 24 commas: "a,b" brings one of its own and needs 23
    // more.
    const std::wstring commas23(23, L',');
    std::wstring thirty;
    std::vector<std::wstring> first25;
    for (int i = 0; i < 30; ++i) {
        thirty += (i ? L"," : L"") + std::to_wstring(i);
        if (i < 25)
            first25.push_back(std::to_wstring(i));
    }
    std::wstring joined25 = first25[0];
    for (int i = 1; i < 25; ++i)
        joined25 += L"," + first25[i];
    const SplitCase cases[] = {
        {"two values and a comma are fields 0 and 1", L"a,b,", {L"a", L"b"}, L"a,b" + commas23},
        {"an empty text has no field", L"", {}, std::wstring(24, L',')},
        {"a text without a comma is field 0", L"abc", {L"abc"}, L"abc" + std::wstring(24, L',')},
        {"adjacent commas give an empty field",
         L"a,,c",
         {L"a", L"", L"c"},
         L"a,,c" + std::wstring(22, L',')},
        {"thirty pieces keep their first 25", thirty, first25, joined25},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const InfoRecord record = kxostd::SplitInfoRecord(c.text);
        // Runs over the whole record, not just the leading fields, so a value landing in a field
        // that should be empty is caught too.
        for (int f = 0; f < kxostd::kInfoFieldCount; ++f)
            EXPECT_EQ(record[f], f < static_cast<int>(c.leading.size()) ? c.leading[f] : L"") << f;
        EXPECT_EQ(kxostd::JoinInfoRecord(record), c.writtenBack);
    }
}

TEST(InfoRecords, ApplicationNamesHaveTwoDigitsAtLeast)
{
    // Two digits are a minimum width: 1 is padded to 01, while 100 keeps all three digits.
    EXPECT_EQ(kxostd::InfoAppName(1), L"KX_STDINF01");
    EXPECT_EQ(kxostd::InfoAppName(12), L"KX_STDINF12");
    EXPECT_EQ(kxostd::InfoAppName(100), L"KX_STDINF100");
}

// Records the document's lock mode whenever an object is modified.
class LockWatch final : public host::DatabaseReactor {
public:
    ~LockWatch() override = default;
    void OnObjectModified(const host::Database&, const host::DbObject&) override
    {
        // Sampled inside the callback, while the write is under way; once it has returned, the
        // lock is expected to be back at its old mode.
        modes.push_back(host::DocumentManager::Get().Current()->CurrentLock());
    }
    std::vector<host::LockMode> modes;
};

class InfoGroupsTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        carrier = AddText(100, 100, L"A-1");
    }
    void Put(int number, const host::StringList& texts)
    {
        // A failing ASSERT_EQ leaves only this helper; the calling test runs on.
        ASSERT_EQ(hostutil::WriteXDataStrings(carrier, kxostd::InfoAppName(number), texts),
                  hostutil::XDataWrite::Written);
    }
    host::StringList Stored(int number) const
    {
        host::StringList texts;
        (void)hostutil::ReadXDataStrings(carrier, kxostd::InfoAppName(number), texts);
        return texts;
    }
    host::ObjectId carrier;
};

TEST_F(InfoGroupsTest, AGroupAfterAGapIsNeitherReadNorWritten)
{
    Put(1, {L"h0", L"h1", L"A1,pump,,"});
    Put(2, {L"h0", L"h1"});
    // Number 3 is left out, so reading ends after group 2 and this one must keep its raw texts,
    // without padding.
    Put(4, {L"h0,x", L"h1"});
    const std::vector<kxostd::InfoGroup> groups = kxostd::ReadInfoGroups(carrier);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].number, 1);
    EXPECT_EQ(groups[1].number, 2);
    ASSERT_EQ(groups[0].records.size(), 3u);
    EXPECT_EQ(groups[0].records[2][0], L"A1");
    EXPECT_EQ(groups[0].records[2][1], L"pump");
    for (const kxostd::InfoGroup& group : groups)
        EXPECT_EQ(kxostd::WriteInfoGroup(carrier, group), std::nullopt);
    EXPECT_EQ(Stored(4), (host::StringList{L"h0,x", L"h1"}));
    // "A1,pump" has one comma, and 23 more fill the item up to 25 fields; it was stored with only
    // three.
    EXPECT_EQ(Stored(1)[2], L"A1,pump" + std::wstring(23, L','));
}

TEST_F(InfoGroupsTest, AHeaderOnlyGroupIsWrittenBackUnchanged)
{
    // Header records hold as many fields as the workbook's rows had cells: kept as they are.
    const std::wstring header0 = L"記号,機器名称,工事項目";
    // Thirty commas make 31 fields, more than a record can hold, so joining the split record would
    // lose some of them.
    const std::wstring header1 = L"台数" + std::wstring(30, L',');
    Put(1, {header0, header1});
    const auto groups = kxostd::ReadInfoGroups(carrier);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].records.size(), 2u);
    EXPECT_EQ(kxostd::WriteInfoGroup(carrier, groups[0]), std::nullopt);
    EXPECT_EQ(Stored(1), (host::StringList{header0, header1}));
}

TEST_F(InfoGroupsTest, AFieldHoldingACommaIsRefusedWithTheFieldNamed)
{
    Put(1, {L"h0", L"h1", L"A1"});
    kxostd::InfoGroup group = kxostd::ReadInfoGroups(carrier).front();
    group.records[2][5] = L"SGP,white";
    const auto refusal = kxostd::WriteInfoGroup(carrier, group);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(host::ToUtf8(*refusal), "KX_STDINF01: record 2, field 5 holds a comma: SGP,white");
    // Still the bare "A1" without padding, which shows that the refused write stored nothing.
    EXPECT_EQ(Stored(1), (host::StringList{L"h0", L"h1", L"A1"}));
}

TEST_F(InfoGroupsTest, AnUnreadableCarrierHasNoGroupsAndRefusesWrites)
{
    EXPECT_TRUE(kxostd::ReadInfoGroups(host::ObjectId{}).empty());
    const kxostd::InfoGroup group{1, {InfoRecord{}, InfoRecord{}}, {}};
    EXPECT_TRUE(kxostd::WriteInfoGroup(host::ObjectId{}, group));
}

TEST_F(InfoGroupsTest, AWriteHoldsTheDocumentsWriteLockOnlyWhileItWrites)
{
    Put(1, {L"h0", L"h1", L"A1"});
    const host::LockMode before = Doc().CurrentLock();
    // If the document already allowed writing here, the modes seen by the watch would say nothing
    // about the write's own lock.
    ASSERT_FALSE(host::AllowsWrite(before));
    LockWatch watch;
    Db().AddReactor(&watch);
    const kxostd::InfoGroup group = kxostd::ReadInfoGroups(carrier).front();
    // EXPECT and not ASSERT while the reactor is attached: an early return would leave the
    // database pointing to a destroyed local.
    EXPECT_EQ(kxostd::WriteInfoGroup(carrier, group), std::nullopt);
    Db().RemoveReactor(&watch);
    // Without a recorded modification the loop below would pass without checking anything.
    ASSERT_FALSE(watch.modes.empty());
    for (const host::LockMode mode : watch.modes)
        EXPECT_EQ(mode, host::LockMode::Write);
    EXPECT_EQ(Doc().CurrentLock(), before);
}

}  // namespace
}  // namespace kxostd_test
