// Wiring pieces and wiring-part bends through the wire notation record.
#include "tarvo/ui/takeoff/wiring_rules.h"

#include "tarvo/ui/takeoff/insulation_joints.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo/ui/takeoff/wire_spec.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

// Books wiring pieces and wiring bends into the groups of the take-off. Report_AddWiringPiece
// takes each text from Report_WireTexts through two phases: wire and earth wire go to the group
// named by the piece, then the conduit goes to the conduit group. Report_AddWiringPart counts
// bends in that same conduit group. Both get their group from WiringGroup and return 1 when its
// code has no name.
constexpr wchar_t kConduitGroup[] = L"E040";
constexpr wchar_t kAnyWireName[] = L"電線又はケーブル";

// The group of the code, made with its name from the code table; null (error 701) when the
// code is not there.
StMidGroup* WiringGroup(MidGroups& groups, const std::wstring& code)
{
    bool created = false;
    StMidGroup& group = Report_FindOrInsertMidGroup(groups, code, created);
    if (!created)
        return &group;
    std::wstring name;
    if (Report_LookupMidName(code, name) != 0) {
        // The group was inserted before its name was known, so it is taken out again; otherwise an
        // empty, nameless group would stay in the take-off.
        Report_RemoveMidGroup(groups, &group);
        tarvo::TakeOffLog(host::Format(L"中分類コード=[%s]が定義ファイルに定義されていません。", code), 2);
        return nullptr;
    }
    group.name = name;
    return &group;
}

// Gives the part between the first two exclamation marks: "a!b!c" and "a!b" both give "b", "ab"
// stays whole, and "a!!c" gives an empty text.
std::wstring MarkedPart(const std::wstring& text)
{
    const std::size_t first = text.find(L'!');
    if (first == std::wstring::npos)
        return text;
    std::wstring rest = text.substr(first + 1);
    const std::size_t second = rest.find(L'!');
    return second == std::wstring::npos ? rest : rest.substr(0, second);
}

}  // namespace

std::vector<std::wstring> Report_WireTexts(host::ObjectId part)
{
    CAttributeData attributes;
    // The S002 text is always entered, even when empty, so a piece without any notation still gets
    // booked once.
    std::vector<std::wstring> texts{attributes.GetValueAttID(part, L"S002")};
    for (int number = 2;; ++number) {
        const std::wstring id = host::Format(number < 10 ? L"MW0%d" : L"MW%d", number);
        const std::wstring text = attributes.GetValueAttID(part, id);
        // The first empty attribute ends the series, so texts behind a gap in the numbering aren't
        // read. An empty marked part is only skipped.
        if (text.empty())
            break;
        const std::wstring marked = MarkedPart(text);
        if (!marked.empty())
            texts.push_back(marked);
    }
    return texts;
}

int Report_AddWiringPiece(MidGroups& groups, host::ObjectId part, int mode)
{
    CAttributeData attributes;
    const double length = host::WtoF(attributes.GetValueAttID(part, L"S304")) +
                          host::WtoF(attributes.GetValueAttID(part, L"S390"));
    const std::wstring remark = attributes.GetValueAttID(part, L"S315");
    const std::wstring wireCode = attributes.GetValueAttID(part, L"S502");
    CWireSpec spec;
    for (const std::wstring& text : Report_WireTexts(part)) {
        // Set anew for each text, because the conduit phase overwrites it and the next wire would
        // otherwise land in the conduit group.
        std::wstring code = wireCode;
        for (int phase = 1; phase != 0;) {
            spec.Reset();
            spec.m_RouteId = part;
            const bool cable = spec.ExtractString(text);
            const bool hasWire = !spec.m_WireType.empty() || !spec.m_Core.empty();
            std::wstring name;
            if (phase == 1) {
                // A text with only a conduit skips the wire phase before a group is requested, so
                // no empty wire group is created for it.
                if (!cable && !text.empty() && !hasWire && spec.m_EirthSize.empty()) {
                    phase = 2;
                    continue;
                }
                if (Report_LookupWireKind(spec.m_WireType, name) != 0)
                    name = kAnyWireName;
            } else {
                // Without a conduit the text is finished; the break leaves only the phase loop.
                if (spec.m_ElecPipe.empty())
                    break;
                if (Report_LookupConduitName(spec.m_ElecPipeMatr, name) != 0 &&
                    spec.m_ElecPipeMatr.empty())
                    spec.ConduitNameBySize(name);
                code = kConduitGroup;
            }
            StMidGroup* group = WiringGroup(groups, code);
            if (group == nullptr)
                return 1;
            if (phase == 1) {
                // An unreadable text is booked as it was written, but an earth size and a conduit
                // that could be read from it are still booked as well.
                if (cable)
                    CWireSpec::AddRawItem(group->items, text, length);
                else if (hasWire)
                    spec.AddWireItems(group->items, name, length, remark);
                else if (text.empty())
                    spec.AddWireItems(group->items, kAnyWireName, length, remark);
                if (!spec.m_EirthSize.empty()) {
                    std::wstring earthName;
                    if (Report_LookupWireKind(L"IV", earthName) != 0)
                        earthName = kAnyWireName;
                    spec.AddEarthItems(group->items, earthName, length, remark);
                }
                phase = 2;
            } else {
                spec.AddConduitItems(group->items, name, length, remark);
                phase = 0;
            }
        }
    }
    (void)Report_AddInsulation(groups, part, mode);
    return 0;
}

int Report_AddWiringPart(MidGroups& groups, host::ObjectId part)
{
    std::wstring material, size;
    // Tested before the group is requested, so a bend that needs no item doesn't create an empty
    // conduit group.
    if (CWireSpec::ReadBendConduit(part, material, size) != 0)
        return 1;
    StMidGroup* group = WiringGroup(groups, kConduitGroup);
    if (group == nullptr)
        return 1;
    // The bend counter gets a fresh record: every bend of a group shares one line.
    CWireSpec spec;
    spec.CountNormalBend(group->items);
    return 0;
}
