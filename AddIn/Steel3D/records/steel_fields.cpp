/*
 * Turns one steel piece into one line of text and collects the lines in the order of the Add
 * calls. Add has Steel3D_FillSteelFields lay out the fields by index, then joins them. The piece
 * type decides which steel of the context applies, and the kind and member found there decide the
 * code, size, diameter and rotation fields. Numbers that are computed here all pass through
 * Steel3D_RecordNumber, while the window texts and catalogue diameters are copied as they are.
 */
#include "AddIn/Steel3D/records/steel_fields.h"

#include "AddIn/Steel3D/members.h"
#include "hostutil/files.h"

#include "host/db/object.h"
#include "host/db/open.h"

#include <cwchar>
#include <numbers>

namespace {

constexpr std::size_t kSteelFieldCount = 32;
constexpr std::size_t kBentHalfFieldCount = 33;
constexpr int kBentHalfType = 4;
constexpr int kPlateType = 5;
constexpr int kHoopLegType = 6;

struct PieceSteel {
    std::wstring kind;
    std::wstring member;
};

// Types 1 to 3 take their steel from the context; types 4 to 6 have fixed kinds. "RELB" and "BOX"
// match none of the steel names tested below, so KindCode passes them on unchanged and their size
// and diameter fields stay empty.
PieceSteel PieceSteelOf(int type, const SteelRecordContext& context)
{
    switch (type) {
        case 1:
            return {context.sideKind, context.sideMember};
        case 2:
            return {context.supportKind, context.supportMember};
        case 3:
            return {context.cageKind, context.cageMember};
        case kBentHalfType:
            return {L"RELB", L""};
        case kPlateType:
        case kHoopLegType:
            return {L"BOX", L""};
        default:
            return {};
    }
}

std::wstring RecordPoint(double x, double y, double z)
{
    return Steel3D_RecordNumber(x) + L"," + Steel3D_RecordNumber(y) + L"," +
           Steel3D_RecordNumber(z);
}

std::wstring KindCode(const std::wstring& kind)
{
    if (kind == L"丸鋼" || kind == L"パイプ")
        return L"ROD";
    if (kind == L"平鋼")
        return L"TS";
    if (kind == L"Ｌ形鋼")
        return L"AN";
    return kind;
}

// Flat bar loses two leading characters and angle steel one, so "FB50x6" would give "50x6" and
// "L50x50x6" would give "50x50x6". A member no longer than that prefix gives an empty size.
std::wstring SizeText(const std::wstring& kind, const std::wstring& member)
{
    if (kind == L"丸鋼" || kind == L"パイプ")
        return Steel3D_RecordNumber(Steel3D_LeadingNumber(member));
    if (kind == L"平鋼")
        return member.size() > 2 ? member.substr(2) : std::wstring();
    if (kind == L"Ｌ形鋼")
        return member.size() > 1 ? member.substr(1) : std::wstring();
    return {};
}

std::wstring DiameterText(const std::wstring& kind, const std::wstring& member,
                          const SteelRecordContext& context)
{
    if (kind == L"丸鋼")
        return Steel3D_RecordNumber(Steel3D_LeadingNumber(member));
    if (kind != L"パイプ")
        return {};
    // The first catalogue name equal to the member decides. If the diameter list is too short for
    // that index the field is empty; the number in the member's name is used only when the name is
    // not found or a list is missing.
    if (context.pipeNames != nullptr && context.pipeDiameters != nullptr) {
        const host::StringList& names = *context.pipeNames;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == member)
                return i < context.pipeDiameters->size() ? (*context.pipeDiameters)[i]
                                                         : std::wstring();
    }
    return Steel3D_RecordNumber(Steel3D_LeadingNumber(member));
}

}  // namespace

std::wstring Steel3D_RecordNumber(double value)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is written as "0.3" and 1200.50 as "1200.5".
    // From 1e15 on the format changes to an exponent. The longest result is far below 64
    // characters.
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%.*g", 15, value);
    return buffer;
}

double Steel3D_LeadingNumber(const std::wstring& text)
{
    std::wstring digits;
    std::size_t i = 0;
    // Everything before the first digit is skipped, a "." included, so "D19.5x2" gives 19.5 and
    // "A.5" gives 5.
    while (i < text.size() && !(text[i] >= L'0' && text[i] <= L'9'))
        ++i;
    for (; i < text.size() && ((text[i] >= L'0' && text[i] <= L'9') || text[i] == L'.'); ++i)
        digits += text[i];
    return digits.empty() ? 0.0 : ApiComn_atof(digits.c_str());
}

std::wstring Steel3D_HandleText(const host::DbObject& object)
{
    return object.GetHandle().ToText();
}

std::wstring Steel3D_HandleTextOfId(host::ObjectId id)
{
    if (id.IsNull())
        return {};
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? Steel3D_HandleText(*object) : std::wstring();
}

int Steel3D_FillSteelFields(int type, host::ObjectId id, const host::Point3d& start,
                            const host::Point3d& end, const host::Point3d& centre,
                            double rotationRad, double z, double length,
                            const SteelRecordContext& context, host::StringList& fields)
{
    // All fields start empty and keep their index, so those not set below still hold their place
    // in the line. Only type 4 gets the extra element that index 32 needs.
    fields.assign(type == kBentHalfType ? kBentHalfFieldCount : kSteelFieldCount, std::wstring());
    const PieceSteel steel = PieceSteelOf(type, context);
    fields[2] = context.heightText;
    fields[3] = context.elText.empty() ? context.heightText : context.elText;
    fields[4] = Steel3D_HandleTextOfId(id);
    fields[5] = KindCode(steel.kind);
    fields[6] = SizeText(steel.kind, steel.member);
    // The z of start and end is ignored: with z 1000 and length 250 the two points are written at
    // heights 1000 and 1250.
    fields[7] = RecordPoint(start.x, start.y, z);
    fields[8] = RecordPoint(end.x, end.y, z + length);
    fields[9] = DiameterText(steel.kind, steel.member, context);
    if (type == kBentHalfType || type == kHoopLegType) {
        fields[14] = Steel3D_RecordNumber(context.holdWidth);
        fields[15] = Steel3D_RecordNumber(context.holdThickness);
    } else if (type == kPlateType) {
        fields[14] = Steel3D_RecordNumber(context.plateH);
        fields[15] = Steel3D_RecordNumber(context.plateD);
    }
    // Rotation is recorded only for the flat bar and angle kinds. Other kinds get the literal
    // "0.0", whereas a flat bar at zero rotation gets "0" from the number format.
    const bool turned = steel.kind == L"平鋼" || steel.kind == L"Ｌ形鋼";
    fields[28] = turned ? Steel3D_RecordNumber(rotationRad * 180.0 / std::numbers::pi)
                        : std::wstring(L"0.0");
    if (type == kBentHalfType)
        fields[32] = RecordPoint(centre.x, centre.y, centre.z);
    return 0;
}

void SteelRecordLines::Add(int type, host::ObjectId id, const host::Point3d& start,
                           const host::Point3d& end, double rotationRad, double z, double length,
                           const host::Point3d& centre)
{
    // The piece should be in the drawing before it is recorded, because its handle is read through
    // the id; a null id leaves that field empty. The centre matters for type 4 alone.
    host::StringList fields;
    (void)Steel3D_FillSteelFields(type, id, start, end, centre, rotationRad, z, length, m_context,
                                  fields);
    std::wstring line;
    Steel3D_JoinSteelRecord(type, line, fields);
    m_lines.push_back(line);
}
