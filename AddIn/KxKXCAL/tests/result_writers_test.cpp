// Writing calculation results back on parts drawn in the test: one value of a record's entries
// set by key, the fitting size texts composed from the run and branch pieces, and the shape
// parameters of duct fittings.
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/base/modules.h"

namespace {

using kxcal_test::Attributes;

// Each test draws parts into the fixture's drawing, hands them to a writer of cKXCAL_ComFunc and
// reads the stored record or attribute back. The number given to cKXCAL_ComFunc changes what some
// writers do, so tests pick it to suit the part. Input for the writers comes straight as
// arguments, from elements registered with AddElement, or from a selection queued beforehand.
// Helpers here read and write whole text records and build duct fittings whose keys start at 0, so
// that a key left alone can be told from one that was written.
class ResultWritersTest : public kxcal_test::CalRouteFixture {
protected:
    host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        // The status of the read is dropped, so a failed read shows up only as a mismatch in the
        // list that the test compares.
        host::StringList texts;
        (void)hostutil::ReadXDataStrings(id, app, texts);
        return texts;
    }
    void SetRecord(host::ObjectId id, const wchar_t* app, const host::StringList& texts)
    {
        // An ASSERT inside a void helper ends the helper alone: after a failed write the failure
        // is recorded, but the calling test still runs on.
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, texts), hostutil::XDataWrite::Written);
    }
    // The value of the KX_DUCTPARA key (the text after "key:").
    std::wstring Parameter(host::ObjectId id, const std::wstring& key)
    {
        // The first matching entry wins. The colon belongs to the prefix compared, so D1 cannot
        // match a longer key such as D10, and substr then skips key and colon: "W1:400" gives
        // "400".
        for (const std::wstring& text : Record(id, L"KX_DUCTPARA"))
            if (text.starts_with(key + L":"))
                return text.substr(key.size() + 1);
        // A text of its own for a missing key, since an empty string would look the same as a key
        // whose value is empty.
        return L"(none)";
    }
    // A fitting whose parameter list holds every key the writer may set, each 0, and an SSP1.
    host::ObjectId DuctFitting(const std::wstring& program, host::Point3d at,
                               const std::vector<host::Point3d>& marks)
    {
        // SSP1 is present but empty, so a test can see whether a size text was written. S016 is
        // MARU for every fitting made here, even the one that is later sized as rectangular.
        const host::ObjectId id = Builder().PartAt(L"RBT-" + std::to_wstring(++m_count), at, marks,
                                                   2, {{L"S016", L"MARU"}, {L"SSP1", L""}});
        // The program entry comes first, followed by the size keys. The writers replace values of
        // entries that exist, so a key missing from this list would read back as "(none)".
        host::StringList parameters{L"複線PG:" + program};
        for (const wchar_t* key : {L"W1", L"H1", L"W2", L"H2", L"W3", L"H3", L"W4", L"H4", L"D1",
                                   L"D2", L"D3", L"R2", L"l1", L"L2"})
            parameters.push_back(std::wstring(key) + L":0");
        SetRecord(id, L"KX_DUCTPARA", parameters);
        return id;
    }
    // Number for part names, raised before each use so that names built from it differ within a
    // test. It starts at 0 in every test because the framework makes a new fixture object for
    // each.
    int m_count = 0;
};

TEST_F(ResultWritersTest, EveryEntryOfTheKeyTakesTheValueAndKeepsItsOtherFields)
{
    const host::ObjectId part = Pipe(L"RT-1", {0, 0, 0}, {100, 0, 0}, 1);
    // Five forms of entry: the key with a value and a unit, another key, the key with no value
    // field, the key padded with blanks and followed by more fields, and a longer key that begins
    // with the same letters.
    SetRecord(part, L"KX_ATTR",
              {L"S120|40|mm", L"S121|3|", L"S120", L" S120 | 41 |x|y", L"S1200|7"});
    cKXCAL_ComFunc calc(1);
    // The key is passed with blanks as well, so both sides are trimmed before they are compared. "
    // S120 | 41 |x|y" becomes "S120|50|x|y", while S1200 stays because the whole first field must
    // match, not just its beginning.
    ASSERT_TRUE(calc.SetXDataValue(part, L" S120 ", L"50", L"KX_ATTR"));
    EXPECT_EQ(Record(part, L"KX_ATTR"),
              (host::StringList{L"S120|50|mm", L"S121|3|", L"S120", L"S120|50|x|y", L"S1200|7"}))
        << "a one-field entry and another key unchanged; blanks round fields go";

    SetRecord(part, L"KX_DUCTPARA", {L"W1:100", L"D1:3:x"});
    // In this record the fields are parted by colons instead of bars. The value is stored as the
    // text given, so the six decimals stay, and the third field x is kept.
    ASSERT_TRUE(calc.SetXDataValue(part, L"D1", L"150.000000", L"KX_DUCTPARA"));
    EXPECT_EQ(Record(part, L"KX_DUCTPARA"), (host::StringList{L"W1:100", L"D1:150.000000:x"}));
}

