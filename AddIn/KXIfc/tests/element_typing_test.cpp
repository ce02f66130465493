// Element typing by Property.csv: the row a part takes (kind codes, conditions), the sets it
// writes, the record it turns the proxy into, and the parts it leaves alone.
#include "value_fixture.h"

#include "AddIn/KXIfc/export/element_typing.h"
#include "AddIn/KXIfc/export/property_sets.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/routines/entity_records.h"

#include "host/base/encoding.h"
#include "host/db/entities/line.h"

#include <regex>

namespace kxifc_test {
namespace {

// A row's first letter is matched with the part: K and M are ducts whose S016 is KAKU or MARU, P
// is a pipe, S is equipment. Order matters, since the first row whose conditions hold wins. COPPER
// passes over the short row, fails "*A&B" and then meets "!STEEL"; STEEL meets none of them. Empty
// sources and expected values, as in the duct rows, mean no condition at all. The last column
// names the attribute that gives the element's name.
constexpr wchar_t kPropertyTable[] =
    L"# kind|note|entity|type|predefined|own set|x1|x2|x3|sources|expected|name\n"
    L"K|rect|FLOWSEGMENT|DUCTSEGMENTTYPE|RIGIDSEGMENT|RectDuct|rd|1|2||\n"
    L"M|round|FLOWFITTING|DUCTFITTINGTYPE|BEND|RoundDuct|cd|1|2||\n"
    L"P|short\n"
    L"P|alternatives|PIPEFITTING|PIPEFITTINGTYPE|BEND|PipeBend|p|1|2|KX_ATTR:MAT|*A&B\n"
    L"P|not steel|PIPESEGMENT|PIPESEGMENTTYPE|RIGIDSEGMENT|PipeCommon|p|1|2|KX_ATTR:MAT|!STEEL\n"
    L"S|pump|FLOWMOVINGDEVICE|PUMPTYPE|CIRCULATOR|EquipmentData|e|1|2|KX_ELEMENT|0&9|TAG\n";

class ElementTypingTest : public ValueFixture {
protected:
    // The base goes first because the tables are written below its root. Each set's file bears the
    // set's name, so the own set RectDuct in the property table leads to RectDuct.csv. The rows
    // occur with and without a third field.
    void SetUp() override
    {
        ValueFixture::SetUp();
        const auto ifc = root / "System" / "IFC";
        WriteFile(ifc / "Property.csv", kPropertyTable);
        WriteFile(ifc / "Common.csv", L"Kind|[4]|0\nExtra|[1]|0\n");
        WriteFile(ifc / "DuctCommon.csv", L"Width|KX_ATTR:W\n");
        WriteFile(ifc / "PipeCommon.csv", L"Material|KX_ATTR:MAT|0\n");
        WriteFile(ifc / "PipePart.csv", L"PartSize|KX_ATTR:SSP1|0\n");
        WriteFile(ifc / "RectDuct.csv", L"Code|KX_ATTR:SNAM|0\n");
        WriteFile(ifc / "RoundDuct.csv", L"Code|KX_ATTR:SNAM|0\n");
        WriteFile(ifc / "PipeBend.csv", L"Code|KX_ATTR:SNAM|0\n");
        WriteFile(ifc / "EquipmentData.csv", L"Maker|A:MAKER\n");
    }

