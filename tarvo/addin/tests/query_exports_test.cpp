// The add-in interface's queries as an add-in sees them: results, outputs written only on
// success, and the annotation parameters of the drawing scale.
#include "tarvo/addin/addin_interface.h"
#include "tarvo/app/tests/scale_drawing_fixture.h"
#include "tarvo/common/annotation_settings.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include <functional>

namespace tarvo::testing {
namespace {

// Checks the query exports' return codes together with what they do to the caller's outputs. A
// case loads settings text, writes records to the frame through Record or to a block reference
// through PlacePart, then calls exports that read them back. Most outputs are prefilled with
// "untouched", so a write on a failing call shows. The first test runs a table of cases, each in a
// new drawing with reset annotation settings; the others cover a drawing without a frame and the
// text heights chosen by scale.
class QueryExportsTest : public ScaleDrawingTest {
public:
    // A reference to a block of its own carrying the KX_LINK and KX_ATTR records given.
    host::ObjectId PlacePart(const wchar_t* blockName, const host::StringList& link,
                             const host::StringList& attributes)
    {
        host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
        host::ObjectId block;
        {
            // The block table's write access ends with these braces, before model space is opened
            // to take the reference.
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(blockName));
        }
        host::ObjectId id;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
        }
        // An empty list writes no record at all, which is how a case gets a part without KX_LINK.
        // The checks here are EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        if (!link.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, link),
                      hostutil::XDataWrite::Written);
        if (!attributes.empty())
            EXPECT_EQ(ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &attributes, false),
                      0);
        return id;
    }
    void Record(const wchar_t* app, const host::StringList& texts)
    {
        // A failed ASSERT returns from this helper only; the calling case goes on.
        ASSERT_EQ(hostutil::WriteXDataStrings(Frame(), app, texts), hostutil::XDataWrite::Written);
    }
};

