/*
 * Reads beam sizes and levels out of the attribute texts of symbol blocks and finds the symbol
 * that belongs to a given place. The collector walks model space, keeps inserts of the right block
 * and hands each to the reader, which turns the texts into numbers. The search works on such a
 * list, comparing direction first and distance second. Directions are radians, and the one passed
 * to the search must be reduced to a half turn like the stored ones.
 */
#include "AddIn/KXTA/members/girder_symbols.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <string>

namespace kxta {

namespace {

constexpr wchar_t kGirderSymbolBlock[] = L"B_SYMBOL1";
constexpr wchar_t kLevelTag[] = L"B_LEVEL2";
constexpr wchar_t kSizeTag[] = L"B_SIZE2";
constexpr wchar_t kFloorHeightTag[] = L"FLOORHEIGHT";
constexpr wchar_t kZeroLevel[] = L"%%P0";  // ±0
constexpr double kSameDirection = 1e-5;

// Where the size text is cut: the first of "x", "X", "ｘ" found, at its leftmost place.
std::size_t SizeSeparator(const std::wstring& size)
{
    // The order of the separators decides, not their places: "x" is looked for in the whole text
    // before "X" is tried.
    for (const std::wstring& separator :
         {std::wstring(L"x"), std::wstring(L"X"), LoadText(res::kFullWidthX)}) {
        const std::size_t at = size.find(separator);
        if (at != std::wstring::npos)
            return at;
    }
    return std::wstring::npos;
}

}  // namespace

// Position and direction are written before the size is checked, so a false answer can leave the
// symbol partly changed.
bool ReadGirderSymbol(host::ObjectId id, GirderSymbol& symbol)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return false;
    symbol.direction = reference->RotationRad();
    ReduceToHalfTurn(symbol.direction);
    symbol.position = reference->Position();
    std::wstring level, size, floorHeight;
    for (const host::ObjectId attributeId : reference->AttributeIds()) {
        auto attribute = host::OpenForRead<host::Attribute>(attributeId);
        if (!attribute)
            continue;
        const std::wstring& tag = attribute->Tag();
        if (tag == kLevelTag)
            level = attribute->TextString();
        else if (tag == kSizeTag)
            size = attribute->TextString();
        else if (tag == kFloorHeightTag)
            floorHeight = attribute->TextString();
    }
    const std::size_t separator = SizeSeparator(size);
    if (separator == std::wstring::npos)
        return false;
    const double levelValue = level == kZeroLevel ? 0.0 : host::WtoF(level);
    symbol.width = host::WtoF(std::wstring_view(size).substr(0, separator));
    symbol.depth = host::WtoF(std::wstring_view(size).substr(separator + 1));  // one character
    // Floor height 3000, level -50 and size 400x600 give 3000 - 50 - 600 = 2350.
    symbol.bottomLevel = host::WtoF(floorHeight) + levelValue - symbol.depth;
    return true;
}

int CollectGirderSymbols(std::vector<GirderSymbol>& symbols)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return 1;
    for (const host::ObjectId id : space->EntityIds()) {
        // The inner scope closes the reference before ReadGirderSymbol opens the same id again.
        host::ObjectId blockId;
        {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            blockId = reference->BlockRecordId();
        }
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block || block->IsFromExternalReference() || block->Name() != kGirderSymbolBlock)
            continue;
        block.Close();
        GirderSymbol symbol;
        if (ReadGirderSymbol(id, symbol))
            symbols.push_back(symbol);
    }
    return 1;
}

// The list is this call's own copy, so the pointer to the nearest candidate holds only until the
// return and the symbol is copied out first.
bool NearestGirderSymbol(double direction, const host::Point3d& point,
                         std::vector<GirderSymbol> symbols, GirderSymbol& symbol)
{
    const GirderSymbol* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const GirderSymbol& candidate : symbols) {
        if (std::fabs(candidate.direction - direction) > kSameDirection)
            continue;
        const double distance = Distance3D(candidate.position, point);
        // The null test lets in the first candidate of the right direction whatever its distance;
        // after that only a strictly smaller distance replaces it.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr)
        return false;
    symbol = *nearest;
    return true;
}

}  // namespace kxta