    // A part with its one 3D reference (or two), and the proxy record the host wrote for it.
    host::ObjectId Part(const std::wstring& name, std::optional<int> kind, Attributes attributes,
                        int references = 1)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.linkKind = kind;
        spec.attributes = std::move(attributes);
        const host::ObjectId part = b.Place(spec);
        std::vector<std::unique_ptr<host::Entity>> body;
        body.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        const host::ObjectId first = Model(part, std::move(body));
        // Counting starts at 1 because Model has already placed the first reference; with
        // references at 2 the loop runs once and puts a second reference to the same block into
        // model space.
        for (int i = 1; i < references; ++i) {
            // The reference opened for reading is a temporary that is gone at the end of this
            // statement, before model space is opened for writing.
            auto block = host::OpenForRead<host::BlockReference>(first)->BlockRecordId();
            auto space = host::OpenForWrite<host::BlockRecord>(b.Db().ModelSpaceId());
            (void)space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block));
        }
        return part;
    }

    // The model of a host file with one proxy, and that proxy's element description.
    void LoadProxy(kxifc::CIfcText& model, host::StringList& element, host::ObjectId part)
    {
        const auto file = root / "host.ifc";
        // #90 is the highest id in the file, so the first record added to the model becomes #91.
        // The proxy is the only record of its type, which lets its line be found by the type name.
        WriteFile(file, L"ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n"
                        L"#40= IFCBUILDINGELEMENTPROXY('0123456789abcdefghijkl',#5,'x',$,$,#20,#30,$,$);\n"
                        L"#90= IFCCARTESIANPOINT((0.,0.,0.));\nENDSEC;\nEND-ISO-10303-21;\n");
        ASSERT_GT(model.LoadIfcText(host::PathToText(file)), 0u);
        std::vector<std::size_t> lines;
        model.CollectLines(L"IFCBUILDINGELEMENTPROXY(", lines);
        ASSERT_EQ(lines.size(), 1u);
        // The order of the entries is fixed: the layer record whose name carries the part's
        // handle, then the proxy's owner history, placement, shape, own id and GUID, and last the
        // index of its line in the model as text. The tests read that index back from element[6].
        element = {L"#60= IFCPRESENTATIONLAYERWITHSTYLE('_KX_3D" + part.GetHandle().ToText() +
                       L"','',(#33),$,.T.,.F.,.F.,(#61));",
                   L"#5", L"#20", L"#30", L"#40", L"0123456789abcdefghijkl",
                   std::to_wstring(lines.front())};
    }

    // Names come back in the order the sets were written, and a set written twice appears twice,
    // so comparing with a list checks order and duplicates together.
    static std::vector<std::wstring> SetNames(const kxifc::CIfcText& model)
    {
        std::vector<std::wstring> names;
        // The set must name #5, the proxy's owner history, and the group keeps what follows the
        // common prefix: Pset_BE-Bridge_DuctCommon gives DuctCommon.
        const std::wregex set(LR"(IFCPROPERTYSET\('[^']*',#5,'Pset_BE-Bridge_([^']*)')");
        for (const auto& line : model.NewLines()) {
            std::wsmatch m;
            if (std::regex_search(line, m, set))
                names.push_back(m[1].str());
        }
        return names;
    }
};

