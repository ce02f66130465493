// The attribute writers of the write-back: one value of a record's entries set by key, the size
// attributes of pipes and ducts, the size text of fittings, and the air volumes and capacities
// set on what the user selects.
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/calc/record_values.h"
#include "AddIn/KxKXCAL/toolbox/text_lists.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/selection.h"

namespace {

constexpr short kRefrigerantKind = 5;

std::wstring Number(double value)
{
    return host::Format(L"%g", value);
}

// A pipe's size text: the refrigerant texts joined with "x" (the third for a three-pipe section
// only) for the building-multi sizing, else the size.
std::wstring SizeText(short kind, const CalElement& element)
{
    if (kind != kRefrigerantKind)
        return Number(element.width);
    std::wstring text = element.texts[0] + L"x" + element.texts[1];
    if (element.threePipe != 0)
        text += L"x" + element.texts[2];
    return text;
}

bool IsTeeLike(const cKXCAL_ComFunc& calc, host::ObjectId fitting)
{
    return calc.GetRouteKindClass(fitting) == 2;
}

// The entities the user selects with the host's default prompt; empty when none.
host::ObjectIdList SelectedEntities()
{
    host::SelectionSetName name{};
    if (host::SelectionGet(L"", nullptr, nullptr, nullptr, name) != host::Status::Normal)
        return {};
    host::ObjectIdList ids;
    std::int32_t length = 0;
    (void)host::SelectionLength(name, length);
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(name, i, id) == host::Status::Normal)
            ids.push_back(id);
    }
    (void)host::SelectionFree(name);
    return ids;
}

}  // namespace

namespace kxcal {

ValueWrite SetRecordValue(const cKXCAL_ComFunc& calc, host::ObjectId id, std::wstring_view key,
                          std::wstring_view value, std::wstring_view app)
{
    const std::wstring separator = app == kDuctParaApp ? L":" : L"|";
    host::StringList texts;
    if (!calc.ReadXDataStrings(id, texts, app))
        return ValueWrite::Failed;
    const std::wstring wanted = host::Trim(key);
    bool found = false;
    std::vector<std::wstring> fields;
    for (std::wstring& text : texts) {
        if (CalComn_SplitQuoted(text, separator, fields) < 2 || fields[0] != wanted)
            continue;
        fields[1] = std::wstring(value);
        text = CalComn_JoinTexts(fields, separator);
        found = true;  // every entry of the key, not only the first
    }
    // A key the record lacks is not added, and the record is not rewritten: a rewrite would
    // drop its other groups for nothing.
    if (!found)
        return ValueWrite::NoKey;
    return calc.WriteXDataStrings(id, texts, app) ? ValueWrite::Written : ValueWrite::Failed;
}

}  // namespace kxcal

bool cKXCAL_ComFunc::ReadXDataStrings(host::ObjectId id, host::StringList& texts,
                                      std::wstring_view app) const
{
    return kxaddin::ReadXDataStrings(id, app, texts);
}

bool cKXCAL_ComFunc::WriteXDataStrings(host::ObjectId id, const host::StringList& texts,
                                       std::wstring_view app) const
{
    return kxaddin::WriteXDataStrings(id, texts, app);
}

bool cKXCAL_ComFunc::SetXDataValue(host::ObjectId id, std::wstring_view key,
                                   std::wstring_view value, std::wstring_view app) const
{
    return kxcal::SetRecordValue(*this, id, key, value, app) == kxcal::ValueWrite::Written;
}

bool cKXCAL_ComFunc::WriteSizeAttribute(const CalElement& element) const
{
    return SetXDataValue(element.id, L"S120", SizeText(Kind(), element), kxcal::kAttributeApp);
}

bool cKXCAL_ComFunc::WriteRectDuctSize(const CalElement& element) const
{
    return SetXDataValue(element.id, L"S121", Number(element.width), kxcal::kAttributeApp) &&
           SetXDataValue(element.id, L"S122", Number(element.height), kxcal::kAttributeApp);
}

bool cKXCAL_ComFunc::WriteRoundDuctSize(const CalElement& element) const
{
    return SetXDataValue(element.id, L"S120", Number(element.width), kxcal::kAttributeApp);
}

bool cKXCAL_ComFunc::WriteFittingSizeText(const CalElement& element) const
{
    return SetXDataValue(element.id, L"SSP1", ComposeFittingSizeText(element.id),
                         kxcal::kAttributeApp);
}

std::wstring cKXCAL_ComFunc::ComposeFittingSizeText(host::ObjectId fitting) const
{
    host::ObjectIdList run, branch;
    if (!SplitLinkedPieces(fitting, run, branch) || run.empty())
        return {};
    const CalElement* largest = nullptr;
    for (const host::ObjectId piece : run) {
        const CalElement* element = ElementOf(piece);
        if (element != nullptr && element->width > 0.0 &&
            (largest == nullptr || element->width > largest->width))
            largest = element;
    }
    if (largest == nullptr)
        return {};
    const std::wstring runText = SizeText(Kind(), *largest);
    if (runText.empty())
        return {};
    host::ObjectId parent;
    if (!GetParentElement(fitting, parent) || parent.IsNull())
        return IsTeeLike(*this, fitting) ? runText + L"x" + runText + L"x" + runText
                                         : runText + L"x" + runText;
    std::wstring text = runText;
    for (const host::ObjectId piece : branch) {
        const CalElement* element = ElementOf(piece);
        if (element != nullptr && element->routeKind != 0 && HasPipeKind(piece))
            text += L"x" + SizeText(Kind(), *element);
    }
    if (IsTeeLike(*this, fitting) || branch.empty())
        text += L"x" + runText;
    return text;
}

bool cKXCAL_ComFunc::SetAirflowAttribute(host::ObjectId id, double airVolume) const
{
    // Only a part that carries an air volume already gets the new one: an empty one stays.
    if (!kxcal::PartAttribute(id, L"S100").empty())
        (void)SetXDataValue(id, L"S100", Number(airVolume), kxcal::kAttributeApp);
    return true;
}

bool cKXCAL_ComFunc::SetCapacityAttribute(host::ObjectId id, int unitKind, double capacity) const
{
    const wchar_t* key = unitKind == 1 ? L"SA01" : L"SA02";
    if (!kxcal::PartAttribute(id, key).empty())
        (void)SetXDataValue(id, key, Number(capacity), kxcal::kAttributeApp);
    return true;
}

bool cKXCAL_ComFunc::SetAirflowOfSelection(double airVolume) const
{
    const host::ObjectIdList ids = SelectedEntities();
    for (const host::ObjectId id : ids)
        (void)SetAirflowAttribute(id, airVolume);
    return !ids.empty();
}

bool cKXCAL_ComFunc::SetCapacityOfSelection(int unitKind, double capacity) const
{
    const host::ObjectIdList ids = SelectedEntities();
    for (const host::ObjectId id : ids)
        (void)SetCapacityAttribute(id, unitKind, capacity);
    return !ids.empty();
}
