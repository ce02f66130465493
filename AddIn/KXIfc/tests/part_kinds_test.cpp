// What a drawn part is to the IFC export, from its part name and records, and the typing row a
// kind takes when the property table has none.
#include "AddIn/KXIfc/export/part_kinds.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace {

using kxifc::ExportPartKind;

// The cases also fix which evidence wins. Route kind 0 means equipment even for a name such as
// RT-1. For a pipe part the SBNM word goes before the name: RBT-1 with the word UN is a Fitting,
// although RBT9-108 with TEE is a Tee. A part that neither name nor records tell apart ends as
// Fitting.
TEST(PartKindsTest, APartIsToldByItsRouteKindNameRecordsAndDrawingProgram)
{
    struct Case {
        const char* what;
        // 0 is equipment, 1 a pipe and 2 a duct.
        int routeKind;
        // The letters after RBS separate the parts of a rise: RBSLU-3 is an Elbow and RBSTD-4 a
        // Tee, while plain RBS-5 counts as a Straight.
        const wchar_t* name;
        // For pipe parts two items matter: the word that follows SBNM, such as ELL, TEE, RD or V,
        // and the folder in the group record. RB-130 has no SBNM item and is a Valve through its
        // folder 配管部品/Valves alone.
        host::StringList attributes;  // KX_ATTR: its group record, then "ID|value|..." items
        // The word after the colon names the drawing program. It settles names that say nothing by
        // themselves: RB-8 is a Valve through Damper and RB-9 an Elbow through SUElbow.
        host::StringList ductPara;
        ExportPartKind kind;
    };
    const std::vector<Case> cases = {
        {"straight duct", 2, L"RTM-40", {L"21|給気|1.00|"}, {}, ExportPartKind::Straight},
        {"straight pipe",
         1,
         L"RT-98",
         {L"28|鋼管|1.00|", L"SNAM|配管|0|0|15|1|"},
         {},
         ExportPartKind::Straight},
        {"duct elbow", 2, L"RBL-15", {}, {L"単線PG:Elbow"}, ExportPartKind::Elbow},
        {"duct tee", 2, L"RBT-53", {}, {L"単線PG:Cheese"}, ExportPartKind::Tee},
        {"duct reducer", 2, L"RBHP-7", {}, {L"単線PG:Hopper"}, ExportPartKind::Reducer},
        {"duct transition", 2, L"RBVB-2", {}, {}, ExportPartKind::Reducer},
        {"rise elbow", 2, L"RBSLU-3", {}, {}, ExportPartKind::Elbow},
        {"rise tee", 2, L"RBSTD-4", {}, {}, ExportPartKind::Tee},
        {"riser", 1, L"RBS-5", {}, {}, ExportPartKind::Straight},
        {"cross", 2, L"RBX-6", {}, {}, ExportPartKind::Cross},
        {"duct damper by its drawing program",
         2,
         L"RB-8",
         {},
         {L"単線PG:Damper"},
         ExportPartKind::Valve},
        {"round duct elbow by its drawing program",
         2,
         L"RB-9",
         {},
         {L"単線PG:SUElbow"},
         ExportPartKind::Elbow},
        {"pipe elbow",
         1,
         L"RBL9-70",
         {L"23|配管部品/ねじ込み|1.00|", L"SBNM|ELL|1|0|99|0|"},
         {},
         ExportPartKind::Elbow},
        {"pipe tee", 1, L"RBT9-108", {L"SBNM|TEE|1|0|99|0|"}, {}, ExportPartKind::Tee},
        {"pipe reducer", 1, L"RBRD-91", {L"SBNM|RD|1|0|99|0|"}, {}, ExportPartKind::Reducer},
        {"valve by its word",
         1,
         L"RB-129",
         {L"25|配管部品/Valves|1.00|", L"SBNM|V|1|0|99|0|"},
         {},
         ExportPartKind::Valve},
        {"valve by its parts folder",
         1,
         L"RB-130",
         {L"25|配管部品/Valves|1.00|"},
         {},
         ExportPartKind::Valve},
        {"the word before the name: a union named like a tee",
         1,
         L"RBT-1",
         {L"SBNM|UN|1|0|99|0|"},
         {},
         ExportPartKind::Fitting},
        {"nothing tells it apart",
         1,
         L"RB-131",
         {L"25|配管部品/その他|1.00|"},
         {},
         ExportPartKind::Fitting},
        {"equipment", 0, L"KK-PUMP1", {}, {}, ExportPartKind::Equipment},
        {"equipment whatever its name", 0, L"RT-1", {}, {}, ExportPartKind::Equipment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kxifc::PartKindOf(c.routeKind, c.name, c.attributes, c.ductPara), c.kind);
    }
}

