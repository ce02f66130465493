// Record readers of route parts and the size-table path of a part.
#include "tarvo/duct/core/part_record_readers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <optional>

int DuctCore_GetRecordValue(const std::wstring& record, std::wstring& field)
{
    // The field is emptied before any test, so a value from an earlier call cannot survive. A
    // record such as "A|12|B" gives "12", while a record without "|" still returns 0 with an empty
    // field: 0 means that there was a record, not that a value was found.
    field.clear();
    if (record.empty())
        return -1;
    const host::StringList fields = host::Split(record, L"|");
    if (fields.size() > 1)
        field = fields[1];
    return 0;
}

int DuctCore_GetRouteShapeSize(host::ObjectId id, int& shape, double& width, double& height,
                               double& diameter, double& level)
{
    const host::StringList record = tarvo::AttributesOf(id);
    if (record.empty())
        return -1;
    // Turning a missing S016 into an empty text lets one test send both a missing and an empty
    // item on to S041.
    std::wstring shapeText = tarvo::AttributeValue(record, L"S016").value_or(L"");
    if (shapeText.empty())
        shapeText = tarvo::AttributeValue(record, L"S041").value_or(L"");
    const bool round = host::EqualCaseless(shapeText, L"MARU");
    if (!round && !host::EqualCaseless(shapeText, L"KAKU"))
        return -1;
    shape = round ? 0 : 1;
    // Success depends on the item being present, not on what its text holds. A missing item leaves
    // the caller's variable as it was, so callers must check the return value before using the
    // sizes.
    auto read = [&](const wchar_t* itemId, double& out) {
        const auto value = tarvo::AttributeValue(record, itemId);
        if (value)
            out = host::WtoF(*value);
        return value.has_value();
    };
    if (round) {
        if (!read(L"S120", diameter))
            return -1;
    } else if (!read(L"S121", width) || !read(L"S122", height)) {
        // The || stops at the first missing item: without S121 the height is not read either.
        return -1;
    }
    return read(L"S401", level) ? 0 : -1;
}

double DuctCore_GetLevelS401(host::ObjectId id, std::wstring* text)
{
    CAttributeData attributes;
    const std::wstring value = attributes.GetValueAttID(id, L"S401");
    if (text != nullptr)
        *text = value;
    return host::WtoF(value);
}

double DuctCore_GetHeightOrDiameter(host::ObjectId id, int heightItem)
{
    CAttributeData attributes;
    return static_cast<double>(
        host::WtoI(attributes.GetValueAttID(id, heightItem != 0 ? L"S122" : L"S120")));
}

std::wstring DuctCore_GetDuctParaByKey(host::ObjectId id, const std::wstring& key)
{
    std::wstring value;
    (void)DuctCore_GetPartParaValue(id, key, value);  // left empty when absent
    return value;
}

int DuctCore_SplitNameSize(const std::wstring& text, std::wstring& name, std::wstring& rest)
{
    return tarvo::duct::SplitNameSize(text, name, rest, true);
}

namespace tarvo::duct {

int SplitNameSize(const std::wstring& text, std::wstring& name, std::wstring& rest,
                  bool trailingBlankEnds)
{
    // This return comes before the clearing, so for an empty text name and rest keep what the
    // caller had in them.
    if (text.empty())
        return 0;
    name.clear();
    rest.clear();
    // Each blank is tried in turn as the split, since the file name may hold blanks itself. "A
    // B.csv 200" first gives the name "A", which does not end the search, then "A B.csv" with the
    // rest "200" and the result 2.
    for (std::size_t blank = text.find(L' '); blank != std::wstring::npos;
         blank = text.find(L' ', blank + 1)) {
        name = text.substr(0, blank);
        rest = text.substr(blank + 1);
        // The length test must come first, because the subtraction would wrap round for a name
        // shorter than four characters.
        if (name.size() >= 4 && host::EqualCaseless(name.substr(name.size() - 4), L".csv"))
            return 2;
        if (trailingBlankEnds && blank + 1 == text.size())
            return 2;
    }
    // Only the name is reset here; rest keeps the text after the last blank tried. "ABC 200"
    // therefore gives the name "ABC 200", the rest "200" and the result 1.
    name = text;
    return 1;
}

}  // namespace tarvo::duct

namespace tarvo::duct {

std::optional<PartTableLink> PartTableLinkOf(host::ObjectId id, const std::wstring& routeFolder,
                                             bool withType)
{
    host::StringList link;
    // The emptiness test protects the link.front() calls further down, which need at least one
    // string.
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return std::nullopt;
    if (!tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey))
        return std::nullopt;
    const std::wstring partsFolder =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey);
    const host::StringList fields = host::Split(link.front(), L"|");
    CAttributeData attributes;
    // Link fields that are not there become empty components instead of ending the search here;
    // LibraryFilePath then refuses the path and the caller gets nullopt.
    const std::wstring division = fields.size() > 1 ? fields[1] : std::wstring();
    const std::wstring kind = fields.size() > 2 ? fields[2] : std::wstring();
    const std::wstring material = attributes.GetValueAttID(id, L"SZAI");
    const auto tablePath =
        withType ? LibraryFilePath(partsFolder, routeFolder,
                                   {division, kind, attributes.GetValueAttID(id, L"STYP"),
                                    material, material},
                                   L".csv")
                 : LibraryFilePath(partsFolder, routeFolder, {division, kind, material, material},
                                   L".csv");
    if (!tablePath)
        return std::nullopt;
    return PartTableLink{*tablePath, link.front()};
}

}  // namespace tarvo::duct

int DuctCore_ReadPartTable(host::ObjectId id, int shape, double width, double height,
                           double diameter, double level)
{
    // The table is resolved before the engine state is touched, so a part without a usable path
    // leaves the values of the previous part complete.
    const auto table = tarvo::duct::PartTableLinkOf(id, tarvo::duct::CurrentRouteFolder(), true);
    if (!table)
        return -1;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    tarvo::duct::PartTableValues& values = engine.partTable;
    values.tablePath = table->tablePath;
    values.linkText = table->linkText;
    // Only the sizes of the given shape are written. After a round part widthB and heightB still
    // hold earlier values, so readers must know the shape before they use size set B.
    if (shape != 0) {
        values.widthB = width;
        values.heightB = height;
    } else {
        values.diameterB = diameter;
    }
    engine.dragState.startHeight = level;
    engine.dragState.currentHeight = level;
    return 0;
}

int DuctCore_GetLinkRecordFlag(const host::StringList& record)
{
    if (record.empty() || record.front().empty())
        return 0;
    const host::StringList fields = host::Split(record.front(), L"|");
    // The field is counted from the end: "a|b|7|x" has four fields, so index 2 is read and gives
    // 7. The size test keeps the unsigned subtraction from wrapping when there is a single field.
    return fields.size() < 2 ? 0 : host::WtoI(fields[fields.size() - 2]);
}
