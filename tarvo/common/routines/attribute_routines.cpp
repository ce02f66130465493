// Part attribute reads and the elevation text.
#include "tarvo/common/routines/attribute_routines.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/annotation_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Reads part attributes as text, compares them, and brings a stored elevation back in line with
// the part's base and height. The plain part reads share one helper that keeps "no value" (null id
// or missing attribute) apart from an empty text, and each caller decides what absence means: 0,
// empty text or false. The elevation update works on the whole record instead, because it may have
// to write it back.
std::optional<std::wstring> PartAttribute(host::ObjectId part, const std::wstring& attributeId)
{
    if (part.IsNull())
        return std::nullopt;
    return tarvo::AttributeValue(tarvo::AttributesOf(part), attributeId);
}

}  // namespace

int KxceComn_GetETAT(host::ObjectId part)
{
    const auto value = PartAttribute(part, L"ETAT");
    return value ? host::WtoI(*value) : 0;
}

void KxceComn_GetAttValue(std::wstring& out, const std::wstring& attributeId,
                          const host::StringList* items, host::ObjectId part)
{
    out.clear();
    if (items == nullptr) {
        out = PartAttribute(part, attributeId).value_or(L"");
        return;
    }
    // An item begins with its ID as its whole first field: "S30" must not take the value of
    // "S304|...". The ID may be given with its "|".
    const std::wstring_view id = std::wstring_view(attributeId).substr(
        0, attributeId.ends_with(L'|') ? attributeId.size() - 1 : attributeId.size());
    for (const std::wstring& item : *items) {
        const auto first = item.find(L'|');
        if (std::wstring_view(item).substr(0, first) != id)
            continue;
        // An item "S30" without a bar matches the ID but holds no value: the search ends with out
        // empty, even when a later item has one.
        if (first == std::wstring::npos)
            return;
        const auto second = item.find(L'|', first + 1);
        // In "S30|12|x" the bars stand at 3 and 6, so 6 - 3 - 1 = 2 characters from index 4 give
        // "12". Without a second bar the rest of the item is the value.
        out = item.substr(first + 1,
                          second == std::wstring::npos ? std::wstring::npos : second - first - 1);
        return;
    }
}

bool KxceComn_PartAttributeEquals(host::ObjectId part, const std::wstring& attributeId,
                                  const std::wstring& text)
{
    const auto value = PartAttribute(part, attributeId);
    // A missing attribute differs from an empty one: it gives false even when text is empty.
    return value && *value == text;
}

bool KxceComn_TableAttributeEquals(const std::wstring& tableFile, const std::wstring& attributeId,
                                   const std::wstring& text)
{
    const auto rows = kxcomn::ReadTable(tableFile, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return false;
    // The first row with the ID decides and later duplicates are not looked at. The size test
    // comes first so that row[1] exists.
    for (const host::StringList& row : *rows)
        if (row.size() >= 2 && row[0] == attributeId)
            return row[1] == text;
    return false;
}

bool KxceComn_UpdateElevationText(host::ObjectId part, std::wstring& out)
{
    // The pipe notes' settings say how heights are noted: "EL" when elevations are written,
    // otherwise their level text.
    const AutoAnnoNoteSettings& notes = AutoAnno_Settings().pipe;
    // A level text that is itself "el" passes the test below as well, since case is ignored there.
    const std::wstring kind = notes.elevation ? L"EL" : notes.heightPrefix;
    if (tarvo::ReadOption(L"EL_ROUTE") != L"ON" || host::CompareCaseless(kind, L"EL") != 0)
        return false;
    host::StringList record = tarvo::AttributesOf(part);
    const auto elevation = tarvo::AttributeValue(record, L"SELV");
    if (!elevation || elevation->empty())
        return false;
    // From here on out has a value, so the result is true even when the correction cannot be
    // written.
    out = *elevation;
    const auto base = tarvo::AttributeValue(record, L"SELD");
    if (!base || base->empty())
        return true;
    const double wanted =
        host::WtoF(*base) + host::WtoF(tarvo::AttributeValue(record, L"S401").value_or(L""));
    // With SELD 1000 and S401 250, an SELV of 1250.8 is 0.8 off and stays; 1252 is 2 off and
    // becomes "1250".
    if (std::fabs(host::WtoF(*elevation) - wanted) <= 1.0)
        return true;
    const std::wstring corrected = host::Format(L"%.0f", wanted);
    // The caller gets the corrected text only after the part's record was written; otherwise it
    // keeps the text the part still holds.
    if (tarvo::SetAttributeValue(record, L"SELV", corrected) &&
        hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record) ==
            hostutil::XDataWrite::Written)
        out = corrected;
    return true;
}

bool KxceComn_IsReibaiSize() { return tarvo::ReadOption(L"REIBAI_SIZE").starts_with(L"ON"); }

int KxceComn_DefaultNoteCheck(host::ObjectId) { return 1; }

int KxceComn_ReadPlaneRecord(host::ObjectId object, const std::wstring& suffix,
                             host::StringList& out)
{
    auto strings = hostutil::XDataStrings(object, L"KX_PLANE" + suffix);
    // Overwritten on failure too, so strings of an earlier call do not linger. Moving the list out
    // leaves the optional engaged, and the return below can still test it.
    out = strings ? std::move(*strings) : host::StringList{};
    return strings ? 0 : 1;
}
