#include "AddIn/KXIfc/export/part_kinds.h"

#include "AddIn/KXIfc/export/property_sets.h"
#include "AddIn/KXIfc/routines/entity_records.h"

#include <array>
#include <utility>

namespace kxifc {

namespace {

using Kind = ExportPartKind;

// A pipe part's own word for what it is (SBNM), as the parts tables give it.
constexpr std::pair<std::wstring_view, Kind> kKindBySbnm[] = {
    {L"ELL", Kind::Elbow},   {L"TEE", Kind::Tee},    {L"RD", Kind::Reducer}, {L"V", Kind::Valve},
    {L"CPL", Kind::Fitting}, {L"UN", Kind::Fitting}, {L"FL", Kind::Fitting}, {L"G", Kind::Fitting},
};

// Part-name prefixes, the longer before the shorter they begin with. "RBS" alone is a riser
// (a vertical piece); "RBSL"/"RBST" are the elbows and tees of a rise.
constexpr std::pair<std::wstring_view, Kind> kKindByName[] = {
    {L"RT", Kind::Straight},  {L"RBHP", Kind::Reducer}, {L"RBRD", Kind::Reducer},
    {L"RBR", Kind::Reducer},  {L"RBVA", Kind::Reducer}, {L"RBVB", Kind::Reducer},
    {L"RBVC", Kind::Reducer}, {L"RBVD", Kind::Reducer}, {L"RBSL", Kind::Elbow},
    {L"RBST", Kind::Tee},     {L"RBSX", Kind::Cross},   {L"RBS", Kind::Straight},
    {L"RB45L", Kind::Elbow},  {L"RB90L", Kind::Elbow},  {L"RB45T", Kind::Tee},
    {L"RBL", Kind::Elbow},    {L"RBT", Kind::Tee},      {L"RBX", Kind::Cross},
    {L"RBC", Kind::Cross},
};

// A duct fitting's single-line drawing program (KX_DUCTPARA "単線PG"): a word it contains.
constexpr std::pair<std::wstring_view, Kind> kKindByDuctProgram[] = {
    {L"Elbow", Kind::Elbow},    {L"Cheese", Kind::Tee},         {L"Cross", Kind::Cross},
    {L"Hopper", Kind::Reducer}, {L"Reducer", Kind::Reducer},    {L"SquareCircle", Kind::Reducer},
    {L"Damper", Kind::Valve},   {L"StandDuct", Kind::Straight},
};

constexpr std::pair<Kind, const wchar_t*> kKindWords[] = {
    {Kind::Straight, L"Straight"}, {Kind::Elbow, L"Elbow"},         {Kind::Tee, L"Tee"},
    {Kind::Cross, L"Cross"},       {Kind::Reducer, L"Reducer"},     {Kind::Valve, L"Valve"},
    {Kind::Fitting, L"Fitting"},   {Kind::Equipment, L"Equipment"},
};

struct KindTyping {
    Kind kind;
    const wchar_t* entity;
    const wchar_t* ductType;
    const wchar_t* pipeType;
    const wchar_t* predefined;
};

// The IFC2X3 entity, type entity (duct, pipe) and predefined type of each route part kind.
constexpr KindTyping kRouteTyping[] = {
    {Kind::Straight, L"FLOWSEGMENT", L"DUCTSEGMENTTYPE", L"PIPESEGMENTTYPE", L".RIGIDSEGMENT."},
    {Kind::Elbow, L"FLOWFITTING", L"DUCTFITTINGTYPE", L"PIPEFITTINGTYPE", L".BEND."},
    {Kind::Tee, L"FLOWFITTING", L"DUCTFITTINGTYPE", L"PIPEFITTINGTYPE", L".JUNCTION."},
    {Kind::Cross, L"FLOWFITTING", L"DUCTFITTINGTYPE", L"PIPEFITTINGTYPE", L".JUNCTION."},
    {Kind::Reducer, L"FLOWFITTING", L"DUCTFITTINGTYPE", L"PIPEFITTINGTYPE", L".TRANSITION."},
    {Kind::Valve, L"FLOWCONTROLLER", L"DAMPERTYPE", L"VALVETYPE", L".NOTDEFINED."},
    {Kind::Fitting, L"FLOWFITTING", L"DUCTFITTINGTYPE", L"PIPEFITTINGTYPE", L".NOTDEFINED."},
};

std::wstring RecordGroup(const host::StringList& attributes)
{
    if (attributes.empty())
        return {};
    const host::StringList fields = host::Split(attributes.front(), L"|");
    return fields.size() > 1 ? fields[1] : std::wstring{};
}

}  // namespace

ExportPartKind PartKindOf(int routeKind, std::wstring_view partName,
                          const host::StringList& attributes, const host::StringList& ductPara)
{
    if (routeKind == 0)
        return Kind::Equipment;
    if (partName.starts_with(L"RT"))
        return Kind::Straight;
    const std::wstring sbnm = AttrValueFromArray(attributes, L"SBNM");
    for (const auto& [word, kind] : kKindBySbnm)
        if (sbnm == word)
            return kind;
    // A valve from the pipe-parts palette's valve folder is a plain "RB" part.
    if (RecordGroup(attributes).ends_with(L"/Valves"))
        return Kind::Valve;
    for (const auto& [prefix, kind] : kKindByName)
        if (partName.starts_with(prefix))
            return kind;
    const std::wstring program = DuctParaValue(ductPara, L"単線PG");
    for (const auto& [word, kind] : kKindByDuctProgram)
        if (!program.empty() && program.find(word) != std::wstring::npos)
            return kind;
    return Kind::Fitting;
}

const wchar_t* PartKindWord(ExportPartKind kind)
{
    for (const auto& [known, word] : kKindWords)
        if (known == kind)
            return word;
    return L"Fitting";
}

host::StringList DefaultTypingRow(int routeKind, const std::wstring& code, ExportPartKind kind,
                                  const host::StringList& attributes)
{
    if (routeKind == 0 || kind == Kind::Equipment)
        return {code,
                L"",
                L"ENERGYCONVERSIONDEVICE",
                L"UNITARYEQUIPMENTTYPE",
                L".NOTDEFINED.",
                L"EquipmentData",
                L"Equipment",
                L"Equipment",
                L"",
                L"",
                L"",
                L"SNAM"};
    const bool duct = routeKind == 2;
    const KindTyping* typing = &kRouteTyping[std::size(kRouteTyping) - 1];
    for (const KindTyping& row : kRouteTyping)
        if (row.kind == kind)
            typing = &row;
    return {code,
            L"",
            typing->entity,
            duct ? typing->ductType : typing->pipeType,
            typing->predefined,
            // A pipe fitting or valve also writes its part table, view and turn (PipePart), which
            // its rebuild places it again by; the common set of its kind is written besides.
            duct ? L"DuctCommon" : (kind == Kind::Straight ? L"PipeCommon" : L"PipePart"),
            duct ? L"Duct" : L"Pipe",
            PartKindWord(kind),
            AttrValueFromArray(attributes, duct ? L"S303" : L"S040"),
            L"",
            L"",
            L"SNAM"};
}

}  // namespace kxifc
