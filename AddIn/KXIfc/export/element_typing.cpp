/*
 * Gives one exported IFC element the type of the drawing part behind it. TypeElement gets the part
 * from the element's layer name and hands over to TypePart, which reads the part's records, takes
 * the first fitting table row or a default one, and then writes property sets, element record,
 * type record and type relation in that order. RowIsShort has to clear a row before RowMatches may
 * index into it, and ConditionHolds decides each single condition. All output and new entity
 * numbers come from the one CIfcText model. A property set that cannot be written ends the work
 * with -1 before TypePart writes the element record.
 */
#include "AddIn/KXIfc/export/element_typing.h"

#include "AddIn/KXIfc/export/part_kinds.h"
#include "AddIn/KXIfc/export/property_sets.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/routines/entity_records.h"
#include "AddIn/KXIfc/values/pipe_part_values.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kxifc {

namespace {

// Fields of a Property.csv row, 0-based.
namespace property_field {
constexpr std::size_t kKind = 0;
constexpr std::size_t kEntity = 2;
constexpr std::size_t kTypeEntity = 3;
constexpr std::size_t kPredefinedType = 4;
constexpr std::size_t kOwnSet = 5;
constexpr std::size_t kExtra1 = 6;
constexpr std::size_t kSources = 9;
constexpr std::size_t kExpected = 10;
constexpr std::size_t kNameAttribute = 11;
// Nine fields cover indexes 0 to 8, enough for the three extras at 6, 7 and 8 but not for the
// condition fields, which RowIsShort checks separately.
constexpr std::size_t kTaking = 9;  // fields a row needs to take part at all
}  // namespace property_field

// What the route kind decides: the code a row's kind field must equal, the common set of the kind
// (empty for equipment), and the letter put behind the row's three extras.
struct TypedKind {
    std::wstring code;
    std::wstring commonSet;
    std::wstring setLetter;
};

std::optional<TypedKind> KindOf(int routeKind, const host::StringList& attributes)
{
    switch (routeKind) {
        case kTypedEquipment:
            return TypedKind{L"S", L"", L"K"};
        case kTypedPipe:
            return TypedKind{L"P", L"PipeCommon", L"P"};
        case kTypedDuct: {
            // Duct rows are told apart by this attribute. KAKU becomes K and MARU becomes M;
            // another value stays as it is and then fits only rows whose kind field holds the same
            // text.
            std::wstring code = AttrValueFromArray(attributes, L"S016");
            if (code == L"KAKU")
                code = L"K";
            else if (code == L"MARU")
                code = L"M";
            return TypedKind{code, L"DuctCommon", L"D"};
        }
        default:
            return std::nullopt;
    }
}

// The part of the element: the handle in the name of its layer record ("_KX_3D" + handle). A
// layer of another name ("3D", "A1") is no part layer, even where its name reads as a handle.
host::ObjectId PartOfElement(const host::StringList& element)
{
    std::wstring name = QuotedText(element[element_desc::kLayer]);
    if (!name.starts_with(L"_KX_3D"))
        return {};
    // "_KX_3D2A5" leaves "2A5", which is then read as a handle.
    host::ReplaceAll(name, L"_KX_3D", L"");
    const auto handle = host::Handle::FromText(name);
    const host::Database* db = host::WorkingDatabase();
    // A null id stands for every failure here, and TypeElement turns it into -1.
    if (!handle || db == nullptr)
        return {};
    const auto id = db->IdFromHandle(*handle);
    return id ? *id : host::ObjectId{};
}

// The part's values, read once in TypePart so that testing many rows does not go back to the
// drawing.
struct PartValues {
    host::StringList attributes;
    host::StringList ductPara;
    int rootType = -1;
    std::wstring kindWord;  // PartKindWord of the part
};

std::wstring PartNameOf(host::ObjectId part)
{
    std::array<wchar_t, 260> name{};
    return KxComn_GetIDByBlockName(part, name.data()) == 0 ? std::wstring(name.data())
                                                           : std::wstring{};
}

// The key counts only for KX_ATTR and KX_DUCTPARA. An unknown source gives empty text, which still
// fulfils an empty expected value or one such as "!X".
std::wstring ConditionValue(const PartValues& part, const std::wstring& source,
                            const std::wstring& key)
{
    if (source == L"KX_ATTR")
        return AttrValueFromArray(part.attributes, key);
    if (source == L"KX_DUCTPARA")
        return DuctParaValue(part.ductPara, key);
    if (source == L"KX_ELEMENT")
        return std::to_wstring(part.rootType);
    if (source == L"KX_PART")
        return part.kindWord;
    return {};
}

// Every condition has to hold. Sources "KX_ATTR:S016,KX_PART" with expected "KAKU,!X" ask for S016
// equal to KAKU and a kind word other than X. Expected values are indexed without a check, so call
// this only for rows RowIsShort has let through.
bool RowMatches(const host::StringList& row, const PartValues& part)
{
    const std::wstring& sources = row[property_field::kSources];
    // A row without conditions fits every part of its kind. As the first fitting row wins, rows
    // for special cases must stand above it.
    if (sources.empty())
        return true;
    const std::wstring& expected = row[property_field::kExpected];
    // When this source is the whole field, the expected field is a plain list of root types: "3&7"
    // fits type 7. The "!" and "*" forms have no meaning here; they work only for KX_ELEMENT
    // inside a longer list of sources.
    if (sources == L"KX_ELEMENT") {
        const std::wstring type = std::to_wstring(part.rootType);
        for (const std::wstring& number : host::Split(expected, L"&"))
            if (number == type)
                return true;
        return false;
    }
    const host::StringList pairs = host::Split(sources, L",");
    const host::StringList wanted = host::Split(expected, L",");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const host::StringList parts = host::Split(pairs[i], L":");
        const std::wstring key = parts.size() == 2 ? parts[1] : std::wstring{};
        if (!ConditionHolds(ConditionValue(part, parts.empty() ? L"" : parts[0], key), wanted[i]))
            return false;
    }
    return true;
}