TEST_F(ResultWritersTest, AMissingKeyLeavesTheRecordAsItWasAndIsReported)
{
    const host::ObjectId part = Pipe(L"RT-1", {0, 0, 0}, {100, 0, 0}, 1);
    // Groups beside the texts: a rewrite would drop them.
    ASSERT_EQ(hostutil::WriteXDataValues(part, L"KX_ATTR",
                                         {{1000, std::wstring(L"S120|40|")}, {1070, short(3)}}),
              hostutil::XDataWrite::Written);
    cKXCAL_ComFunc calc(1);
    EXPECT_FALSE(calc.SetXDataValue(part, L"S999", L"50", L"KX_ATTR"));
    // Typed groups are read here because the check is on the integer (group 1070) beside the text
    // (group 1000); a rewrite from texts alone would leave one group.
    const auto values = hostutil::XDataValues(*host::OpenForRead<host::Entity>(part), L"KX_ATTR");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 2u) << "the integer group is still there";
    EXPECT_FALSE(calc.SetXDataValue(host::ObjectId{}, L"S120", L"50", L"KX_ATTR")) << "no entity";
}

TEST_F(ResultWritersTest, AirVolumesAndCapacitiesGoOnlyWhereAValueIsHeld)
{
    const host::ObjectId held =
        Fitting(L"KK-1", {0, 0, 0}, 1, 0, {{L"S100", L"300"}, {L"SA02", L"5"}});
    // Both keys exist here with empty values, which differs from held, where the values are 300
    // and 5.
    const host::ObjectId empty =
        Fitting(L"KK-2", {0, 100, 0}, 1, 0, {{L"S100", L""}, {L"SA01", L""}});
    cKXCAL_ComFunc calc(3);
    EXPECT_TRUE(calc.SetAirflowAttribute(held, 450));
    // True is returned although nothing gets written to this part: the result does not tell
    // whether a value changed.
    EXPECT_TRUE(calc.SetAirflowAttribute(empty, 450));
    // The second argument chooses the attribute: 1 goes to SA01 and 2 to SA02.
    EXPECT_TRUE(calc.SetCapacityAttribute(held, 2, 12.5));
    EXPECT_TRUE(calc.SetCapacityAttribute(empty, 1, 12.5));
    // Numbers are written in their short form, 450 and 12.5, not with the six decimals that the
    // duct parameters carry.
    EXPECT_EQ(kxcal::PartAttribute(held, L"S100"), L"450");
    EXPECT_EQ(kxcal::PartAttribute(held, L"SA02"), L"12.5");
    EXPECT_EQ(kxcal::PartAttribute(empty, L"S100"), L"") << "an empty value stays empty";
    EXPECT_EQ(kxcal::PartAttribute(empty, L"SA01"), L"");
}

