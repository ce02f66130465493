// Flange sets of pipe-side parts and the finishing of placed part blocks.
#include "tarvo/equipment/palette/kiki_part_finish.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace tarvo::equipment {
namespace {

// Holds the one registered look-up for the whole program. While it is null, PipeRouteFlangeRowsFor
// gives no rows.
FlangeLookUp& LookUp()
{
    static FlangeLookUp lookUp = nullptr;
    return lookUp;
}


// Drops the ending in any letter case: "F10.CSV" becomes "F10". The length test comes first
// because the subtraction is unsigned and would wrap for names under four characters.
std::wstring WithoutCsv(std::wstring name)
{
    if (name.size() >= 4 && host::EqualCaseless(name.substr(name.size() - 4), L".csv"))
        name.resize(name.size() - 4);
    return name;
}

bool KeepsOwnDisplay(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXHIDE_LAYER) || host::EqualCaseless(layer, KXCONECT_LAYER) ||
           host::EqualCaseless(layer, KXBASIS_LAYER);
}

// A variable-part linetype setting: empty when the key is missing, the default when it is empty.
std::wstring LinetypeSetting(const wchar_t* key, const wchar_t* fallback)
{
    // An empty result tells FinishPartBlock to leave that linetype alone, which is why a missing
    // key and an empty value are kept apart.
    std::wstring value;
    if (KxComn_GetEnv(value, KXCE_INIFILE.c_str(), L"線種", key) != 0)
        return {};
    return value.empty() ? std::wstring(fallback) : value;
}

// The value of the attribute record id|value|... in the list; empty when missing.
std::wstring ItemValue(const host::StringList& attributes, const wchar_t* id)
{
    std::wstring item;
    if (CAttributeData().GetAtAtt(&attributes, id, item) != 0)
        return {};
    // For a record "CTYP|A|x" the value is "A"; a record with no second field gives an empty text.
    const host::StringList fields = host::Split(item, L"|", true);
    return fields.size() > 1 ? fields[1] : std::wstring();
}

}  // namespace

// No value means that the part refuses flanges, while an empty text is still a connection and goes
// on to the look-up. CTYP "A" with CGKT "B" gives "A|B"; CTYP "-" gives "-" whatever CGKT holds.
std::optional<std::wstring> FlangeConnectionText(const host::StringList& attributes)
{
    if (ItemValue(attributes, L"FGTP") == L"1")
        return std::nullopt;
    const std::wstring type = ItemValue(attributes, L"CTYP");
    const std::wstring fitting = ItemValue(attributes, L"CGKT");
    if (!type.empty() && type != L"-" && !fitting.empty())
        return type + L"|" + fitting;
    return type;
}

// For end "E", middle "M", two connection points and no set rows, the order is E 0, M, -, M, E 1.
// With one connection point the first two rows drop out and the set starts at the part itself.
std::vector<host::StringList> FlangeAssemblyRows(const std::wstring& endName,
                                                 const std::wstring& middleName,
                                                 int connectionPoints,
                                                 const std::vector<host::StringList>& setRows,
                                                 double extraAngle)
{
    std::vector<host::StringList> rows;
    if (connectionPoints >= 2) {
        rows.push_back({endName, L"0"});
        rows.push_back({middleName});
    }
    if (setRows.empty()) {
        rows.push_back({L"-"});
    } else {
        // Each row is copied because its first field may be extended: "X" with an extra angle of
        // 90 becomes "X|90.000000". A row without fields passes through unchanged.
        for (host::StringList row : setRows) {
            if (extraAngle != 0.0 && !row.empty())
                row.front() += host::Format(L"|%lf", extraAngle);
            rows.push_back(std::move(row));
        }
    }
    rows.push_back({middleName});
    rows.push_back({endName, L"1"});
    return rows;
}

void SetFlangeLookUp(FlangeLookUp lookUp)
{
    LookUp() = lookUp;
}

bool FlangesAllowed()
{
    // Evaluated on each call, so opening or closing the pipe palette takes effect at once. The
    // option text is searched case-sensitively and at any position.
    return pipe::LivePipePalette() != nullptr &&
           ReadOption(L"DRAWING_MANAGER").find(L",KX=ON") == std::wstring::npos;
}

std::optional<std::vector<host::StringList>> PipeRouteFlangeRows(
    const std::wstring& table, host::ObjectId routePiece, int connectionPoints,
    const std::vector<host::StringList>& setRows, double extraAngle)
{
    // Tested before the table is loaded, so nothing is read when flanges are off.
    // PipeRouteFlangeRowsFor repeats the test because it is also called directly with a connection
    // text.
    if (!FlangesAllowed())
        return std::nullopt;
    host::StringList attributes;
    if (table.empty() || KxceComn_LoadPartAttributes(table, attributes) != 0)
        return std::nullopt;
    const std::optional<std::wstring> connection = FlangeConnectionText(attributes);
    if (!connection)
        return std::nullopt;
    return PipeRouteFlangeRowsFor(*connection, routePiece, connectionPoints, setRows, extraAngle);
}

std::optional<std::vector<host::StringList>> PipeRouteFlangeRowsFor(
    const std::wstring& connection, host::ObjectId routePiece, int connectionPoints,
    const std::vector<host::StringList>& setRows, double extraAngle)
{
    if (!FlangesAllowed() || LookUp() == nullptr)
        return std::nullopt;
    const std::vector<std::wstring> names = LookUp()(connection, routePiece);
    if (names.empty())
        return std::nullopt;
    // Two names such as "M.csv" and "E.csv" give the middle "M" and the end "E". A single name is
    // the end flange, and the middle rows then carry an empty name. Names after the second are not
    // used.
    const std::wstring end = WithoutCsv(names.size() == 1 ? names[0] : names[1]);
    const std::wstring middle = names.size() == 1 ? std::wstring() : WithoutCsv(names[0]);
    return FlangeAssemblyRows(end, middle, connectionPoints, setRows, extraAngle);
}

// Edits the block definition rather than the reference, so every other reference to the same block
// changes with it. A part should therefore have a block of its own before it is finished.
int FinishPartBlock(host::ObjectId part)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    else
        return -1;
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return -1;
    // The ids are copied and the record closed before any member is opened for writing, so the
    // loop does not depend on the open block.
    const host::ObjectIdList members = record->EntityIds();
    record.Close();
    const std::wstring dashed = LinetypeSetting(L"可変部品破線", L"DASH(01)");
    const std::wstring chain = LinetypeSetting(L"可変部品一点鎖線", L"DASH-DOTX1(01)");
    for (const host::ObjectId id : members) {
        auto member = host::OpenForWrite<host::Entity>(id);
        // A member that cannot be opened is passed over like one on a reserved layer, and the
        // result is still 0.
        if (!member || KeepsOwnDisplay(member->Layer()))
            continue;
        (void)member->SetColorIndex(0);
        (void)member->SetLineWeight(host::LineWeight::ByBlock);
        // "CONTINUOUS" is matched in any letter case, the two dashed names only exactly as
        // written. A linetype that matches none of them, or whose setting is missing, stays as
        // drawn.
        const std::wstring linetype = member->Linetype();
        if (host::EqualCaseless(linetype, L"CONTINUOUS"))
            (void)member->SetLinetype(L"ByBlock");
        else if (linetype == L"DASH(01)" && !dashed.empty())
            (void)member->SetLinetype(dashed);
        else if (linetype == L"DASH-DOTX1(01)" && !chain.empty())
            (void)member->SetLinetype(chain);
    }
    return 0;
}

}  // namespace tarvo::equipment