TEST_F(QueryExportsTest, AnswerAsTheInterfaceSaysAndLeaveOutputsAloneOnFailure)
{
    // Each check gets the fixture as a parameter, since its lambda captures nothing. The helpers
    // it calls must be public: access through a QueryExportsTest& from the generated test class
    // does not reach protected members.
    struct Case {
        const char* what;
        std::function<void(QueryExportsTest&)> check;
    };
    const Case cases[] = {
        {"an unknown annotation state code reads -1 and stores nothing",
         [](QueryExportsTest&) {
             EXPECT_EQ(KXAddinAnnoState(5), -1);
             // This has to be a copy. The settings are one live object, so a reference would be
             // compared with itself below.
             const AutoAnnoSettings before = AutoAnno_Settings();
             KXAddinSetAnnoState(5, 0);
             KXAddinSetAnnoState(5, 1);
             const AutoAnnoSettings& after = AutoAnno_Settings();
             EXPECT_EQ(after.pipe.sizeEntry, before.pipe.sizeEntry);
             EXPECT_EQ(after.pipe.heightEntry, before.pipe.heightEntry);
             EXPECT_EQ(after.duct.SizeNoteOn, before.duct.SizeNoteOn);
             EXPECT_EQ(after.duct.HeightNoteOn, before.duct.HeightNoteOn);
             EXPECT_EQ(after.duct.UseNoteOn, before.duct.UseNoteOn);
         }},
        {"each annotation state code is its own switch of the settings",
         [](QueryExportsTest&) {
             // Codes 10 and 11 are the duct size and height switches, 0 and 1 the pipe ones.
             // Turning off one of a pair must leave its neighbour reading 1, which relies on the
             // reset before each case having them on.
             KXAddinSetAnnoState(11, 0);
             EXPECT_FALSE(AutoAnno_Settings().duct.HeightNoteOn);
             EXPECT_EQ(KXAddinAnnoState(11), 0);
             EXPECT_EQ(KXAddinAnnoState(10), 1) << "the duct size switch is untouched";
             KXAddinSetAnnoState(1, 0);
             EXPECT_FALSE(AutoAnno_Settings().pipe.heightEntry);
             EXPECT_EQ(KXAddinAnnoState(0), 1);
         }},
        {"a configuration value \"ERROR\" reads as missing",
         [](QueryExportsTest& t) {
             // The first key holds the text ERROR, and the second one asked for is not in the
             // settings at all. Both give -1, and the same variable passes through both calls to
             // show that neither wrote to it.
             t.UseSettingsText("鍵=ERROR\n有=値\n");
             std::wstring value = L"untouched";
             EXPECT_EQ(KXAddinGetConfigData(L"環境設定", L"鍵", value), -1);
             EXPECT_EQ(KXAddinGetConfigData(L"環境設定", L"無", value), -1);
             EXPECT_EQ(value, L"untouched");
             EXPECT_EQ(KXAddinGetConfigData(L"環境設定", L"有", value), 0);
             EXPECT_EQ(value, L"値");
         }},
        {"the floor with a null name fills only the level",
         [](QueryExportsTest& t) {
             // The floor record holds the name first and the level second.
             t.Record(L"KX_FLOOR", {L"2F", L"4200"});
             std::wstring level = L"untouched";
             EXPECT_EQ(KXAddinGetFloor(nullptr, &level), 0);
             EXPECT_EQ(level, L"4200");
         }},
        {"a floor record short of the level counts as none",
         [](QueryExportsTest& t) {
             // With one text the name could be filled, but the query fails as a whole and neither
             // output changes.
             t.Record(L"KX_FLOOR", {L"2F"});
             std::wstring name = L"untouched", level = L"untouched";
             EXPECT_EQ(KXAddinGetFloor(&name, &level), -1);
             EXPECT_EQ(name, L"untouched");
             EXPECT_EQ(level, L"untouched");
         }},
        {"the benchmark level is the level record's second text",
         [](QueryExportsTest& t) {
             std::wstring level = L"untouched";
             EXPECT_EQ(KXAddinGetBmlevel(level), -1) << "no record yet";
             EXPECT_EQ(level, L"untouched");
             // Three different texts, so a read of the wrong position would show.
             t.Record(L"KX_LEVEL", {L"100", L"GL+50", L"3"});
             EXPECT_EQ(KXAddinGetBmlevel(level), 0);
             EXPECT_EQ(level, L"GL+50");
         }},
        {"a part file of a kind-0 part with an empty attribute is -2, even with its folder",
         [](QueryExportsTest& t) {
             t.UseSettingsText("標準部品=C:\\kx\\Parts\n経路部品索引=C:\\kx\\Index\n");
             // The link text splits at "|" into kind 0 and, as its fifth field, the folder. The
             // S999 entry has an empty file name, so the answer is -2 and not a path that ends at
             // the folder.
             const host::ObjectId part =
                 t.PlacePart(L"KK-PUMP", {L"0|PUMP|x|y|機器\\"}, {L"2|KK-PUMP|1|", L"S999||1|0|99|1|"});
             std::wstring path = L"untouched";
             EXPECT_EQ(KXAddinGetPartsFile(part, L"S999", path), -2);
             EXPECT_EQ(path, L"untouched");
         }},
        {"a part file of a kind-0 part lies in its folder below the standard parts",
         [](QueryExportsTest& t) {
             t.UseSettingsText("標準部品=C:\\kx\\Parts\n経路部品索引=C:\\kx\\Index\n");
             // Kind 0 joins three pieces: the standard parts folder, "/" with the fifth link
             // field, and the S999 value fan.dxf.
             const host::ObjectId part = t.PlacePart(L"KK-FAN", {L"0|FAN|x|y|機器\\"},
                                                     {L"2|KK-FAN|1|", L"S999|fan.dxf|1|0|99|1|"});
             std::wstring path;
             EXPECT_EQ(KXAddinGetPartsFile(part, L"S999", path), 0);
             EXPECT_EQ(path, L"C:\\kx\\Parts/機器\\fan.dxf");
         }},
        {"a part file of a duct part ignores the fifth link field",
         [](QueryExportsTest& t) {
             t.UseSettingsText("標準部品=C:\\kx\\Parts\n経路部品索引=C:\\kx\\Index\n");
             // The fifth field is filled here too, but kind 2 takes the index folder and appends
             // the S999 value directly, so the folder name must not appear in the path.
             const host::ObjectId part = t.PlacePart(L"RB-001", {L"2|給気|x|y|機器\\"},
                                                     {L"2|RB-001|1|", L"S999|elbow.dxf|1|0|99|1|"});
             std::wstring path;
             EXPECT_EQ(KXAddinGetPartsFile(part, L"S999", path), 0);
             EXPECT_EQ(path, L"C:\\kx\\Index/elbow.dxf");
         }},
        {"a part without a link record has no part file, root kind or link fields",
         [](QueryExportsTest& t) {
             const host::ObjectId part = t.PlacePart(L"PLAIN", {}, {});
             std::wstring path = L"untouched";
             host::StringList fields{L"untouched"};
             EXPECT_EQ(KXAddinGetPartsFile(part, L"S999", path), -1);
             EXPECT_EQ(KXAddinGetRootKind(part), -1);
             EXPECT_EQ(KXAddinGetAttLinkData(part, fields), -1);
             EXPECT_EQ(path, L"untouched");
             EXPECT_EQ(fields, host::StringList{L"untouched"});
         }},
        {"the link fields are split at \"|\" with trailing blanks trimmed",
         [](QueryExportsTest& t) {
             // The closing "|" yields a fourth, empty field, and the two blanks after the second
             // field are dropped. The name RT-001 is not in the link text and no attributes are
             // given, so it can only come from the block.
             const host::ObjectId part = t.PlacePart(L"RT-001", {L"1|冷媒・ドレン  |冷媒管|"}, {});
             host::StringList fields;
             EXPECT_EQ(KXAddinGetAttLinkData(part, fields), 0);
             EXPECT_EQ(fields, (host::StringList{L"1", L"冷媒・ドレン", L"冷媒管", L""}));
             EXPECT_EQ(KXAddinGetRootKind(part), 1);
             std::wstring name;
             KXAddinGetRtKind(part, name);
             EXPECT_EQ(name, L"RT-001");
         }},
        {"a height without project data comes back exactly",
         [](QueryExportsTest& t) {
             // The floor level 4200 is recorded, yet without project data it is not applied:
             // 3456.25 goes in and comes out.
             t.Record(L"KX_FLOOR", {L"2F", L"4200"});
             EXPECT_EQ(KXAddinGetFLHeightFromELHeight(3456.25), 3456.25);
         }},
        {"a handle text stays valid until the next handle query",
         [](QueryExportsTest& t) {
             const std::wstring frameHandle = t.Frame().GetHandle().ToText();
             // The raw pointer is kept across a different query on purpose. The null id query at
             // the end is itself a handle query, so text must not be read after it.
             const wchar_t* text = KXAddinGetOHandleName(t.Frame());
             std::wstring unused;
             (void)KXAddinGetFloor(&unused, &unused);
             EXPECT_EQ(std::wstring(text), frameHandle);
             EXPECT_STREQ(KXAddinGetOHandleName(host::ObjectId{}), L"");
         }},
    };
    // The annotation settings outlive a drawing, so they are reset for each case; otherwise a
    // switch turned off in one case would still be off in the next. Closing the drawing likewise
    // drops its frame and records.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAutoAnnoSettings();
        NewDrawing(L"100");
        c.check(*this);
        host::DocumentManager::Get().CloseAll();
    }
}

