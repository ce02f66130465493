// The writing side of the rack piece parameters.
#include "tarvo/rack/rack_part_param_writer.h"

#include "hostutil/files.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/resources.h"
#include "tarvo/rack/rack_piece_params.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/text.h"

#include <array>
#include <optional>
#include <string_view>

namespace tarvo::rack {

namespace {

// Writes one named value by mapping its key to a place, reading the whole stored text, changing
// one item and writing the text back. SetRackPartParam tries the link keys first, then the size
// keys, then the rotation key. The two mapping functions touch no drawing data; they return
// nullopt for a key that is not theirs, which passes control to the next test.
constexpr std::size_t kPaddedLinkFields = 8;

// Where a key's value sits in the "|" separated link record, counted from 0.
struct LinkTarget {
    std::size_t field;
    bool padded;  // the record is made eight fields long first
};

std::optional<LinkTarget> LinkTargetOf(const std::wstring& key)
{
    if (key == L"VsNo:")
        return LinkTarget{2, false};
    if (key == LoadText(res::kDoubleLineProgramKey))
        return LinkTarget{3, false};
    if (key == L"CRSA:")
        return LinkTarget{6, true};
    // Both keys share field 7, so writing one replaces what the other wrote.
    if (key == L"CRSU:" || key == L"CRSD:")
        return LinkTarget{7, true};
    return std::nullopt;
}

struct SizeTarget {
    const wchar_t* list;
    std::size_t index;
};

std::optional<SizeTarget> SizeTargetOf(const std::wstring& key)
{
    // The order matters: a key's position is its index in SSP1, so "H2:" is number 3.
    static constexpr std::array<std::wstring_view, 6> kFirstListKeys = {L"W1:", L"H1:", L"W2:",
                                                                        L"H2:", L"W3:", L"H3:"};
    for (std::size_t i = 0; i < kFirstListKeys.size(); ++i)
        if (key == kFirstListKeys[i])
            return SizeTarget{L"SSP1", i};
    if (key == L"A2:" || key == L"S2:")
        return SizeTarget{L"SSP2", 0};
    return std::nullopt;
}

// The record's fields as "|" cuts them; a record ending in "|" has no empty field after it.
host::StringList LinkFieldsOf(const std::wstring& record)
{
    host::StringList fields = host::Split(record, L"|");
    // The writer puts "|" after every field. Without this step "4|7|" would be cut into three
    // fields and come back as "4|7||", one field longer with each write.
    if (!fields.empty() && fields.back().empty() && !record.empty() && record.back() == L'|')
        fields.pop_back();
    return fields;
}

int WriteLinkField(host::ObjectId piece, const LinkTarget& target, const std::wstring& value)
{
    host::StringList link =
        hostutil::XDataStrings(piece, kxcomn::kLinkApp).value_or(host::StringList{});
    if (link.empty())
        return -1;
    host::StringList fields = LinkFieldsOf(link.front());
    // Padding only lengthens: three fields become eight, while a record of nine keeps its ninth.
    if (target.padded && fields.size() < kPaddedLinkFields)
        fields.resize(kPaddedLinkFields);
    // With three fields, index 3 is out of range and the value is not stored.
    if (target.field < fields.size())
        fields[target.field] = value;
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kLinkApp, {record});
    return 0;
}

int WriteSizeListNumber(host::ObjectId piece, const SizeTarget& target, const std::wstring& value)
{
    host::StringList attributes =
        hostutil::XDataStrings(piece, kxcomn::kAttributeApp).value_or(host::StringList{});
    CAttributeData reader;
    std::wstring item;
    if (reader.GetAtAtt(&attributes, target.list, item) != 0)
        return 0;
    std::array<std::wstring, 6> numbers;
    // The count limits both the replacement and the rebuilding, so unused places of the array
    // never reach the list.
    const int count = ParseRackSizeList(item, numbers);
    if (target.index < static_cast<std::size_t>(count))
        numbers[target.index] = value;
    std::wstring list;
    // Numbers are joined by single spaces: "500 100 300 100" with "W2:" set to 400 becomes "500
    // 100 400 100".
    for (int i = 0; i < count; ++i)
        list += (i == 0 ? L"" : L" ") + numbers[static_cast<std::size_t>(i)];
    (void)reader.SetAtAtt(&attributes, target.list, list);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attributes);
    return 0;
}

}  // namespace

int SetRackPartParam(host::ObjectId piece, std::wstring key, std::wstring value)
{
    if (const auto target = LinkTargetOf(key))
        return WriteLinkField(piece, *target, value);
    if (const auto target = SizeTargetOf(key))
        return WriteSizeListNumber(piece, *target, value);
    if (key == LoadText(res::kDoubleLineAngleKey))
        (void)SetBlockRotationDegrees(piece, ApiComn_atof(value.c_str()));
    return -1;
}

}  // namespace tarvo::rack
