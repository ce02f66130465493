// The records of pipe-side and wiring-side parts.
#include "tarvo/equipment/palette/kiki_route_side_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace tarvo::equipment {
namespace {

// Collects what a part placed from the pipe or wiring palette takes from its surroundings and
// writes it into the part's attribute list. On the pipe side a reader first takes a snapshot of
// the palettes, the settings and the located entity, and a writer then works from that snapshot
// alone. Values of the located entity's own list are copied by separate functions. The writers
// leave an empty list empty; items whose id starts with S only replace what the list already has,
// while records whose id starts with $ are appended when needed.
constexpr int kPipeSizeControl = 357;
constexpr wchar_t kRiserFamily[] = L"RBS";
constexpr int kPipeMaterialControl = 359;
constexpr wchar_t kPipeRouteCaption[] = L"配管経路作図";
constexpr wchar_t kFlexPipeRouteCaption[] = L"可とう配管経路作図";
constexpr wchar_t kConduitKindName[] = L"電線管";
constexpr wchar_t kPlantKindName[] = L"プラント";
constexpr wchar_t kSi02RouteCode[] = L"MV";
constexpr wchar_t kSpecCustomerName[] = L"モルヴァン";

// Sets an item the list has; a missing one or an empty value changes nothing.
void SetSideItem(host::StringList& list, const wchar_t* id, const std::wstring& value)
{
    // The guard keeps the table's own value when the source has nothing to offer, so a caller that
    // must blank an item has to call SetAtAtt itself.
    if (!value.empty())
        (void)CAttributeData().SetAtAtt(&list, std::wstring(id) + L"|", value);
}

// The file name of a path without its folder and extension.
std::wstring FileStem(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    // The folder is already gone here, so a dot in a folder name cannot cut the result. Only the
    // last extension goes: "valve.a.csv" gives "valve.a".
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

}  // namespace

void WritePipeSideRecords(const PipeSideRecordSource& source, host::StringList& attributes)
{
    // Without this return the appends below would turn an empty list into one that holds only $
    // records.
    if (attributes.empty())
        return;
    if (source.ownTable) {
        SetSideItem(attributes, L"S120", source.pipeSizeText);
        SetSideItem(attributes, L"S501", source.s501);
        SetSideItem(attributes, L"SSP1", source.sizeText);
    } else if (source.family != kRiserFamily) {
        // Only blanks are filled: with S120 "50", SSP1 empty and a route size of "80", S120 stays
        // "50" and SSP1 becomes "80". An id the list lacks also reads as empty, but SetSideItem
        // does not add it.
        for (const wchar_t* id : {L"S120", L"SSP1"})
            if (duct::AttrItemValue(attributes, std::wstring(id) + L"|").empty())
                SetSideItem(attributes, id, source.routeSize);
    }
    if (source.pipePalette && source.plantSwitch)
        attributes.push_back(L"$PP1|1|6|0|99|0|");
    if (source.pipePalette && source.pipeKind == kPlantKindName)
        attributes.push_back(L"$PP2|1|6|0|99|0|");
    if (source.specCustomer && source.pipeRouteCode == kSi02RouteCode)
        SetSideItem(attributes, L"SI02",
                    !source.locatedSi02.empty() && source.locatedSi02 != L"-" ? source.locatedSi02
                                                                              : source.pipeSi02);
    // This branch returns at its end, so a riser symbol never gets the $P03 record written for the
    // other families.
    if (source.family == kRiserFamily) {
        SetSideItem(attributes, L"SELV", source.routeElevation);
        SetSideItem(attributes, L"SFLN", source.routeFloor);
        SetSideItem(attributes, L"SELD", source.routeFloorLevel);
        SetSideItem(attributes, L"S040", source.pipeMaterial);
        // Conduit counts only together with the pipe route caption; the flexible pipe caption
        // gives 2 whatever the route kind is.
        const wchar_t* kind = L"1";
        if (source.pipeCaption == kPipeRouteCaption && source.pipeKind == kConduitKindName)
            kind = L"4";
        else if (source.pipeCaption == kFlexPipeRouteCaption)
            kind = L"2";
        // Appended without looking for an existing $P02. WriteLocatedSymbolScale must therefore
        // run after this function: it then finds the record and adds none, while the reverse order
        // could leave two.
        attributes.push_back(host::Format(L"$P02|%s|6|0|99|0|", kind));
        if (source.pipeCaption == kPipeRouteCaption && source.pipeOuterDiameter)
            attributes.push_back(
                host::Format(L"$P40|%.1lf|6|0|99|0|", *source.pipeOuterDiameter));
        return;
    }
    // The stem is written directly, not through SetSideItem, because the return code is needed:
    // nonzero leads to the append. A table "parts\valve.csv" gives "$P03|valve|6|0|99|0|" when the
    // item is missing.
    const std::wstring stem = FileStem(source.attributeTable);
    if (CAttributeData().SetAtAtt(&attributes, L"$P03|", stem) != 0)
        attributes.push_back(host::Format(L"$P03|%s|6|0|99|0|", stem.c_str()));
}

bool IsCustomerVariant()
{
    return ReadSetting(L"CUSTOM", L"CUSTOMNAME") == kSpecCustomerName;
}

PipeSideRecordSource ReadPipeSideRecordSource(const CKikiDlg& palette,
                                              const std::wstring& attributeTable,
                                              host::ObjectId located)
{
    PipeSideRecordSource source;
    source.ownTable = !palette.m_partTable.empty();
    // The pipe palette is read in two ways: control texts and caption through its window, route
    // values through its live object. Each is tested on its own, and fields of an absent one keep
    // their defaults.
    const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe);
    if (!pipe.IsNull()) {
        source.pipeSizeText = host::Trim(pipe.Child(kPipeSizeControl).Text());
        source.pipeMaterial = host::Trim(pipe.Child(kPipeMaterialControl).Text());
        source.pipeCaption = pipe.Text();
    }
    if (const CPipeView* view = pipe::LivePipePalette()) {
        source.pipePalette = true;
        source.pipeKind = view->m_strKind;
        source.plantSwitch = view->m_bPlant;
        source.pipeOuterDiameter = view->m_dSizeValue2;
        source.pipeRouteCode = view->m_strVariant;
        source.pipeSi02 = view->m_strSi02Text;
    }
    source.specCustomer = IsCustomerVariant();
    // A located entity without KX_ATTR data yields an empty list, so its values come out empty and
    // the writer changes nothing for them.
    if (!located.IsNull()) {
        const host::StringList route =
            hostutil::XDataStrings(located, L"KX_ATTR").value_or(host::StringList{});
        source.routeElevation = duct::AttrItemValue(route, L"SELV|");
        source.routeFloor = duct::AttrItemValue(route, L"SFLN|");
        source.routeFloorLevel = duct::AttrItemValue(route, L"SELD|");
        source.locatedSi02 = duct::AttrItemValue(route, L"SI02|");
        // The size is taken only from an entity that has a KX_LINK record and parts type 1. For
        // anything else routeSize stays empty and blank sizes in the part's table stay blank.
        if (hostutil::XDataStrings(located, L"KX_LINK") && PipeComn_PgetPartsType(located) == 1)
            source.routeSize = duct::AttrItemValue(route, L"S120|");
    }
    source.s501 = palette.m_work.s501Text;
    // The size comes from the shared placement settings, not from the palette passed in, so the
    // part must have been chosen before this call.
    source.sizeText = KikiPlacement().currentPart.sizeText;
    source.family = palette.m_partName;
    source.attributeTable = attributeTable;
    return source;
}