TEST_F(ResultWritersTest, TheSelectedPartsTakeTheAirVolumeOrCapacityWhereTheyHoldOne)
{
    const host::ObjectId held =
        Fitting(L"KK-1", {0, 0, 0}, 1, 0, {{L"S100", L"300"}, {L"SA01", L"3"}, {L"SA02", L"5"}});
    const host::ObjectId empty = Fitting(L"KK-2", {0, 100, 0}, 1, 0, {{L"S100", L""}});
    // Holds a value that the writer would replace, so its staying at 80 proves that the selection,
    // not the drawing, decides which parts are touched.
    const host::ObjectId left = Fitting(L"KK-3", {0, 200, 0}, 1, 0, {{L"S100", L"80"}});
    // Queues the answers to one selection prompt: the picked handles, then Enter to end it. It has
    // to run before the call that asks, and once for each such call.
    const auto select = [](std::vector<host::ObjectId> ids) {
        host::PickByHandle pick;
        for (const host::ObjectId id : ids)
            pick.handles.push_back(id.GetHandle().ToText());
        // With no ids only Enter is queued, so the prompt ends with an empty selection.
        if (!ids.empty())
            host::InputQueue::Get().Push(pick);
        host::InputQueue::Get().Push(host::EnterKey{});
    };
    cKXCAL_ComFunc calc(3);
    select({held, empty});
    EXPECT_TRUE(calc.SetAirflowOfSelection(450));
    EXPECT_EQ(kxcal::PartAttribute(held, L"S100"), L"450");
    EXPECT_EQ(kxcal::PartAttribute(empty, L"S100"), L"") << "an empty value stays empty";
    EXPECT_EQ(kxcal::PartAttribute(left, L"S100"), L"80") << "not selected";

    select({held});
    EXPECT_TRUE(calc.SetCapacityOfSelection(1, 7.1));
    EXPECT_EQ(kxcal::PartAttribute(held, L"SA01"), L"7.1") << "unit kind 1: indoor capacity";
    select({held});
    EXPECT_TRUE(calc.SetCapacityOfSelection(2, 22.4));
    EXPECT_EQ(kxcal::PartAttribute(held, L"SA02"), L"22.4");
    EXPECT_EQ(kxcal::PartAttribute(held, L"SA01"), L"7.1");

    // Nothing selected: false, and nothing changes.
    select({});
    // 999 appears nowhere else in the test, so the two checks below would reveal a write that
    // happened in spite of the false result.
    EXPECT_FALSE(calc.SetAirflowOfSelection(999));
    select({});
    EXPECT_FALSE(calc.SetCapacityOfSelection(1, 999));
    EXPECT_EQ(kxcal::PartAttribute(held, L"S100"), L"450");
    EXPECT_EQ(kxcal::PartAttribute(held, L"SA01"), L"7.1");
}