TEST_F(ElementTypingTest, EachPartTakesTheFirstRowOfItsKindWhoseConditionsHold)
{
    struct Case {
        const char* what;
        std::optional<int> kind;
        Attributes attributes;
        // On success this is the part's link kind, so 0 is a good result for equipment; -1 means
        // the proxy was left alone.
        int result;
        std::wstring entity;  // the proxy's new entity; empty: left as it was
        std::vector<std::wstring> sets;
        // Two words parted by one blank, split again below. A predefined type from the table is
        // written just as the table has it, here without dots, while typing by kind gives
        // .NOTDEFINED. with them.
        std::wstring typeRecord;  // type entity and predefined type
        std::wstring name;        // the element's name
    };
    // The sets build up in a fixed order: Common, then the duct, pipe or equipment set, then the
    // row's own set. In the row for pipes that are not steel the own set is PipeCommon itself,
    // which must not be written a second time. A pipe that no row fits gets PipePart instead.
    // Without an SNAM the element is called Fitting here.
    const std::vector<Case> cases = {
        {"rectangular duct", 2, {{L"S016", L"KAKU"}, {L"SNAM", L"RD1"}, {L"W", L"300"}}, 2,
         L"FLOWSEGMENT", {L"Common", L"DuctCommon", L"RectDuct"}, L"DUCTSEGMENTTYPE RIGIDSEGMENT",
         L"RD1"},
        {"round duct: kind M", 2, {{L"S016", L"MARU"}, {L"SNAM", L"CD1"}}, 2, L"FLOWFITTING",
         {L"Common", L"DuctCommon", L"RoundDuct"}, L"DUCTFITTINGTYPE BEND", L"CD1"},
        {"duct of another shape: no row, typed by its kind", 2, {{L"S016", L"OVAL"}}, 2,
         L"FLOWFITTING", {L"Common", L"DuctCommon"}, L"DUCTFITTINGTYPE .NOTDEFINED.", L"Fitting"},
        {"pipe not steel: PipeCommon once", 1, {{L"MAT", L"COPPER"}, {L"SNAM", L"P1"}}, 1,
         L"PIPESEGMENT", {L"Common", L"PipeCommon"}, L"PIPESEGMENTTYPE RIGIDSEGMENT", L"P1"},
        {"steel pipe, literal alternative", 1, {{L"MAT", L"*A"}}, 1, L"PIPEFITTING",
         {L"Common", L"PipeCommon", L"PipeBend"}, L"PIPEFITTINGTYPE BEND", L"Fitting"},
        {"steel pipe, second alternative", 1, {{L"MAT", L"B"}}, 1, L"PIPEFITTING",
         {L"Common", L"PipeCommon", L"PipeBend"}, L"PIPEFITTINGTYPE BEND", L"Fitting"},
        {"whole '!' text holds", 1, {{L"MAT", L"!STEEL"}}, 1, L"PIPESEGMENT",
         {L"Common", L"PipeCommon"}, L"PIPESEGMENTTYPE RIGIDSEGMENT", L"Fitting"},
        {"steel pipe, no alternative: typed by its kind", 1, {{L"MAT", L"STEEL"}}, 1,
         L"FLOWFITTING", {L"Common", L"PipeCommon", L"PipePart"}, L"PIPEFITTINGTYPE .NOTDEFINED.", L"Fitting"},
        {"equipment by part type", 0, {{L"TAG", L"PUMP-1"}, {L"MAKER", L"Ebara"}}, 0,
         L"FLOWMOVINGDEVICE", {L"Common", L"EquipmentData"}, L"PUMPTYPE CIRCULATOR", L"PUMP-1"},
        {"no link record", std::nullopt, {{L"S016", L"KAKU"}}, -1, L"", {}, L"", L""},
        {"link kind 4", 4, {}, -1, L"", {}, L"", L""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter keeps the part names apart. A KK name says nothing about the shape of a duct
        // or pipe, so those that no row fits end as a fitting with type .NOTDEFINED.
        const host::ObjectId part = Part(L"KK-" + std::to_wstring(++n), c.kind, c.attributes);
        // A fresh model for each case, so that the added lines and their ids belong to this part
        // alone.
        kxifc::CIfcText model;
        host::StringList element;
        LoadProxy(model, element, part);
        // Kept as a copy, because TypeElement rewrites this very line in the model.
        const std::wstring before = model.LineAt(std::stoul(element[6]));
        host::ObjectId reference;
        EXPECT_EQ(kxifc::TypeElement(model, element, reference), c.result) << c.what;
        EXPECT_EQ(SetNames(model), c.sets) << c.what;
        const std::wstring after = model.LineAt(std::stoul(element[6]));
        // For a part left alone, an unchanged proxy is not enough: no set or type record may have
        // been added either. The checks below need a type record, so the case ends here.
        if (c.entity.empty()) {
            EXPECT_EQ(after, before) << c.what;
            EXPECT_TRUE(model.NewLines().empty()) << c.what;
            continue;
        }
        // The reference handed back must be the one a separate search from the part finds.
        host::ObjectId expectedReference;
        ASSERT_EQ(kxifc::FindModelReference(part, expectedReference), 0);
        EXPECT_EQ(reference, expectedReference) << c.what;
        // The record is rewritten in its place: id #40, GUID, owner history, placement and shape
        // stay, so records that point to #40 still hold. The proxy's nine arguments become eight,
        // and its name 'x' gives way to the part's.
        EXPECT_EQ(after, L"#40= IFC" + c.entity + L"('0123456789abcdefghijkl', #5, '" + c.name +
                             L"', '', $, #20, #30, $);")
            << c.what;
        const auto& added = model.NewLines();
        // Guards the index below, since size() - 2 would wrap round with fewer than two lines.
        ASSERT_GE(added.size(), 2u);
        // The type record and its relation are the last two lines added, after all the property
        // sets.
        const std::wstring type = added[added.size() - 2];
        const std::wstring relation = added.back();
        const auto words = host::Split(c.typeRecord, L" ");
        // The id is taken from the type record itself and looked for again in the relation, which
        // proves that the relation joins this type to the proxy #40.
        const std::wstring typeId = kxifc::EntityIdOf(type);
        EXPECT_TRUE(std::regex_match(type, std::wregex(typeId + L"= IFC" + words[0] +
                                                       LR"(\('.{22}', #5, '', '', \$, \$, \$, \$, \$, )" +
                                                       words[1] + L"\\);")))
            << host::ToUtf8(type);
        EXPECT_TRUE(std::regex_match(relation, std::wregex(LR"(#\d+= IFCRELDEFINESBYTYPE\('.{22}', #5, \$, \$, \(#40\), )" +
                                                           typeId + L"\\);")))
            << host::ToUtf8(relation);
    }
}

TEST_F(ElementTypingTest, CommonSetsTakeTheRowsExtraValuesAndTheSetLetter)
{
    const host::ObjectId part = Part(L"RT-1", 2, {{L"S016", L"KAKU"}, {L"W", L"300"}});
    kxifc::CIfcText model;
    host::StringList element;
    LoadProxy(model, element, part);
    host::ObjectId reference;
    ASSERT_EQ(kxifc::TypeElement(model, element, reference), 2);
    const auto& added = model.NewLines();
    // In Common.csv, [4] stands for the set letter, D for a duct, and [1] for the row's x1 column,
    // here rd. Ids run on from the file's #90, so Common's two values are #91 and #92, and the
    // first value of DuctCommon is #95.
    EXPECT_NE(std::find(added.begin(), added.end(), L"#91= IFCPROPERTYSINGLEVALUE('Kind',$,IFCTEXT('D'),$);"), added.end());
    EXPECT_NE(std::find(added.begin(), added.end(), L"#92= IFCPROPERTYSINGLEVALUE('Extra',$,IFCTEXT('rd'),$);"), added.end());
    EXPECT_NE(std::find(added.begin(), added.end(), L"#95= IFCPROPERTYSINGLEVALUE('Width',$,IFCTEXT('300'),$);"), added.end());
}

TEST_F(ElementTypingTest, APartWhoseModelHasTwoReferencesIsNotTyped)
{
    // Apart from the second reference this is a rectangular duct that the K row would type, so the
    // count of references alone causes the refusal.
    const host::ObjectId part = Part(L"RT-1", 2, {{L"S016", L"KAKU"}}, 2);
    kxifc::CIfcText model;
    host::StringList element;
    LoadProxy(model, element, part);
    host::ObjectId reference;
    EXPECT_EQ(kxifc::TypeElement(model, element, reference), -1);
    EXPECT_TRUE(model.NewLines().empty());
}

TEST_F(ElementTypingTest, ALayerThatIsNoPartLayerTypesNothing)
{
    // The part and the rest of its description are good; only the layer's name is changed below,
    // after LoadProxy has filled it in.
    const host::ObjectId part = Part(L"RT-1", 2, {{L"S016", L"KAKU"}});
    kxifc::CIfcText model;
    host::StringList element;
    LoadProxy(model, element, part);
    // The layer's name is the part's handle itself, without the part-layer prefix.
    element[0] = L"#60= IFCPRESENTATIONLAYERWITHSTYLE('" + part.GetHandle().ToText() +
                 L"','',(#33),$,.T.,.F.,.F.,(#61));";
    host::ObjectId reference;
    EXPECT_EQ(kxifc::TypeElement(model, element, reference), -1);
    EXPECT_TRUE(model.NewLines().empty());
}

TEST_F(ElementTypingTest, AShortRowIsSkippedWithOneMessage)
{
    // The short row is the third when the heading line that starts with # is not counted. The line
    // break is part of the stored message.
    const std::wstring message = L"Property.csv:row 3 has too few fields\n";
    kxifc::CIfcText model;
    // Both materials meet "!STEEL" further down, so each part has to get past the short row and is
    // still typed as a pipe. They share one model, whose messages are then searched for exactly
    // one copy.
    for (const wchar_t* material : {L"COPPER", L"PVC"}) {
        const host::ObjectId part = Part(std::wstring(L"P-") + material, 1, {{L"MAT", material}});
        host::StringList element;
        LoadProxy(model, element, part);
        host::ObjectId reference;
        EXPECT_EQ(kxifc::TypeElement(model, element, reference), 1);
    }
    EXPECT_EQ(std::count(model.Messages().begin(), model.Messages().end(), message), 1);
}

TEST_F(ElementTypingTest, EveryPartKindTakesItsClassTypeNameAndSets)
{
    // A table with rows for two kinds only: the rows win, every other part is typed by its kind.
    const auto ifc = root / "System" / "IFC";
    // Replaces the table from SetUp. Sources and expected values are lists parted by commas and
    // matched by position: the second row wants KX_PART to be Straight and MAT to be SGP. RBL-2
    // takes the first row and RT-5 the second; the pipe elbow RBL9-6 has the right material but is
    // no straight part, so it is typed by its kind.
    WriteFile(ifc / "Property.csv",
              L"K|elbow|FLOWFITTING|DUCTFITTINGTYPE|.BEND.|RectDuct|Duct|Elbow|SA|KX_PART|Elbow\n"
              L"P|steel|FLOWSEGMENT|PIPESEGMENTTYPE|.RIGIDSEGMENT.|PipeCommon|Pipe|Straight|SGP|"
              L"KX_PART,KX_ATTR:MAT|Straight,SGP\n");
    // [2] stands for x2 when a row was taken, and for the part word found from the kind otherwise,
    // so the one property Part shows the outcome of both ways.
    WriteFile(ifc / "Common.csv", L"Category|[1]|0\nPart|[2]|0\nSystemCode|[3]|0\n");
    struct Case {
        const wchar_t* name;
        int routeKind;
        Attributes attributes;
        std::wstring entity;
        std::wstring type;  // type entity and predefined type
        std::vector<std::wstring> sets;
        std::wstring part;  // the Common set's Part
        std::wstring elementName;
    };
    const Attributes duct = {{L"S016", L"KAKU"}, {L"S303", L"SA"}};
    // Both lists come in by value, so the shared duct attributes stay as they are for the next
    // case.
    const auto with = [](Attributes a, Attributes more) {
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    // A part without SNAM takes its part word as the element's name, as the tees and reducers
    // show. Only the duct elbow gets RectDuct, since an own set comes from a table row; pipe parts
    // other than the straight one get PipePart.
    const std::vector<Case> cases = {
        {L"RTM-1", 2, with(duct, {{L"SNAM", L"DUCT"}}), L"FLOWSEGMENT",
         L"DUCTSEGMENTTYPE .RIGIDSEGMENT.", {L"Common", L"DuctCommon"}, L"Straight", L"DUCT"},
        {L"RBL-2", 2, with(duct, {{L"SNAM", L"ELBOW"}}), L"FLOWFITTING", L"DUCTFITTINGTYPE .BEND.",
         {L"Common", L"DuctCommon", L"RectDuct"}, L"Elbow", L"ELBOW"},
        {L"RBT-3", 2, duct, L"FLOWFITTING", L"DUCTFITTINGTYPE .JUNCTION.",
         {L"Common", L"DuctCommon"}, L"Tee", L"Tee"},
        {L"RBHP-4", 2, duct, L"FLOWFITTING", L"DUCTFITTINGTYPE .TRANSITION.",
         {L"Common", L"DuctCommon"}, L"Reducer", L"Reducer"},
        {L"RT-5", 1, {{L"MAT", L"SGP"}, {L"SNAM", L"PIPE"}}, L"FLOWSEGMENT",
         L"PIPESEGMENTTYPE .RIGIDSEGMENT.", {L"Common", L"PipeCommon"}, L"Straight", L"PIPE"},
        {L"RBL9-6", 1, {{L"MAT", L"SGP"}, {L"SBNM", L"ELL"}}, L"FLOWFITTING",
         L"PIPEFITTINGTYPE .BEND.", {L"Common", L"PipeCommon", L"PipePart"}, L"Elbow", L"Elbow"},
        {L"RBT9-7", 1, {{L"SBNM", L"TEE"}}, L"FLOWFITTING", L"PIPEFITTINGTYPE .JUNCTION.",
         {L"Common", L"PipeCommon", L"PipePart"}, L"Tee", L"Tee"},
        {L"RBRD-8", 1, {{L"SBNM", L"RD"}}, L"FLOWFITTING", L"PIPEFITTINGTYPE .TRANSITION.",
         {L"Common", L"PipeCommon", L"PipePart"}, L"Reducer", L"Reducer"},
        {L"RB-9", 1, {{L"SBNM", L"V"}, {L"SNAM", L"GV"}}, L"FLOWCONTROLLER",
         L"VALVETYPE .NOTDEFINED.", {L"Common", L"PipeCommon", L"PipePart"}, L"Valve", L"GV"},
        {L"KK-10", 0, {{L"SNAM", L"AHU"}}, L"ENERGYCONVERSIONDEVICE",
         L"UNITARYEQUIPMENTTYPE .NOTDEFINED.", {L"Common", L"EquipmentData"}, L"Equipment",
         L"AHU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = Part(c.name, c.routeKind, c.attributes);
        kxifc::CIfcText model;
        host::StringList element;
        LoadProxy(model, element, part);
        host::ObjectId reference;
        ASSERT_EQ(kxifc::TypeElement(model, element, reference), c.routeKind);
        EXPECT_EQ(model.LineAt(std::stoul(element[6])),
                  L"#40= IFC" + c.entity + L"('0123456789abcdefghijkl', #5, '" + c.elementName +
                      L"', '', $, #20, #30, $);");
        EXPECT_EQ(SetNames(model), c.sets);
        const auto& added = model.NewLines();
        ASSERT_GE(added.size(), 2u);
        const auto words = host::Split(c.type, L" ");
        // The predefined type's own dots would match any character in a pattern. They are cut off
        // and put back escaped: .BEND. becomes BEND and then \.BEND\.
        EXPECT_TRUE(std::regex_match(added[added.size() - 2],
                                     std::wregex(LR"(#\d+= IFC)" + words[0] + LR"(\('.{22}', #5, '', '', \$, \$, \$, \$, \$, \.)" +
                                                 words[1].substr(1, words[1].size() - 2) + LR"(\.\);)")))
            << host::ToUtf8(added[added.size() - 2]);
        const std::wstring partValue =
            L"IFCPROPERTYSINGLEVALUE('Part',$,IFCTEXT('" + c.part + L"'),$);";
        // Only the end of the line is compared, because the record's id in front depends on how
        // many values came before it. A count of 1 also rules out a second Part.
        EXPECT_EQ(std::count_if(added.begin(), added.end(),
                                [&](const std::wstring& line) { return line.ends_with(partValue); }),
                  1);
    }
}

// No fixture is needed, as ConditionHolds works on two texts alone.
TEST(ConditionTest, ExpectedValueForms)
{
    struct Case {
        const wchar_t* value;
        const wchar_t* expected;
        bool holds;
    };
    // A leading * asks for text found anywhere, so XAY meets "*A", and * alone asks for any text
    // that is not empty. With & the alternatives are compared whole and * loses its meaning:
    // "*A&B" takes *A or B but not XAY. A leading ! turns the comparison round, and an empty
    // expected text is met by an empty value.
    const std::vector<Case> cases = {
        {L"A", L"A", true},       {L"A", L"B", false},      {L"A", L"!B", true},
        {L"B", L"!B", false},     {L"!B", L"!B", true},     {L"B", L"A&B&C", true},
        {L"D", L"A&B", false},    {L"*A", L"*A&B", true},   {L"XAY", L"*A&B", false},
        {L"XAY", L"*A", true},    {L"XY", L"*A", false},    {L"X", L"*", true},
        {L"", L"*", false},       {L"", L"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxifc::ConditionHolds(c.value, c.expected), c.holds)
            << host::ToUtf8(c.value) << " / " << host::ToUtf8(c.expected);
}

}  // namespace
}  // namespace kxifc_test