// A row the check would read past: too few fields for its kind, or fewer expected values than
// condition pairs.
bool RowIsShort(const host::StringList& row, const std::wstring& code)
{
    if (row.size() < property_field::kTaking)
        return true;
    // Rows of another kind are never matched, so their missing condition fields do not matter and
    // are not reported.
    if (row[property_field::kKind] != code)
        return false;
    if (row.size() <= property_field::kSources)
        return true;
    const std::wstring& sources = row[property_field::kSources];
    if (sources.empty())
        return false;
    if (row.size() <= property_field::kExpected)
        return true;
    if (sources == L"KX_ELEMENT")
        return false;
    // Two sources with one expected value make the row short. Surplus expected values do no harm,
    // because RowMatches counts by the sources.
    return host::Split(row[property_field::kExpected], L",").size() <
           host::Split(sources, L",").size();
}

void NoteShortRow(CIfcText& model, std::size_t rowNumber)
{
    const std::wstring message =
        host::Format(L"Property.csv:row %d has too few fields\n", static_cast<int>(rowNumber));
    // The table is walked again for each part, so the same short row turns up repeatedly;
    // comparing the finished text keeps it to one message.
    const auto& messages = model.Messages();
    if (std::find(messages.begin(), messages.end(), message) == messages.end())
        model.AddMessage(message);
}

std::wstring NextTypingId(CIfcText& model)
{
    return L"#" + std::to_wstring(model.TakeEntityNumber());
}

}  // namespace

// The forms are tried in a fixed order: equal text, "!", "&", then "*". The order decides how
// mixed forms are read.
bool ConditionHolds(const std::wstring& value, const std::wstring& expected)
{
    if (value == expected)
        return true;
    // The rest is compared as a whole: "!A&B" rules out only the text "A&B", not A or B alone.
    if (expected.starts_with(L'!'))
        return value != expected.substr(1);
    // Since this comes before the "*" test, "*A&B" means exactly "*A" or exactly "B", with no
    // search inside the value.
    if (expected.find(L'&') != std::wstring::npos) {
        const host::StringList alternatives = host::Split(expected, L"&");
        return std::find(alternatives.begin(), alternatives.end(), value) != alternatives.end();
    }
    if (expected.starts_with(L'*')) {
        const std::wstring rest = expected.substr(1);
        // "*" alone asks for any value that is not empty; "*AB" asks for AB anywhere in the value.
        return rest.empty() ? !value.empty() : value.find(rest) != std::wstring::npos;
    }
    return false;
}

int TypeElement(CIfcText& model, const host::StringList& element, host::ObjectId& reference,
                PropertyRecordIndex* index)
{
    // The size is checked first because PartOfElement indexes into the description.
    if (element.size() < element_desc::kSize)
        return -1;
    const host::ObjectId part = PartOfElement(element);
    if (part.IsNull() || FindModelReference(part, reference) != 0)
        return -1;
    return TypePart(model, element, part, index);
}

