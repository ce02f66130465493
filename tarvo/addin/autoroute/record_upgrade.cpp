// The record upgrades of the attribute-set command.
#include "tarvo/addin/autoroute/record_upgrade.h"

#include "host/base/format.h"

#include <cwctype>
#include <string_view>

namespace tarvo::addin::autoroute {
namespace {

// Brings a part's attribute lists up to date in place: elements are split at their bars, a duct
// shape is read from them, and missing entries are appended. UpgradeSegmentRecords runs the link,
// attribute and material steps one after another; each works on its own list and sets its own
// changed flag, so no step depends on another's result. AddScaleAttr is the shorter path for one
// attribute list. Where the attribute list has a header, its count is rewritten before the new
// entry is appended.
constexpr wchar_t kMaterialKey[] = L"材質:";

std::wstring UpperText(std::wstring_view text)
{
    std::wstring upper(text);
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    return upper;
}

// Only the text is put in capitals, so the prefix must be given in capitals: "rtm-d" begins with
// "RT" here.
bool StartsCaseless(std::wstring_view text, std::wstring_view prefix)
{
    return text.size() >= prefix.size() && UpperText(text.substr(0, prefix.size())) == prefix;
}

// Gives at least one field, so fields[0] exists even for an empty element. A closing bar adds an
// empty last field: "a|b|" gives "a", "b" and "".
host::StringList FieldsOf(const std::wstring& element)
{
    host::StringList fields(1);
    for (const wchar_t c : element) {
        if (c == L'|')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields;
}

bool AnyBeginsWith(const host::StringList& list, std::wstring_view prefix)
{
    for (const std::wstring& element : list)
        if (std::wstring_view(element).starts_with(prefix))
            return true;
    return false;
}

// 1 rectangular, 0 circular, -1 undecided.
constexpr int kUndecided = -1;

int ShapeOfMaterial(const std::wstring& value)
{
    static constexpr std::wstring_view kRectangular[] = {L"KAKU", L"CATS", L"EN",  L"GWS",
                                                         L"SUSD", L"SYOU", L"VPD"};
    static constexpr std::wstring_view kCircular[] = {L"MARU", L"F.D",  L"FG.D", L"COAT",
                                                      L"GWR",  L"SUSS", L"VUS"};
    const std::wstring upper = UpperText(value);
    for (const std::wstring_view v : kRectangular)
        if (upper == v)
            return 1;
    for (const std::wstring_view v : kCircular)
        if (upper == v)
            return 0;
    return kUndecided;
}

int ShapeOfLinkKind(const std::wstring& kind)
{
    if (kind == L"角ダクト" || kind == L"角ダクト継手")
        return 1;
    if (kind == L"丸ダクト" || kind == L"丸ダクト継手" || kind == L"フレキシブルダクト継手")
        return 0;
    return kUndecided;
}

struct AttrShapes {
    int s016 = kUndecided;
    int s041 = kUndecided;
    bool hasScale = false;
};

// Where an id occurs twice, the last readable value wins. An S016 that is neither KAKU nor MARU
// leaves s016 undecided.
AttrShapes ShapesOf(const host::StringList& attr)
{
    AttrShapes shapes;
    // Element 0 is the header with the count, so the attributes start at 1.
    for (std::size_t i = 1; i < attr.size(); ++i) {
        const host::StringList fields = FieldsOf(attr[i]);
        const std::wstring id = UpperText(fields[0]);
        const std::wstring value = fields.size() > 1 ? UpperText(fields[1]) : std::wstring();
        if (id == L"S016" && (value == L"KAKU" || value == L"MARU"))
            shapes.s016 = value == L"KAKU" ? 1 : 0;
        else if (id == L"S041" && ShapeOfMaterial(value) != kUndecided)
            shapes.s041 = ShapeOfMaterial(value);
        if (attr[i].starts_with(L"SSCL"))
            shapes.hasScale = true;
    }
    return shapes;
}

bool IsFlag(const host::StringList& fields, std::size_t i)
{
    return fields.size() > i && (fields[i] == L"0" || fields[i] == L"1");
}

// Needs a link with an element 0. The first four fields are copied, the fifth is written empty,
// and the sixth and seventh stay if they already hold "0" or "1". For a part "RTM-D",
// "2|角ダクト|一般|x" becomes "2|角ダクト|一般|x||1|1|", and rebuilding that gives the same text.
void RebuildLink(const std::wstring& partName, SegmentRecords& records)
{
    host::StringList& link = *records.link;
    const host::StringList fields = FieldsOf(link[0]);
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::wstring(); };
    const int linkShape = ShapeOfLinkKind(field(1));
    std::wstring rebuilt;
    for (std::size_t i = 0; i < 4; ++i)
        rebuilt += field(i) + L"|";
    rebuilt += L"|";
    // An undecided shape is written as an empty field, so -1 does not reach the record.
    rebuilt += (IsFlag(fields, 5) ? field(5)
                : linkShape == kUndecided ? std::wstring()
                                          : std::to_wstring(linkShape)) + L"|";
    rebuilt += (IsFlag(fields, 6) ? field(6) : StartsCaseless(partName, L"RTM") ? L"1" : L"0");
    rebuilt += L"|";
    const host::StringList before = link;
    link = {rebuilt};
    records.linkChanged = link != before;
}

void UpgradeSegmentAttr(const std::wstring& partName, SegmentRecords& records)
{
    host::StringList& attr = *records.attr;
    const AttrShapes shapes = ShapesOf(attr);
    // S016 decides when it is readable; S041 only fills in for it.
    const int combined = shapes.s016 != kUndecided ? shapes.s016 : shapes.s041;
    bool added = false;
    if (shapes.s016 == kUndecided && combined != kUndecided && !attr.empty()) {
        // Taken before the append, the count equals the index the new entry gets. With three
        // elements the header says 3 and S016 lands at index 3; a scale entry added next makes the
        // header 4.
        const int position = RenumberAttrHeader(attr);
        attr.push_back(host::Format(L"S016|%s|9|1|%d|1|", combined == 1 ? L"KAKU" : L"MARU",
                                    position));
        added = true;
    }
    if (!shapes.hasScale && StartsCaseless(partName, L"RT")) {
        RenumberAttrHeader(attr);
        attr.push_back(kScaleAttrEntry);
        added = true;
    }
    records.attrChanged = added;
}

// A list that exists gets the entry whatever the part's name; a missing list is created only for
// names beginning with RT.
void UpgradeDuctPara(const std::wstring& partName, SegmentRecords& records)
{
    if (records.ductPara) {
        // Only the key is compared, so a material entry with another value is kept as it is.
        if (!AnyBeginsWith(*records.ductPara, kMaterialKey)) {
            records.ductPara->push_back(kMaterialEntry);
            records.ductParaChanged = true;
        }
    } else if (StartsCaseless(partName, L"RT")) {
        records.ductPara = host::StringList{kMaterialEntry};
        records.ductParaChanged = true;
    }
}

}  // namespace

// Everything from the first bar on is kept: with three elements, "1|abc" becomes "3|abc". A header
// without a bar is replaced whole.
int RenumberAttrHeader(host::StringList& attr)
{
    const int count = static_cast<int>(attr.size());
    if (attr.empty())
        return 0;
    const std::size_t bar = attr[0].find(L'|');
    attr[0] = std::to_wstring(count) + (bar == std::wstring::npos ? std::wstring() : attr[0].substr(bar));
    return count;
}

bool AddScaleAttr(const std::wstring& partName, host::StringList& attr)
{
    if (attr.empty() || !StartsCaseless(partName, L"RT") || AnyBeginsWith(attr, L"SSCL"))
        return false;
    RenumberAttrHeader(attr);
    attr.push_back(kScaleAttrEntry);
    return true;
}

// The changed flags should come in false, since the link and ductPara flags are left alone when
// their step has nothing to do.
void UpgradeSegmentRecords(const std::wstring& partName, SegmentRecords& records)
{
    if (records.link && !records.link->empty() && StartsCaseless(partName, L"RT"))
        RebuildLink(partName, records);
    if (records.attr)
        UpgradeSegmentAttr(partName, records);
    UpgradeDuctPara(partName, records);
}

}  // namespace tarvo::addin::autoroute
