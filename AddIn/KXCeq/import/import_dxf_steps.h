// What the two passes of the import's DXF rewrite share: the elements by their CEQ id, the
// applications the APPID table lacks, and the handle seed.
#pragma once

#include "AddIn/KXCeq/import/dxf_pair_stream.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kxceq {

struct ExchangeState;
struct ImportElementRecord;

namespace import_dxf {

inline constexpr double kDegreesPerRadian = 57.29577951308232;  // 180 / pi

inline constexpr std::array<const char*, 4> kApplications = {"KX_ELEMENT", "KX_LINK", "KX_ATTR",
                                                             "KX_DUCTPARA"};

struct Element {
    ImportElementRecord* record = nullptr;
    long number = 0;            // k: 1-based position in the CEQ file
    std::string blockName;      // "*U<k>"
    bool keptPosition = false;  // the DXF's own position decides
    bool hadRotation = false;   // set per reference by the copy
    std::string rotationText;   // the reference's " 50" value as read
};

struct Rewrite {
    explicit Rewrite(ExchangeState& exchange) : state(exchange) {}

    ExchangeState& state;
    std::vector<Element> elements;
    std::unordered_map<std::string, std::size_t> byId;
    long count = 0;  // n
    std::array<bool, 4> appRegistered{};
    std::string appTableHandle;
    std::uint64_t seed = 0;
    std::uint64_t highestHandle = 0;
    bool sawEof = false, openSection = false;

    Element* Find(const std::string& id)
    {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : &elements[found->second];
    }
    // A handle not yet in the file: the seed, then counted on.
    std::string NextHandle();
};

bool IsZero(double value);
bool SameCoordinate(double a, double b);
double Number(const std::string& text);
std::string Cp932(const std::wstring& text);
// A value line of the file as text (our host writes CP932); empty when it is no CP932.
std::wstring FromCp932(const std::string& bytes);
// "%lf", cleaned to the decimal form ("12.5", "12.0", "-0.0" becomes "0.0").
std::string CleanDecimal(double value);
// The number of an anonymous block name "*U<m>".
std::optional<long> AnonymousNumber(const std::string& name);
bool IsKeptPositionKind(const ImportElementRecord& record);
// Line styles: a linetype name in lower case, whether it names a continuous line, the piece's
// colour in six columns and whether it has one, its layer or the DXF's when it has none.
std::string Lower(std::string text);
bool IsContinuous(const std::string& linetype);
std::string Colour6(const ImportElementRecord& e);
bool HasColour(const ImportElementRecord& e);
std::string LayerOr(const ImportElementRecord& e, const std::string& dxfLayer);

// Pass 1: found references, block bases, move and origin marks, the APPID table and the highest
// handle. False when the file ends inside a section or has no EOF.
bool ScanImportDxf(Rewrite& rewrite, DxfPairReader& in);
// The reference of a found element in the ENTITIES section, its pairs as read.
void WriteElementReference(Rewrite& rewrite, DxfPairWriter& out, Element& element,
                           const std::vector<DxfPair>& reference);
// Pass 2: the copy. The output position of the seed's room and its size.
void CopyImportDxf(Rewrite& rewrite, DxfPairReader& in, DxfPairWriter& out,
                   std::streampos& seedAt, std::size_t& seedRoom);

}  // namespace import_dxf
}  // namespace kxceq