TEST_F(ResultWritersTest, AFittingsSizeTextComesFromItsRunAndBranch)
{
    // S120 and SSP1 start empty. Unlike the air volume and capacity writers, the size text writer
    // fills an empty SSP1.
    const Attributes pipe{{L"S040", L"SGP"}, {L"S120", L""}, {L"SSP1", L""}};
    struct Case {
        const char* name;
        const wchar_t* fittingName;
        bool branch, parented;
        const wchar_t* expected;
    };
    // The pipe in is 50 wide; for a tee, out is 32 and side 40. With its parent the tee reads
    // 50x40x50: the 50 of in at both ends, 40 in the middle, and the 32 of out nowhere. Without a
    // parent each of the three places reads 50. An elbow has two places, both 50.
    const Case cases[] = {
        {"a tee with its parent", L"RBT-1", true, true, L"50x40x50"},
        {"an elbow with its parent", L"RBL-1", false, true, L"50x50"},
        {"an unparented tee", L"RBT-2", true, false, L"50x50x50"},
        {"an unparented elbow", L"RBL-2", false, false, L"50x50"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one drawing and nothing is erased between them, so each is laid 1000
        // further up, clear of the parts before it.
        y += 1000;
        // A new calculation per case keeps the elements of earlier cases out of this one.
        cKXCAL_ComFunc calc(1);
        const host::ObjectId in =
            Pipe(L"RT-" + std::to_wstring(++m_count), {0, y, 0}, {100, y, 0}, 1, pipe);
        const host::ObjectId fitting =
            Fitting(c.fittingName, {100, y, 0}, c.branch ? 3 : 2, 1, {{L"SSP1", L""}});
        // For a tee this pipe runs straight on and side turns off; for an elbow this pipe itself
        // makes the turn.
        const host::ObjectId out =
            Pipe(L"RT-" + std::to_wstring(++m_count), {100, y, 0},
                 c.branch ? host::Point3d{200, y, 0} : host::Point3d{100, y + 100, 0}, 1, pipe);
        host::ObjectIdList members{in, fitting, out};
        host::ObjectId side;
        if (c.branch) {
            side =
                Pipe(L"RT-" + std::to_wstring(++m_count), {100, y, 0}, {100, y + 100, 0}, 1, pipe);
            members.push_back(side);
        }
        RouteGroup(members);
        ASSERT_TRUE(calc.AddElement(in, {}));
        // A null id registers the fitting without a parent, though out and side still name the
        // fitting as theirs. That is the one difference between the parented and unparented cases.
        ASSERT_TRUE(calc.AddElement(fitting, c.parented ? in : host::ObjectId{}));
        ASSERT_TRUE(calc.AddElement(out, fitting));
        // Widths are set on the registered elements, since the drawn pipes have an empty S120;
        // composing before this would have no sizes to use.
        calc.ElementOf(in)->width = 50;
        calc.ElementOf(out)->width = c.branch ? 32 : 50;
        if (c.branch) {
            ASSERT_TRUE(calc.AddElement(side, fitting));
            calc.ElementOf(side)->width = 40;
        }
        EXPECT_EQ(calc.ComposeFittingSizeText(fitting), c.expected);
        // Takes the element rather than the id and stores the same text that composing returned.
        ASSERT_TRUE(calc.WriteFittingSizeText(*calc.ElementOf(fitting)));
        EXPECT_EQ(kxcal::PartAttribute(fitting, L"SSP1"), c.expected);
    }
}

TEST_F(ResultWritersTest, ARefrigerantPipesSizeJoinsItsTextsAndTheThirdOnlyForThreePipes)
{
    const host::ObjectId pipe = Pipe(L"RT-1", {0, 0, 0}, {100, 0, 0}, 1, {{L"S120", L""}});
    cKXCAL_ComFunc calc(5);
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    // A reference to the registered element, so the changes below act on the calculation's own
    // data.
    CalElement& element = *calc.ElementOf(pipe);
    element.texts[0] = L"9.52";
    element.texts[1] = L"19.05";
    element.texts[2] = L"15.88";
    element.threePipe = 1;
    ASSERT_TRUE(calc.WriteSizeAttribute(element));
    EXPECT_EQ(kxcal::PartAttribute(pipe, L"S120"), L"9.52x19.05x15.88");
    // The third text stays filled while the flag goes to 0, so its absence from the result is due
    // to the flag. The shorter text also replaces the longer one written before.
    element.threePipe = 0;
    ASSERT_TRUE(calc.WriteSizeAttribute(element));
    EXPECT_EQ(kxcal::PartAttribute(pipe, L"S120"), L"9.52x19.05");
    cKXCAL_ComFunc water(1);
    // A copy that still holds its texts but gains a width. With calculation kind 1 the width is
    // written and the texts are ignored. The element was never added to water, so the writer works
    // from what it is handed.
    CalElement sized = element;
    sized.width = 12.5;
    ASSERT_TRUE(water.WriteSizeAttribute(sized));
    EXPECT_EQ(kxcal::PartAttribute(pipe, L"S120"), L"12.5");
}

TEST_F(ResultWritersTest, DuctFittingParametersTakeTheirKeysByPositionAndClass)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId rect = DuctFitting(L"LJD141", {0, 0, 0}, {{0, 0, 0}});
    // The third argument 1 selects the W and H keys even though S016 of this fitting is MARU; the
    // round case below passes 2 and gets the D keys.
    ASSERT_TRUE(calc.WriteDuctFittingParams(rect, 3, 1, {{400, 200}, {300, 200}, {250, 150}}));
    // The first two sizes go to the keys numbered 1 and 2 unchanged. The third, 250 x 150, touches
    // neither W3 nor H3, which keep their 0; W4 and H4 are set instead, to 450 and 200 rather than
    // to the size as given.
    const std::pair<const wchar_t*, const wchar_t*> rectExpected[] = {
        {L"W1", L"400.000000"}, {L"H1", L"200.000000"}, {L"W2", L"300.000000"},
        {L"H2", L"200.000000"}, {L"W4", L"450.000000"}, {L"H4", L"200.000000"},
        {L"W3", L"0"},          {L"H3", L"0"},
    };
    for (const auto& [key, value] : rectExpected) {
        SCOPED_TRACE(host::ToUtf8(key));
        EXPECT_EQ(Parameter(rect, key), value);
    }
    EXPECT_EQ(kxcal::PartAttribute(rect, L"SSP1"), L"") << "a rectangular fitting gets no text";

    const host::ObjectId round = DuctFitting(L"LJD120", {0, 100, 0}, {{0, 100, 0}});
    // Only the first number of each pair shows up. 200 fills both D1 and R2, 150 fills D2, and
    // SSP1 gets the same sizes without decimals.
    ASSERT_TRUE(calc.WriteDuctFittingParams(round, 1, 2, {{200, 0}, {150, 0}}));
    EXPECT_EQ(Parameter(round, L"D1"), L"200.000000");
    EXPECT_EQ(Parameter(round, L"R2"), L"200.000000");
    EXPECT_EQ(Parameter(round, L"D2"), L"150.000000");
    EXPECT_EQ(kxcal::PartAttribute(round, L"SSP1"), L"200x150");
}

