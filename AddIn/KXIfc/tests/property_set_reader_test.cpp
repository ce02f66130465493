// The property-set reader of the import: one table of sets, each read from records of a small
// IFC text, with the property list it gives.
#include "AddIn/KXIfc/import/property_set_reader.h"

#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/tests/import_fixture.h"

#include <cwctype>

namespace {

using kxifc_test::ImportFixture;

// Turns the property records a set refers to into the flat list and compares that list whole, so
// order, spelling and omissions all count. The set name and the references are handed to
// ReadPropertySet directly; the text holds property records but no set record. The set name
// decides how a list value is read: joined with ';' in the flexible segment set, unpacked into
// pairs in the equipment data set, and cut to its first text in the Common set. Lower is applied
// to the escaped form of the category names.
std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

struct ReaderCase {
    const char* name;
    std::wstring setName;
    std::vector<std::wstring> records;
    // Their order sets the order of the pairs; "#99" and "#" name no record and must be passed
    // over.
    host::StringList refs;
    // Begins with the set name as the caller spelled it, even when no property can be read.
    host::StringList expected;
};

class PropertySetReader : public ImportFixture {};

TEST_F(PropertySetReader, SetsGiveTheirNamesAndValues)
{
    // The category names stand escaped in lower case, as another program may write them.
    const std::wstring pump = Lower(kxifc::EncodeStepText(L"ポンプ"));
    const std::wstring fan = Lower(kxifc::EncodeStepText(L"送風機"));
    // A value that is no text keeps its name with an empty value, as depth does, while a record
    // with too few parameters gives neither. In the equipment set "p01,name" splits at the comma
    // into P01 and the name, and table_data itself disappears. Upper-casing has to come before
    // decoding there, as it turns the lower-case escape back into the form STEP defines. In the
    // Common set the same table gives its first text, "p01,x", and the second is lost. A flexible
    // list without any IFCTEXT is left out together with its name.
    const ReaderCase cases[] = {
        {"a text and a measure that is no text",
         L"Pset_BE-Bridge_Common",
         {L"#10= IFCPROPERTYSINGLEVALUE('data_class',$,IFCTEXT('P'),$);",
          L"#11= IFCPROPERTYSINGLEVALUE('depth',$,IFCLENGTHMEASURE(300.),$);"},
         {L"#10", L"#11"},
         {L"Pset_BE-Bridge_Common", L"data_class", L"P", L"depth", L""}},
        {"a flexible list of three texts",
         L"Pset_BE-Bridge_FlexibleSegment",
         {L"#12= IFCPROPERTYLISTVALUE('cp',$,(IFCTEXT('0,0,0'),IFCTEXT('500,0,0'),"
          L"IFCTEXT('500,300,0')),$);"},
         {L"#12"},
         {L"Pset_BE-Bridge_FlexibleSegment", L"cp", L"0,0,0;500,0,0;500,300,0"}},
        {"the set names compare without case",
         L"PSET_BE-BRIDGE_flexiblesegment",
         {L"#12= IFCPROPERTYLISTVALUE('cp',$,(IFCTEXT('a'),IFCTEXT('b'),IFCTEXT('c')),$);"},
         {L"#12"},
         {L"PSET_BE-BRIDGE_flexiblesegment", L"cp", L"a;b;c"}},
        {"the category table unpacked, upper-cased and decoded",
         L"Pset_BE-Bridge_EquipmentData",
         {L"#13= IFCPROPERTYLISTVALUE('table_data','CGRYCODE',(IFCTEXT('p01," + pump +
              L"'),IFCTEXT('f02," + fan + L"')),$);",
          L"#14= IFCPROPERTYSINGLEVALUE('maker',$,IFCTEXT('KX'),$);"},
         {L"#13", L"#14"},
         {L"Pset_BE-Bridge_EquipmentData", L"P01", L"ポンプ", L"F02", L"送風機", L"maker", L"KX"}},
        {"escaped names and values are decoded; an older file's plain text stays",
         L"Pset_BE-Bridge_Common",
         {L"#20= IFCPROPERTYSINGLEVALUE('" + kxifc::EncodeStepText(L"系統") + L"',$,IFCTEXT('" +
              kxifc::EncodeStepText(L"給気") + L"'),$);",
          L"#21= IFCPROPERTYSINGLEVALUE('用途',$,IFCTEXT('排気'),$);"},
         {L"#20", L"#21"},
         {L"Pset_BE-Bridge_Common", L"系統", L"給気", L"用途", L"排気"}},
        {"escaped texts of a flexible list are decoded",
         L"Pset_BE-Bridge_FlexibleSegment",
         {L"#22= IFCPROPERTYLISTVALUE('cp',$,(IFCTEXT('" + kxifc::EncodeStepText(L"点") +
              L"1'),IFCTEXT('b'),IFCTEXT('c')),$);"},
         {L"#22"},
         {L"Pset_BE-Bridge_FlexibleSegment", L"cp", L"点1;b;c"}},
        {"a table outside the equipment data set is one value",
         L"Pset_BE-Bridge_Common",
         {L"#13= "
          L"IFCPROPERTYLISTVALUE('table_data','CGRYCODE',(IFCTEXT('p01,x'),IFCTEXT('f02,y')),$);"},
         {L"#13"},
         {L"Pset_BE-Bridge_Common", L"table_data", L"p01,x"}},
        {"short records and missing references give the set name only",
         L"Pset_BE-Bridge_Common",
         {L"#15= IFCPROPERTYSINGLEVALUE('data_class',IFCTEXT('P'));",
          L"#16= IFCPROPERTYSINGLEVALUE();", L"#17= IFCPROPERTYLISTVALUE('cp');"},
         {L"#15", L"#16", L"#17", L"#99", L"#"},
         {L"Pset_BE-Bridge_Common"}},
        {"a short flexible record gives nothing",
         L"Pset_BE-Bridge_FlexibleSegment",
         {L"#18= IFCPROPERTYLISTVALUE('cp',(IFCTEXT('a')));",
          L"#19= IFCPROPERTYLISTVALUE('none',$,(IFCLABEL('a')),$);"},
         {L"#18", L"#19"},
         {L"Pset_BE-Bridge_FlexibleSegment"}},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = Numbered(IfcOf("reader.ifc", c.records));
        // The reader appends: an entry already in the list has to stay in front of the set name.
        host::StringList list{L"before"};
        kxifc::ReadPropertySet(text, list, c.setName, c.refs);
        host::StringList expected{L"before"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list, expected);
    }
}

}  // namespace
