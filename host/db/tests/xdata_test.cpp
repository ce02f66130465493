/*
 * Pins down how extended data is set, refused, stored and read back on an object. Most tests go
 * through SetXData and XData on one Line; a list starts with a 1001 group naming a registered
 * application, and its groups replace that application's data alone. The later tests follow the
 * second way in, where a packer builds the stored bytes directly and the object takes them whole.
 * Both ways must read back alike, and a refused call must leave the object as it was. The last two
 * tests cover how taking packed data relates to announcing a change to the drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/xdata_packer.h"
#include "host/db/entities/line.h"
#include "host/db/reactors.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

using test::AppendToModelSpace;

class XDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterApp(db, L"KX_ATTR"), Status::Ok);
        ASSERT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    }
    // The object is open only for this one statement, so a test can read it back straight
    // afterwards.
    Status Set(const CodedList& list) { return OpenForWrite(line)->SetXData(list); }
    // An empty name, the default, returns the data of all applications, each led by its 1001
    // group.
    CodedList Get(std::wstring_view app = {}) { return OpenForRead(line)->XData(app); }

    Database db = Database::CreateDefault();
    ObjectId line = AppendToModelSpace(db, std::make_unique<Line>());
};

CodedValue Text(int code, const wchar_t* s) { return {code, std::wstring(s)}; }

TEST_F(XDataTest, ReplacesOnlyTheApplicationsNamed)
{
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), Text(1000, L"a"), Text(1000, L""), Text(1000, L"c")}),
              Status::Ok);
    ASSERT_EQ(Set({Text(1001, L"KX_LINK"), {1070, std::int16_t{-3}}}), Status::Ok);
    // Application names match without case, so this replaces the three strings stored under
    // KX_ATTR instead of adding a third application.
    ASSERT_EQ(Set({Text(1001, L"kx_attr"), {1040, 1.25}}), Status::Ok);

    // The name reads back as KX_ATTR, although the list that set this data spelled it kx_attr.
    EXPECT_EQ(Get(L"KX_ATTR"), (CodedList{Text(1001, L"KX_ATTR"), {1040, 1.25}}));
    EXPECT_EQ(Get(L"KX_LINK"), (CodedList{Text(1001, L"KX_LINK"), {1070, std::int16_t{-3}}}));
    EXPECT_EQ(OpenForRead(line)->XDataApplications(), (StringList{L"KX_ATTR", L"KX_LINK"}));
    // Two groups for each application: its 1001 name and one value.
    EXPECT_EQ(Get().size(), 4u);  // both applications, in order
    EXPECT_TRUE(Get(L"OTHER").empty());
}

TEST_F(XDataTest, BareApplicationNameRemovesItsData)
{
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), Text(1000, L"a")}), Status::Ok);
    ASSERT_EQ(Set({Text(1001, L"KX_LINK"), Text(1000, L"b")}), Status::Ok);
    // A name with no groups after it means removal, so reading it back gives an empty list and not
    // a lone 1001 group.
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR")}), Status::Ok);
    EXPECT_TRUE(Get(L"KX_ATTR").empty());
    EXPECT_EQ(Get(L"KX_LINK").size(), 2u);
}

TEST_F(XDataTest, RefusesBadListsAndChangesNothing)
{
    // Known data that every refused list below must leave in place.
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), Text(1000, L"kept")}), Status::Ok);
    struct Case {
        const char* what;
        CodedList list;
        Status expected;
    };
    // Each list breaks one rule. 1072 lies just past 1071, the last code accepted, and 70000 does
    // not fit the 16 bits of a 1070, whose largest value is 32767. The list with the closing brace
    // first has one brace of each kind, so counting them is not enough: the depth must not fall
    // below zero. In the last list the first application is valid, yet its "new" must not be
    // stored either.
    const Case cases[] = {
        {"unregistered application", {Text(1001, L"NOT_THERE"), Text(1000, L"x")}, Status::NotRegistered},
        {"no 1001 first", {Text(1000, L"x")}, Status::InvalidInput},
        {"code below the range", {Text(1001, L"KX_ATTR"), Text(999, L"x")}, Status::InvalidInput},
        {"code above the range", {Text(1001, L"KX_ATTR"), {1072, std::int32_t{1}}}, Status::InvalidInput},
        {"text where a real goes", {Text(1001, L"KX_ATTR"), Text(1040, L"1.5")}, Status::InvalidInput},
        {"1070 out of 16 bits", {Text(1001, L"KX_ATTR"), {1070, std::int32_t{70000}}}, Status::InvalidInput},
        {"unbalanced braces", {Text(1001, L"KX_ATTR"), Text(1002, L"{")}, Status::InvalidInput},
        {"closing brace first", {Text(1001, L"KX_ATTR"), Text(1002, L"}"), Text(1002, L"{")}, Status::InvalidInput},
        {"bad handle text", {Text(1001, L"KX_ATTR"), Text(1005, L"xyz")}, Status::InvalidInput},
        {"later app unregistered",
         {Text(1001, L"KX_ATTR"), Text(1000, L"new"), Text(1001, L"NOPE")}, Status::NotRegistered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Set(c.list), c.expected);
        // Checked after every case, so a list that was applied in part shows up at the case that
        // caused it.
        EXPECT_EQ(Get(L"KX_ATTR"), (CodedList{Text(1001, L"KX_ATTR"), Text(1000, L"kept")}));
    }
}

TEST_F(XDataTest, RefusesStringsOverTheFormatsByteLimitInTheDrawingsCodePage)
{
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), Text(1000, L"kept")}), Status::Ok);
    const std::wstring kanji(1, L'\u6f22');      // 2 bytes in CP932
    const std::wstring katakana(1, L'\uff71');   // half-width: 1 byte in CP932
    auto repeat = [](const std::wstring& piece, std::size_t n) {
        std::wstring s;
        for (std::size_t i = 0; i < n; ++i)
            s += piece;
        return s;
    };
    struct Case {
        const char* what;
        const wchar_t* codePage;  // null: the drawing's default
        std::wstring text;
        Status expected;
    };
    // The limit is 255 bytes after conversion to the drawing's code page, not 255 characters. In
    // CP932, 127 kanji take 254 bytes, so one ASCII letter more still fits and two make 256. A
    // page without kanji writes each as an escape such as \U+6F22, 7 bytes long: 36 of them take
    // 252 bytes and 37 take 259. Latin-1 letters take one byte each in ANSI_1252, so 255 of them
    // fit.
    const Case cases[] = {
        {"255 ASCII bytes", nullptr, std::wstring(255, L'a'), Status::Ok},
        {"256 ASCII bytes", nullptr, std::wstring(256, L'a'), Status::InvalidInput},
        {"127 kanji are 254 bytes", nullptr, repeat(kanji, 127), Status::Ok},
        {"128 kanji are 256 bytes", nullptr, repeat(kanji, 128), Status::InvalidInput},
        {"127 kanji and one ASCII", nullptr, repeat(kanji, 127) + L"a", Status::Ok},
        {"127 kanji and two ASCII", nullptr, repeat(kanji, 127) + L"ab", Status::InvalidInput},
        {"255 half-width katakana", nullptr, repeat(katakana, 255), Status::Ok},
        {"256 half-width katakana", nullptr, repeat(katakana, 256), Status::InvalidInput},
        {"named CP932", L"ANSI_932", repeat(kanji, 128), Status::InvalidInput},
        {"single-byte page: 36 escaped kanji", L"ANSI_1252", repeat(kanji, 36), Status::Ok},
        {"single-byte page: 37 escaped kanji", L"ANSI_1252", repeat(kanji, 37), Status::InvalidInput},
        {"single-byte page: 255 Latin-1", L"ANSI_1252", std::wstring(255, L'\u00e9'), Status::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for every case, null included, because the case before may have left another code
        // page in the header.
        ASSERT_EQ(db.SetHeaderVar(L"DWGCODEPAGE", {3, std::wstring(c.codePage ? c.codePage : L"ANSI_932")}),
                  Status::Ok);
        // A valid group stands ahead of the tested string, so a refusal that comes late must still
        // not leave "first" behind.
        const Status s = Set({Text(1001, L"KX_ATTR"), Text(1000, L"first"), Text(1000, c.text.c_str())});
        EXPECT_EQ(s, c.expected);
        // Picks the contents to expect from the status actually returned, so the data is compared
        // with what the call reported; the status has its own check above.
        const CodedList expected = s == Status::Ok
                                       ? CodedList{Text(1001, L"KX_ATTR"), Text(1000, L"first"),
                                                   Text(1000, c.text.c_str())}
                                       : CodedList{Text(1001, L"KX_ATTR"), Text(1000, L"kept")};
        EXPECT_EQ(Get(L"KX_ATTR"), expected) << "a refused list changes nothing";
        // An accepted case has replaced the data, so "kept" is put back for the next one to start
        // from.
        ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), Text(1000, L"kept")}), Status::Ok);
    }
}

TEST_F(XDataTest, KeepsEveryCodeOfTheRange)
{
    // Values of each kind go in with the type their code stores, so nothing needs converting and
    // the list must come back identical. The 1002 braces are balanced, and the 1005 text consists
    // of hexadecimal digits, as both are checked on the way in. The binary value includes 0xFF,
    // the largest byte.
    const CodedList all = {
        Text(1001, L"KX_ATTR"),
        Text(1000, L"text"),
        Text(1002, L"{"),
        Text(1003, L"0"),
        {1004, std::vector<std::uint8_t>{0x01, 0xFF}},
        Text(1005, L"2F3"),
        Text(1002, L"}"),
        {1010, Point3d(1, 2, 3)},
        {1011, Point3d(4, 5, 6)},
        {1012, Point3d(0, 0, 1)},
        {1013, Point3d(0, 1, 0)},
        {1040, 12.5},
        {1041, 2.0},
        {1042, 0.5},
        {1070, std::int16_t{-7}},
        {1071, std::int32_t{100000}},
        {1006, std::wstring(L"unknown code, kept")},
    };
    ASSERT_EQ(Set(all), Status::Ok);
    EXPECT_EQ(Get(L"KX_ATTR"), all);
}

TEST_F(XDataTest, NormalisesIntegerWidthsAndRealsByCode)
{
    // Each value has a type its code does not store: a 32-bit 5 for the 16-bit 1070, a 16-bit 6
    // for the 32-bit 1071 and an integer 2 for a real. A value that fits is converted, not
    // refused.
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), {1070, std::int32_t{5}}, {1071, std::int16_t{6}},
                   {1040, std::int32_t{2}}}),
              Status::Ok);
    // The types written out here matter as much as the numbers, since they show what each code
    // settles on.
    EXPECT_EQ(Get(L"KX_ATTR"), (CodedList{Text(1001, L"KX_ATTR"), {1070, std::int16_t{5}},
                                          {1071, std::int32_t{6}}, {1040, 2.0}}));
}

TEST_F(XDataTest, AMovedListRefusedForAnUnregisteredApplicationCanBePassedAgain)
{
    // The first application's values are normalised before the second one is found missing.
    CodedList list{Text(1001, L"KX_ATTR"), {1070, std::int32_t{5}}, Text(1001, L"KX_NEW"),
                   Text(1000, L"size 200x100"), {1040, std::int32_t{2}}};
    // Passing the list as an rvalue allows the call to take its contents, but a refusal has to
    // leave them usable. The caller can then register the missing name and pass the same list
    // again.
    ASSERT_EQ(OpenForWrite(line)->SetXData(std::move(list)), Status::NotRegistered);
    // KX_ATTR is registered and came first, yet none of its data may be stored when a later name
    // is refused.
    EXPECT_TRUE(Get().empty());
    ASSERT_EQ(RegisterApp(db, L"KX_NEW"), Status::Ok);
    // The 1070 value may already have been narrowed by the first attempt; converting it again must
    // give the same 5.
    ASSERT_EQ(OpenForWrite(line)->SetXData(std::move(list)), Status::Ok);
    EXPECT_EQ(Get(), (CodedList{Text(1001, L"KX_ATTR"), {1070, std::int16_t{5}},
                                Text(1001, L"KX_NEW"), Text(1000, L"size 200x100"), {1040, 2.0}}));
}

TEST_F(XDataTest, AnApplicationNamedTwiceInOneListKeepsItsLastData)
{
    // Stored first so that the next list meets one application that already has data and one that
    // is new.
    ASSERT_EQ(Set({Text(1001, L"KX_LINK"), Text(1000, L"old")}), Status::Ok);
    // KX_ATTR appears twice: "c" replaces "a", and the two are not joined. The lower-case kx_link
    // must find the entry stored as KX_LINK.
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), Text(1000, L"a"), Text(1001, L"kx_link"),
                   Text(1000, L"b"), Text(1001, L"KX_ATTR"), Text(1000, L"c")}),
              Status::Ok);
    // KX_LINK keeps its place and its spelling; KX_ATTR, new, comes after it.
    EXPECT_EQ(Get(), (CodedList{Text(1001, L"KX_LINK"), Text(1000, L"b"), Text(1001, L"KX_ATTR"),
                                Text(1000, L"c")}));
}

// A list naming more applications than most, then each removed in turn down to none: the data
// follows every step, and a copy made before keeps its own.
TEST_F(XDataTest, ManyApplicationsInOneListThenRemovedDownToNone)
{
    const std::vector<std::wstring> apps{L"KX_A", L"KX_B", L"KX_C", L"KX_D", L"KX_E", L"KX_F"};
    CodedList list;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        ASSERT_EQ(RegisterApp(db, apps[i]), Status::Ok);
        list.push_back(Text(1001, apps[i].c_str()));
        // A different number for each application, so data that ended up under the wrong name
        // would be noticed.
        list.push_back({1070, static_cast<std::int16_t>(i)});
    }
    ASSERT_EQ(Set(list), Status::Ok);
    EXPECT_EQ(Get(), list);
    // Cloned while all six applications are present; the removals below must not reach its data.
    const std::unique_ptr<DbObject> copy = OpenForRead(line)->Clone();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        ASSERT_EQ(Set({Text(1001, apps[i].c_str())}), Status::Ok);
        // Removing the first leaves 5 applications and removing the sixth leaves 0, so an
        // application emptied of its groups must also vanish from the list of names.
        EXPECT_EQ(OpenForRead(line)->XDataApplications().size(), apps.size() - i - 1);
    }
    EXPECT_TRUE(Get().empty());
    EXPECT_EQ(copy->XData(), list);
    // An object whose data shrank to nothing must still accept data like a new one.
    ASSERT_EQ(Set({Text(1001, L"KX_ATTR"), Text(1000, L"again")}), Status::Ok);
    EXPECT_EQ(Get(), (CodedList{Text(1001, L"KX_ATTR"), Text(1000, L"again")}));
}

TEST_F(XDataTest, OneApplicationAmongManyGivesOnlyItsGroupsWhateverTheirKinds)
{
    // With a third application, KX_LINK sits between two neighbours, so reading it tests both
    // where its data starts and where it ends.
    ASSERT_EQ(RegisterApp(db, L"KX_LAST"), Status::Ok);
    // Mixes text, a real, a point and bytes with a zero among them, so finding the next
    // application means stepping correctly over values of different sizes.
    const CodedList attr{Text(1001, L"KX_ATTR"), Text(1000, L"a"), {1040, 2.5},
                         {1010, Point3d(1, 2, 3)}, {1004, std::vector<std::uint8_t>{7, 0, 9}}};
    const CodedList link{Text(1001, L"KX_LINK"), {1070, std::int16_t{4}}, {1071, std::int32_t{-9}},
                         Text(1000, L"")};
    const CodedList last{Text(1001, L"KX_LAST"), Text(1000, L"z")};
    CodedList all = attr;
    all.insert(all.end(), link.begin(), link.end());
    all.insert(all.end(), last.begin(), last.end());
    ASSERT_EQ(Set(all), Status::Ok);
    EXPECT_EQ(Get(L"KX_ATTR"), attr);
    // The lookup ignores case but returns the stored spelling, as link begins with KX_LINK.
    EXPECT_EQ(Get(L"kx_link"), link);
    EXPECT_EQ(Get(L"KX_LAST"), last);
    EXPECT_EQ(Get(), all);
    // The beginning of a stored name is not a match.
    EXPECT_TRUE(Get(L"KX_LIN").empty());
}

TEST_F(XDataTest, KeepsTextExactlyWhateverItsCharacters)
{
    // Text below U+0100 is stored a byte a character, other text whole; either reads back the
    // same, also when both kinds share an application and after data stored before is kept.
    const CodedList attr{Text(1001, L"KX_ATTR"),
                         Text(1000, L""),
                         Text(1000, L"plain ASCII"),
                         Text(1000, L"Latin-1 \u00e9\u00ff"),
                         Text(1000, L"just past \u0100"),
                         Text(1000, L"\u914d\u7ba1 200A"),
                         Text(1000, L"astral \U0001F600"),
                         Text(1003, L"\u00c5"),
                         Text(1000, L"mixed \u00e9 \u914d")};
    ASSERT_EQ(Set(attr), Status::Ok);
    // Adding a second application must carry the first one's strings over unchanged, in both
    // storage forms.
    ASSERT_EQ(Set({Text(1001, L"KX_LINK"), Text(1000, L"\u00fc")}), Status::Ok);
    EXPECT_EQ(Get(L"KX_ATTR"), attr);
    EXPECT_EQ(Get(L"KX_LINK"), (CodedList{Text(1001, L"KX_LINK"), Text(1000, L"\u00fc")}));
}

TEST_F(XDataTest, NeedsWriteAccess)
{
    auto reader = OpenForRead(line);
    // The list itself is valid, so the refusal comes from the read-only opening alone, and as a
    // status.
    EXPECT_EQ(reader->SetXData({Text(1001, L"KX_ATTR"), Text(1000, L"x")}), Status::NotOpenForWrite);
}

TEST_F(XDataTest, ObjectsOutsideADatabaseTakeAnyApplication)
{
    // Without a drawing there is no table of registered applications to check against, so the
    // unregistered name ANY is accepted.
    Line free;
    EXPECT_EQ(free.SetXData({Text(1001, L"ANY"), Text(1000, L"x")}), Status::Ok);
    auto copy = free.Clone();
    // The 1001 name and its one string.
    EXPECT_EQ(copy->XData(L"ANY").size(), 2u);  // copies keep extended data
}

// What a file's reader packs straight away reads back as the same groups set as a list would.
TEST_F(XDataTest, PackedByAReaderAsSetFromAList)
{
    // Includes values that expose a loss in packing: an empty string, -0.1, which binary can only
    // approximate, a very large real, and the limits of 16 and 32 bits, -32768 and 2147483647.
    const CodedList list{Text(1001, L"KX_ATTR"), Text(1000, L"size 200x100"), Text(1000, L""),
                         {1040, -0.1},  {1041, 1e300},   {1042, 0.0},
                         {1070, std::int16_t{-32768}}, {1071, std::int32_t{2147483647}}};
    const ObjectId other = AppendToModelSpace(db, std::make_unique<Line>());
    ASSERT_EQ(Set(list), Status::Ok);
    const std::wstring* app = nullptr;
    {
        // Looking up kx_attr finds the record of KX_ATTR. The block ends the lookup's result
        // before packing starts, while the name pointer is used until the end of the test.
        auto found = db.Internals().RecordAndPooledName(DatabaseRoot::RegAppTable, L"kx_attr");
        ASSERT_NE(found.record, nullptr);
        app = found.pooledName;
    }
    detail::XDataPacker packer;
    packer.Start(app);
    // Start records the application only, which does not count as a group.
    EXPECT_FALSE(packer.HasGroups());
    // The calls follow the order of the list above, because the order of the groups is part of
    // what is compared.
    packer.AddAsciiText(1000, "size 200x100");
    packer.AddAsciiText(1000, "");
    packer.AddReal(1040, -0.1);
    packer.AddReal(1041, 1e300);
    packer.AddReal(1042, 0.0);
    packer.AddInt16(1070, -32768);
    packer.AddInt32(1071, 2147483647);
    {
        // The block closes the object before it is opened again for reading.
        auto opened = OpenForWrite(other);
        ASSERT_EQ(detail::ObjectAccess::TakePackedXData(*opened, packer.Bytes()), Status::Ok);
        EXPECT_TRUE(opened->IsXDataModified());
        // Only for an object without data: a second time is refused, as is no group at all.
        EXPECT_EQ(detail::ObjectAccess::TakePackedXData(*opened, packer.Bytes()),
                  Status::InvalidInput);
    }
    EXPECT_EQ(OpenForRead(other)->XData(), Get());
    // Packed under the pooled name, the data reads back with the spelling KX_ATTR, although the
    // lookup used kx_attr.
    EXPECT_EQ(OpenForRead(other)->XData(L"KX_ATTR"), list);
    // Packing starts again for each object: the reader reuses one packer.
    packer.Start(app);
    const ObjectId third = AppendToModelSpace(db, std::make_unique<Line>());
    auto opened = OpenForWrite(third);
    // Start has dropped the groups of the previous object, so the bytes hold a name alone, and
    // those are refused even for an object without data.
    EXPECT_EQ(detail::ObjectAccess::TakePackedXData(*opened, packer.Bytes()), Status::InvalidInput);
    packer.AddInt16(1070, 7);
    // The refusal changed nothing: the same open object takes the data once the packer holds a
    // group.
    ASSERT_EQ(detail::ObjectAccess::TakePackedXData(*opened, packer.Bytes()), Status::Ok);
    // Only the new 1070 is present, with nothing left from the eight-call record packed earlier.
    EXPECT_EQ(opened->XData(), (CodedList{Text(1001, L"KX_ATTR"), {1070, std::int16_t{7}}}));
}

// A packer grows for a record longer than any before and starts from nothing for the next.
TEST_F(XDataTest, PackerGrowsForALongRecordAndStartsAfreshAfterIt)
{
    const std::wstring* app =
        db.Internals().RecordAndPooledName(DatabaseRoot::RegAppTable, L"KX_LINK").pooledName;
    ASSERT_NE(app, nullptr);
    const std::string longText(250, 'q');
    // The list mirrors the packed record group by group. The packer takes narrow ASCII text, while
    // the list needs the same 250 letters as wide text.
    CodedList longList{Text(1001, L"KX_LINK"), Text(1000, std::wstring(250, L'q').c_str())};
    detail::XDataPacker packer;
    packer.Start(app);
    // This group is discarded by the second Start and is therefore missing from longList.
    packer.AddInt16(1070, 1);
    packer.Start(app);  // a short record first: the long one grows the buffer
    packer.AddAsciiText(1000, longText);
    // Adds 200 numeric groups after the string. Multiples of 0.5 are exact in binary, so comparing
    // the reals for equality is sound.
    for (int i = 0; i < 100; ++i) {
        packer.AddReal(1040, i * 0.5);
        packer.AddInt32(1071, -i);
        longList.push_back({1040, i * 0.5});
        longList.push_back({1071, std::int32_t{-i}});
    }
    const ObjectId first = AppendToModelSpace(db, std::make_unique<Line>());
    const ObjectId second = AppendToModelSpace(db, std::make_unique<Line>());
    ASSERT_EQ(detail::ObjectAccess::TakePackedXData(*OpenForWrite(first), packer.Bytes()),
              Status::Ok);
    EXPECT_EQ(OpenForRead(first)->XData(), longList);
    // The buffer is now far larger than needed; the next object must receive just one group and no
    // remains of the long record.
    packer.Start(app);
    packer.AddReal(1041, 2.0);
    ASSERT_EQ(detail::ObjectAccess::TakePackedXData(*OpenForWrite(second), packer.Bytes()),
              Status::Ok);
    EXPECT_EQ(OpenForRead(second)->XData(), (CodedList{Text(1001, L"KX_LINK"), {1041, 2.0}}));
}

// Packed data taken in a change already announced leaves the object, the drawing and whoever
// watches it as data taken with its own announcement does; the same refusals too.
TEST_F(XDataTest, PackedDataTakenInAnAnnouncedChangeAsOnItsOwn)
{
    // Counts the two notices separately, so that a missing or repeated announcement shows up.
    struct Watcher : DatabaseReactor {
        int opened = 0;
        int modified = 0;
        void OnObjectOpenedForModify(const Database&, const DbObject&) override { ++opened; }
        void OnObjectModified(const Database&, const DbObject&) override { ++modified; }
    };
    const std::wstring* app =
        db.Internals().RecordAndPooledName(DatabaseRoot::RegAppTable, L"KX_ATTR").pooledName;
    const std::wstring* layer =
        db.Internals().RecordAndPooledName(DatabaseRoot::LayerTable, L"0").pooledName;
    ASSERT_NE(app, nullptr);
    ASSERT_NE(layer, nullptr);
    detail::XDataPacker packer;
    packer.Start(app);
    packer.AddAsciiText(1000, "size 200x100");
    packer.AddReal(1040, 1.5);
    packer.AddInt16(1070, 3);
    // Started but given no groups, to provoke the refusal of a name alone.
    detail::XDataPacker empty;
    empty.Start(app);
    // Gathers everything one run leaves behind. The defaulted comparison covers every field, so a
    // field added here is compared between the two runs without further code.
    struct Outcome {
        Status taken = Status::Ok;
        Status again = Status::Ok;
        Status none = Status::Ok;
        int opened = 0;
        int modified = 0;
        std::uint64_t changes = 0;
        CodedList xdata;
        bool operator==(const Outcome&) const = default;
    };
    auto take = [&](bool inChange) {
        using Take = Status (*)(DbObject&, std::span<const unsigned char>);
        // Both functions have the same signature, so one body can run the same steps with either.
        const Take how = inChange ? &detail::ObjectAccess::TakePackedXDataInChange
                                  : &detail::ObjectAccess::TakePackedXData;
        // Each run gets a new Line, as packed data is accepted only by an object that has none. It
        // is added before the watcher and the change count start, so adding it does not affect the
        // outcome.
        const ObjectId id = AppendToModelSpace(db, std::make_unique<Line>());
        Watcher watcher;
        db.AddReactor(&watcher);
        const std::uint64_t changesBefore = db.ChangeCount();
        Outcome out;
        {
            // This block closes the object before the watcher is removed, so notices sent on
            // closing are counted too.
            auto opened = db.OpenForWrite<Entity>(id);
            // Reading the layer makes a change and so announces it, which the in-change function
            // relies on: opening for write is not enough. It is done in both runs to keep them
            // comparable.
            EXPECT_EQ(opened->ReadPooledLayer(*layer), Status::Ok);
            // The order matters. The empty record is tried while the object has no data, so its
            // refusal is due to the missing groups; the last call is refused because the object
            // then has data.
            out.none = how(*opened, empty.Bytes());
            out.taken = how(*opened, packer.Bytes());
            out.again = how(*opened, packer.Bytes());
        }
        db.RemoveReactor(&watcher);
        out.opened = watcher.opened;
        out.modified = watcher.modified;
        // A difference, since the drawing's count already includes the changes made by the set-up
        // and by the earlier run.
        out.changes = db.ChangeCount() - changesBefore;
        out.xdata = OpenForRead(id)->XData();
        return out;
    };
    const Outcome own = take(false);
    const Outcome inChange = take(true);
    // The first run is checked against fixed values, so that the final comparison cannot pass by
    // both runs being wrong in the same way.
    EXPECT_EQ(own.taken, Status::Ok);
    EXPECT_EQ(own.again, Status::InvalidInput);
    EXPECT_EQ(own.none, Status::InvalidInput);
    // Setting the layer and then taking the data under one opening gives one announcement, not
    // two.
    EXPECT_EQ(own.opened, 1);
    EXPECT_EQ(own.modified, 1);
    EXPECT_EQ(own.xdata, (CodedList{Text(1001, L"KX_ATTR"), Text(1000, L"size 200x100"),
                                    {1040, 1.5}, {1070, std::int16_t{3}}}));
    EXPECT_EQ(inChange, own);
}

using XDataDeathTest = XDataTest;

// Data taken in a change counts on the change having been announced: an object open for write
// whose change was not stops the debug build; one outside a drawing has nothing to announce.
TEST_F(XDataDeathTest, PackedDataInAChangeNeedsTheChangeAnnounced)
{
    const std::wstring* app =
        db.Internals().RecordAndPooledName(DatabaseRoot::RegAppTable, L"KX_ATTR").pooledName;
    ASSERT_NE(app, nullptr);
    detail::XDataPacker packer;
    packer.Start(app);
    packer.AddInt16(1070, 7);
    // In a debug build the block runs in a child process, which must die with this message. With
    // NDEBUG defined it simply runs here and may leave data on the line, so the rest of the test
    // uses another object.
    EXPECT_DEBUG_DEATH(
        {
            auto opened = OpenForWrite(line);
            detail::ObjectAccess::TakePackedXDataInChange(*opened, packer.Bytes());
        },
        "not announced");
    // Belongs to no drawing, so the same call succeeds without any earlier change.
    Line free;
    EXPECT_EQ(detail::ObjectAccess::TakePackedXDataInChange(free, packer.Bytes()), Status::Ok);
    EXPECT_EQ(free.XData(), (CodedList{Text(1001, L"KX_ATTR"), {1070, std::int16_t{7}}}));
}

}  // namespace
}  // namespace host