int TypePart(CIfcText& model, const host::StringList& element, host::ObjectId part,
             PropertyRecordIndex* index)
{
    if (element.size() < element_desc::kSize || part.IsNull())
        return -1;
    PartValues values;
    // A missing record becomes an empty list, so a part without attributes can still be typed.
    values.attributes = hostutil::XDataStrings(part, L"KX_ATTR").value_or(host::StringList{});
    values.ductPara = hostutil::XDataStrings(part, L"KX_DUCTPARA").value_or(host::StringList{});
    int routeKind = -1;
    if (RootComn_GetBlockRootKind(part, routeKind) != 0)
        return -1;
    const auto kind = KindOf(routeKind, values.attributes);
    if (!kind)
        return -1;
    values.rootType = KxComn_GetRootType(part, nullptr);
    const ExportPartKind partKind =
        PartKindOf(routeKind, PartNameOf(part), values.attributes, values.ductPara);
    // The kind word has to be set before the row search, since KX_PART conditions compare it.
    values.kindWord = PartKindWord(partKind);

    const host::StringList* row = nullptr;
    const auto& table = model.PropertyTable();
    // The search ends at the first fitting row, so short rows below it are not looked at or
    // reported for this part.
    for (std::size_t i = 0; i < table.size() && row == nullptr; ++i) {
        if (RowIsShort(table[i], kind->code)) {
            NoteShortRow(model, i + 1);
            continue;
        }
        if (table[i][property_field::kKind] == kind->code && RowMatches(table[i], values))
            row = &table[i];
    }
    // A part the table has no row for is typed by its kind all the same: a route part left a
    // proxy would reach the receiving program as an unknown object.
    const host::StringList fallback =
        DefaultTypingRow(routeKind, kind->code, partKind, values.attributes);
    const host::StringList& r = row != nullptr ? *row : fallback;

    // The set writers get four extras: fields 6 to 8 of the row and the set letter, for a pipe the
    // three fields and "P".
    host::StringList extras(r.begin() + property_field::kExtra1,
                            r.begin() + property_field::kExtra1 + 3);
    extras.push_back(kind->setLetter);
    if (WritePropertySet(model, L"Common", element, part, &extras, index) != 0)
        return -1;
    const std::wstring& ownSet = r[property_field::kOwnSet];
    // Equipment has no common set of its own. For pipes and ducts it is left out when the row's
    // own set has the same name in any case, as that set is written just below.
    if (routeKind != kTypedEquipment && !host::EqualCaseless(ownSet, kind->commonSet) &&
        WritePropertySet(model, kind->commonSet, element, part, &extras, index) != 0)
        return -1;
    // Equipment takes its own set through the list writer. Pipes and ducts use the ordinary one,
    // this time without the extras.
    const int own = routeKind == kTypedEquipment
                        ? WriteListPropertySet(model, ownSet, element, part, index)
                        : WritePropertySet(model, ownSet, element, part, nullptr, index);
    if (own != 0)
        return -1;
    // A riser also writes the part set of its symbol, for the import to place the symbol again.
    const std::wstring partSet = L"PipePart";
    if (routeKind == kTypedPipe && IsRiserPartName(PartNameOf(part)) &&
        !host::EqualCaseless(ownSet, partSet) &&
        WritePropertySet(model, partSet, element, part, nullptr, index) != 0)
        return -1;

    // RowIsShort does not ask for this field, so a fitting row may end before it; a missing and an
    // empty field both lead to SNAM.
    const std::wstring nameAttribute =
        r.size() > property_field::kNameAttribute && !r[property_field::kNameAttribute].empty()
            ? r[property_field::kNameAttribute]
            : std::wstring(L"SNAM");
    // Every element carries a name: the row's attribute, else the part's estimate name, else
    // its kind.
    std::wstring name = AttrValueFromArray(values.attributes, nameAttribute);
    if (name.empty())
        name = AttrValueFromArray(values.attributes, L"SNAM");
    if (name.empty())
        name = values.kindWord;
    // Encoding comes after the last fallback, so whichever text was chosen is fit to stand between
    // the quotes of the record.
    name = EncodeStepText(name);
    const std::wstring& id = element[element_desc::kId];
    const std::wstring& owner = element[element_desc::kOwnerHistory];
    // The id, global id, placement and representation are carried over, so records that refer to
    // the element by its id still reach it.
    const std::wstring record =
        host::Format(L"%s= IFC%s('%s', %s, '%s', '', $, %s, %s, $);", id,
                     r[property_field::kEntity], element[element_desc::kGlobalId], owner, name,
                     element[element_desc::kPlacement], element[element_desc::kRepresentation]);
    const std::wstring& lineText = element[element_desc::kLineIndex];
    const int line = host::WtoI(lineText);
    // Empty text, not the number, asks for a new line. A given index is checked against the line
    // count before the record there is replaced.
    if (lineText.empty())
        model.AppendNewLine(record);
    else if (line >= 0 && static_cast<std::size_t>(line) < model.LineCount())
        model.SetLineAt(static_cast<std::size_t>(line), record);
    // Kept in a variable because the relation below has to name the type record. Each call makes a
    // new type object, so elements do not share one.
    const std::wstring typeId = NextTypingId(model);
    // The predefined type goes in without quotes or dots added, so the row must hold the complete
    // token.
    model.AppendNewLine(host::Format(L"%s= IFC%s('%s', %s, '', '', $, $, $, $, $, %s);", typeId,
                                     r[property_field::kTypeEntity], CIfcText::NewGlobalId(), owner,
                                     r[property_field::kPredefinedType]));
    model.AppendNewLine(host::Format(L"%s= %s('%s', %s, $, $, (%s), %s);", NextTypingId(model),
                                     L"IFCRELDEFINESBYTYPE", CIfcText::NewGlobalId(), owner, id,
                                     typeId));
    // The caller sorts the elements into its pipe, duct and equipment groups by this value.
    return routeKind;
}

}  // namespace kxifc