TEST_F(QueryExportsTest, WithoutAFrameTheFrameQueriesFailAndLeaveTheirOutputs)
{
    // Null in place of a scale text gives a drawing without a frame.
    NewDrawing(nullptr);
    std::wstring name = L"untouched", level = L"untouched", project = L"untouched";
    EXPECT_EQ(KXAddinGetFloor(&name, &level), -1);
    EXPECT_EQ(KXAddinGetProject(&project), -1);
    EXPECT_EQ(KXAddinGetBmlevel(level), -1);
    EXPECT_EQ(name, L"untouched");
    EXPECT_EQ(level, L"untouched");
    EXPECT_EQ(project, L"untouched");
    // The height query has no failure code; it hands its argument back unchanged.
    EXPECT_EQ(KXAddinGetFLHeightFromELHeight(-12.5), -12.5);
}

TEST_F(QueryExportsTest, AnnotationTextHeightsFollowTheDrawingScaleBands)
{
    // A reference to the live settings, so the heights assigned here are the ones the query reads.
    AutoAnnoSettings& settings = AutoAnno_Settings();
    // All twelve heights differ, so a result tells both which band was picked and whether it came
    // from the pipe or the duct list.
    settings.pipe.textHeights = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    settings.duct.NoteTextHeight = {11.0, 12.0, 13.0, 14.0, 15.0, 16.0};
    struct Case {
        double scale;
        double pipeHeight;
        double ductHeight;
    };
    // The scales sit on both sides of the band edges. 19.9 still takes the first height and 20 the
    // second, 49 the third and 50 the fourth, 199 the fifth and 200 the sixth: an edge belongs to
    // the band above it.
    const Case cases[] = {
        {1, 1.0, 11.0},    {19.9, 1.0, 11.0},  {20, 2.0, 12.0},   {30, 3.0, 13.0},
        {49, 3.0, 13.0},   {50, 4.0, 14.0},    {100, 5.0, 15.0},  {199, 5.0, 15.0},
        {200, 6.0, 16.0},  {1000, 6.0, 16.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        KxComn_SetScale(c.scale);
        KXAnnoParam parameters;
        KXAddinGetAnnoParam(parameters);
        EXPECT_EQ(parameters.pipeTextHeight, c.pipeHeight);
        EXPECT_EQ(parameters.ductTextHeight, c.ductHeight);
    }
    KXAnnoParam parameters;
    // Only the pipe size text is set, under code 0; the duct height text must still read FL.
    KXAddinSetAnnoText(0, L"SU");
    KXAddinGetAnnoParam(parameters);
    EXPECT_EQ(parameters.pipeSizeSuffix, L"SU");
    EXPECT_EQ(parameters.ductHeightSuffix, L"FL");
    EXPECT_EQ(parameters.pipeWidthFactor, 0.8);
    EXPECT_EQ(parameters.ductRouteDistance, 0.5);
    std::wstring suffix;
    // Code 7 reads back the text that was set under code 0.
    KXAddinAnnoText(7, suffix);
    EXPECT_EQ(suffix, L"SU");
}

}  // namespace
}  // namespace tarvo::testing