TEST_F(ResultWritersTest, AMainPlugInFittingListKeepsItsOtherItemsAndTheMainPlugInReadsTheSizes)
{
    // A rectangular elbow's parameter list as the main plug-in writes it.
    const host::ObjectId elbow =
        Builder().PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}, {0, 0.03, 0}}, 2, {{L"S016", L"KAKU"}});
    // The list mixes an item without a colon, one with nothing after its colon, and keys that are
    // no sizes. Their order counts too, because the whole list is compared afterwards.
    SetRecord(elbow, L"KX_DUCTPARA",
              {L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120", L"複線倍率:", L"W1:400",
               L"H1:300", L"W2:400", L"H2:300", L"R2:300", L"A2:90"});
    cKXCAL_ComFunc calc(3);
    // Only the four W and H values change. R2 keeps 300 here, whereas sizing a round fitting sets
    // it.
    ASSERT_TRUE(calc.WriteDuctFittingParams(elbow, 1, 1, {{500, 250}, {500, 250}}));
    EXPECT_EQ(Record(elbow, L"KX_DUCTPARA"),
              (host::StringList{L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120",
                                L"複線倍率:", L"W1:500.000000", L"H1:250.000000", L"W2:500.000000",
                                L"H2:250.000000", L"R2:300", L"A2:90"}));
    using GetParamFn = int (*)(host::ObjectId, const wchar_t*, std::wstring&) noexcept;
    // The reader is looked up among the modules already loaded, so the main plug-in must be in the
    // process; otherwise get is null and the test ends at the assertion below.
    const auto get = host::FindLoadedExportAs<GetParamFn>(L"Tarvo.arx", "KXAddinGetDuctProgParam");
    ASSERT_NE(get, nullptr);
    std::wstring width;
    // This reader takes the key together with its colon and returns 0 on success, giving the value
    // as the stored text.
    ASSERT_EQ(get(elbow, L"W1:", width), 0);
    EXPECT_EQ(width, L"500.000000");
}

TEST_F(ResultWritersTest, AnEndFittingGetsItsStraightLengthsFromItsTwoSizes)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId big = MadeRoundDuct({0, 0, 0}, {1000, 0, 0}, 300);
    // The two marks lie 200 apart, at the ends of the two ducts it joins.
    const host::ObjectId fitting =
        DuctFitting(L"LJD410", {1000, 0, 0}, {{1000, 0, 0}, {1200, 0, 0}});
    const host::ObjectId small = MadeRoundDuct({1200, 0, 0}, {2000, 0, 0}, 200);
    RouteGroup({big, fitting, small});
    ASSERT_TRUE(calc.AddElement(big, {}));
    // The chain big, fitting, small matters: the fitting takes D1 from its parent and D2 from its
    // child, so both neighbours need to be registered, with widths, before it is sized.
    ASSERT_TRUE(calc.AddElement(fitting, big));
    ASSERT_TRUE(calc.AddElement(small, fitting));
    calc.ElementOf(big)->width = 300;
    calc.ElementOf(small)->width = 200;
    ASSERT_TRUE(calc.SizeDuctFitting(*calc.ElementOf(fitting)));
    EXPECT_EQ(Parameter(fitting, L"D1"), L"300.000000");
    EXPECT_EQ(Parameter(fitting, L"D2"), L"200.000000");
    EXPECT_EQ(Parameter(fitting, L"l1"), L"95.000000") << "the larger size is at most 300";
    EXPECT_EQ(Parameter(fitting, L"L2"), L"235.000000") << "(300 - 200) × 1.4 + 95";
    // The four values in the order D1, D2, l1, L2, without the decimals that the parameters have.
    EXPECT_EQ(kxcal::PartAttribute(fitting, L"SSP1"), L"300x200x95x235");
    EXPECT_FALSE(calc.SizeDuctFitting(*calc.ElementOf(big))) << "no fitting";
}

}  // namespace
