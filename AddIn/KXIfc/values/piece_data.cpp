/*
 * Reads the attributes, kinds and duct parameters of a piece for the value functions. Numbers are
 * stored texts converted by ApiComn_atof, and each duct parameter lookup reads the item list anew.
 * An absent duct parameter ends as 0 or an empty text, so callers can't tell it from a stored 0 or
 * empty value.
 */
#include "AddIn/KXIfc/values/piece_data.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/property_list_readers.h"
#include "hostutil/files.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/string_utils.h"

namespace kxifc {

std::wstring AttrText(host::ObjectId piece, const std::wstring& attributeId)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(piece, attributeId);
}

double AttrNumber(host::ObjectId piece, const std::wstring& attributeId)
{
    return ApiComn_atof(AttrText(piece, attributeId).c_str());
}

int RouteKind(host::ObjectId piece)
{
    // Preset because the lookup's result is ignored: when it writes nothing, -1 is returned.
    int kind = -1;
    (void)RootComn_GetBlockRootKind(piece, kind);
    return kind;
}

int PieceKind(host::ObjectId piece)
{
    return KxComn_GetRootType(piece, nullptr);
}

bool IsStraightKind(int pieceKind)
{
    return pieceKind == 1 || pieceKind == 7;
}

double DuctParaNumber(host::ObjectId piece, const std::wstring& keyWithColon)
{
    std::wstring text;
    return GetDuctParaNumber(piece, keyWithColon, text);
}

double GetDuctParaNumber(host::ObjectId piece, const std::wstring& keyWithColon, std::wstring& text)
{
    // Cleared first, as the search leaves its output unchanged when the key is absent.
    text.clear();
    if (ValueOfKeyInParameterList(DuctParaItems(piece), keyWithColon, text) != 0)
        return 0;
    return ApiComn_atof(text.c_str());
}

int GetDuctParaVsNo(host::ObjectId piece)
{
    return static_cast<int>(DuctParaNumber(piece, L"VsNo:"));
}

std::wstring FittingCode(host::ObjectId piece)
{
    // The code keeps its stored case, so callers compare it without regard to case or convert it
    // first.
    std::wstring code;
    (void)ValueOfKeyInParameterList(DuctParaItems(piece), LoadIfcString(res::kFittingCodeKey),
                                    code);
    return code;
}

std::wstring NumberText(double value)
{
    return TrimNumberText(KxComn_RealFormat(value, 1, 1));
}

}  // namespace kxifc