// Route kind and part kind together choose the entity and type: a Valve is a DAMPERTYPE on a duct
// and a VALVETYPE on a pipe. The property set differs as well. The duct cases all take DuctCommon,
// whereas on pipes the Straight takes PipeCommon and the other kinds listed take PipePart.
TEST(PartKindsTest, EachKindHasItsDefaultEntityTypeAndSets)
{
    struct Case {
        int routeKind;
        ExportPartKind kind;
        std::vector<std::wstring> row;  // code .. system code, as Property.csv's fields 1-9
    };
    // All cases get the same records, so the system code shows which one was picked: S303 gives SA
    // for ducts, S040 gives SGP for pipes, and equipment gets an empty code although both are
    // present.
    const host::StringList attributes = {L"SBNM|V|", L"S303|SA|", L"S040|SGP|"};
    const std::vector<Case> cases = {
        {2,
         ExportPartKind::Straight,
         {L"FLOWSEGMENT", L"DUCTSEGMENTTYPE", L".RIGIDSEGMENT.", L"DuctCommon", L"Duct",
          L"Straight", L"SA"}},
        {2,
         ExportPartKind::Elbow,
         {L"FLOWFITTING", L"DUCTFITTINGTYPE", L".BEND.", L"DuctCommon", L"Duct", L"Elbow", L"SA"}},
        {2,
         ExportPartKind::Tee,
         {L"FLOWFITTING", L"DUCTFITTINGTYPE", L".JUNCTION.", L"DuctCommon", L"Duct", L"Tee",
          L"SA"}},
        {2,
         ExportPartKind::Reducer,
         {L"FLOWFITTING", L"DUCTFITTINGTYPE", L".TRANSITION.", L"DuctCommon", L"Duct", L"Reducer",
          L"SA"}},
        {2,
         ExportPartKind::Valve,
         {L"FLOWCONTROLLER", L"DAMPERTYPE", L".NOTDEFINED.", L"DuctCommon", L"Duct", L"Valve",
          L"SA"}},
        {1,
         ExportPartKind::Straight,
         {L"FLOWSEGMENT", L"PIPESEGMENTTYPE", L".RIGIDSEGMENT.", L"PipeCommon", L"Pipe",
          L"Straight", L"SGP"}},
        {1,
         ExportPartKind::Cross,
         {L"FLOWFITTING", L"PIPEFITTINGTYPE", L".JUNCTION.", L"PipePart", L"Pipe", L"Cross",
          L"SGP"}},
        {1,
         ExportPartKind::Valve,
         {L"FLOWCONTROLLER", L"VALVETYPE", L".NOTDEFINED.", L"PipePart", L"Pipe", L"Valve",
          L"SGP"}},
        {1,
         ExportPartKind::Fitting,
         {L"FLOWFITTING", L"PIPEFITTINGTYPE", L".NOTDEFINED.", L"PipePart", L"Pipe", L"Fitting",
          L"SGP"}},
        {0,
         ExportPartKind::Equipment,
         {L"ENERGYCONVERSIONDEVICE", L"UNITARYEQUIPMENTTYPE", L".NOTDEFINED.", L"EquipmentData",
          L"Equipment", L"Equipment", L""}},
    };
    for (const Case& c : cases) {
        // The row alone would not identify a failing case, as several differ just in route kind.
        SCOPED_TRACE(host::ToUtf8(kxifc::PartKindWord(c.kind)) + " of route kind " +
                     std::to_string(c.routeKind));
        const host::StringList row = kxifc::DefaultTypingRow(c.routeKind, L"X", c.kind, attributes);
        // This has to stop the test on a short row, because the checks below index up to field 11
        // and slice up to field 9.
        ASSERT_EQ(row.size(), 12u) << "every field a Property.csv row can have";
        EXPECT_EQ(row[0], L"X");
        // The end of the range is exclusive, so fields 2 to 8 are compared, the seven texts of a
        // case from the entity to the system code. For a straight duct, field 2 is FLOWSEGMENT,
        // field 5 DuctCommon and field 8 SA.
        EXPECT_EQ(host::StringList(row.begin() + 2, row.begin() + 9), c.row);
        EXPECT_EQ(row[9], L"") << "no condition";
        // The last field is the same SNAM for ducts, pipes and equipment.
        EXPECT_EQ(row[11], L"SNAM");
    }
}

}  // namespace