std::wstring WiringSideTable(const std::wstring& standardFolder, const std::wstring& category3,
                             const std::wstring& category1, const std::wstring& category2)
{
    // Each category becomes exactly one folder name, so a separator inside it is refused as well:
    // "A\B" gives an empty result.
    for (const std::wstring* name : {&category3, &category1, &category2})
        if (name->empty() || !StaysBelowFolder(*name) ||
            name->find_first_of(L"\\/") != std::wstring::npos)
            return {};
    std::wstring folder = standardFolder;
    // Trailing backslashes go so that the format adds exactly one. A folder made only of
    // backslashes ends up empty and is refused, since the path would otherwise start at the drive
    // root.
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    if (folder.empty())
        return {};
    return host::Format(L"%s\\経路\\配線\\%s\\%s\\%s\\%s.csv", folder.c_str(), category3.c_str(),
                        category1.c_str(), category2.c_str(), category2.c_str());
}

std::wstring WiringSideTable(const CKikiDlg& palette)
{
    std::wstring standard;
    // A nonzero result means the standard-parts folder could not be read, and the caller gets an
    // empty path.
    if (KxComn_GetEnv(standard, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品") != 0)
        return {};
    return WiringSideTable(standard, palette.m_category3, palette.m_category1,
                           palette.m_category2);
}

void WriteWiringSideRecords(const std::wstring& s501, const std::wstring& family,
                            host::StringList& attributes)
{
    if (attributes.empty())
        return;
    SetSideItem(attributes, L"S501", s501);
    // SetAtAtt is called directly because SetSideItem would skip the empty text and leave the
    // table's height in place.
    if (family == kRiserFamily)
        (void)CAttributeData().SetAtAtt(&attributes, L"S401|", L"");
}

void WriteLocatedSymbolScale(const host::StringList& located, host::StringList& attributes)
{
    // A $P02 item that is present but empty still counts as present and blocks the copy.
    if (attributes.empty() || CAttributeData().FindAtt(&attributes, L"$P02|") >= 0)
        return;
    const std::wstring value = duct::AttrItemValue(located, L"$P02|");
    if (!value.empty())
        attributes.push_back(host::Format(L"$P02|%s|6|0|99|0|", value.c_str()));
}

void WritePipeSideLocatedRecords(const host::StringList& located, bool onSymbol,
                                 bool partContact, bool planDrawing,
                                 host::StringList& attributes)
{
    if (attributes.empty())
        return;
    for (const wchar_t* id : {L"S330", L"S004", L"S015"})
        SetSideItem(attributes, id, duct::AttrItemValue(located, std::wstring(id) + L"|"));
    // The two-digit format builds the ids SC01 to SC06.
    for (int i = 1; i <= 6; ++i) {
        const std::wstring id = host::Format(L"SC%02d", i);
        SetSideItem(attributes, id.c_str(), duct::AttrItemValue(located, id + L"|"));
    }
    if (!onSymbol || partContact || !planDrawing)
        return;
    // Unlike the items above, these are added when the list lacks them, so the empty test is
    // needed here to avoid records without a value.
    for (const wchar_t* id : {L"$3UA", L"$3SA", L"$VER"})
        if (const std::wstring value = duct::AttrItemValue(located, std::wstring(id) + L"|");
            !value.empty())
            duct::SetOrAppendAttr(attributes, id, value, L"%s|%s|6|1|99|1|");
}

}  // namespace tarvo::equipment
