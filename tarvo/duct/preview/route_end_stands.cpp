// Stand symbols at route ends: the standard symbol, the sized and patterned block, and the stand
// duct's parameter list.
#include "tarvo/duct/preview/route_end_stands.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/preview/stand_symbol_block.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using host::Point3d;
using tarvo::LoadText;
namespace res = tarvo::res;
namespace preview = tarvo::duct::preview;

// Makes the symbol reference at the point turned by the angle; the part's own records are
// read already. Null when nothing could be made.
using RouteEndStandMaker = std::function<std::unique_ptr<host::BlockReference>(
    int rectangular, int material, const host::StringList& attrs)>;

// The steps both inserters share once the symbol exists: the level items, the stand duct's
// list and the three records.
int InsertRouteEndStand(double angleDeg, host::ObjectId part, double level, double otherLevel,
                        host::ObjectId& newId, const RouteEndStandMaker& make)
{
    // The three lists are local copies of the part's records, read before anything is created. The
    // links go to the symbol unchanged, the attributes are edited below, and the parameter list is
    // both a source of values and the buffer for the new list.
    const host::StringList links = preview::ReadRecord(part, kxcomn::kLinkApp);
    host::StringList attrs = preview::ReadRecord(part, kxcomn::kAttributeApp);
    host::StringList para = preview::ReadRecord(part, tarvo::duct::kDuctParaRecordApp);
    const int rectangular = DuctCore_IsRoundShape(part) != 0 ? 0 : 1;
    // Taken while para still holds the part's own list, because DuctCore_MakeStandParaList empties
    // that list further down.
    const int material = preview::StandMaterial(para);

    // A maker that fails hands over a null reference, which ends as a null newId just like a
    // failed insertion, so the one test below covers both cases and nothing is written to the
    // drawing's records.
    newId = preview::AddSymbolToModelSpace(make(rectangular, material, attrs));
    if (newId.IsNull())
        return -1;

    // Signed on purpose: level 3000 with otherLevel 2500 gives -500, a drop, and the same sign
    // later picks the arm direction.
    const double length = otherLevel - level;
    const std::wstring levelText = preview::StandNumberText(level);
    const CAttributeData attributes;
    (void)attributes.SetAtAtt(&attrs, kxcomn::kHeightId, levelText);
    (void)attributes.SetAtAtt(&attrs, kxcomn::kLengthId, preview::StandNumberText(length));
    // The elevation items are derived from the same level text as the height item, so the two
    // cannot disagree by a rounding step.
    if (tarvo::duct::ElevationItemsKept())
        DuctCore_SetElevationAttrsFromHeight(attrs, levelText);

    // A drop's arm runs along the symbol's angle, a rise's against it.
    const double armDeg = length < 0.0 ? angleDeg : KXComn_AngleAptitude(angleDeg + 180.0);
    // para goes in still holding the part's list, since the single-placed value is carried over
    // from it. With angleDeg 90 a length of -500 gives armDeg 90 and a length of 500 gives 270; a
    // length of exactly 0 is treated as a rise.
    DuctCore_MakeStandParaList(para, rectangular, preview::kStandDirectBranch, material, armDeg,
                               0.0, angleDeg);
    (void)preview::WriteStandRecords(newId, links, attrs, para);
    return 0;
}

// Sets the engine's stand-symbol style for the RVM stand drawing and clears it again, however
// the drawing ends.
class StandStyleScope {
public:
    // An inactive scope leaves the engine untouched at both ends, so callers can declare it
    // unconditionally and let the flag decide.
    explicit StandStyleScope(bool active) : m_active(active)
    {
        if (m_active)
            tarvo::duct::DuctEngine().standSymbolStyle = kDutySizeStyle;
    }
    // Writes 0 rather than the value found on entry, so scopes must not be nested: the inner one
    // would clear the style while the outer one still needs it.
    ~StandStyleScope()
    {
        if (m_active)
            tarvo::duct::DuctEngine().standSymbolStyle = 0;
    }
    // Copying is ruled out because the copy's destructor would reset the shared engine style while
    // the original scope is still drawing.
    StandStyleScope(const StandStyleScope&) = delete;
    StandStyleScope& operator=(const StandStyleScope&) = delete;

private:
    static constexpr int kDutySizeStyle = 2;  // drawn at duct size
    bool m_active;
};

}  // namespace

// Supplies only the drawing step; records, levels and insertion are left to InsertRouteEndStand.
// The lambda may capture by reference because it is called before that function returns.
int DuctCore_InsertStandSymbol(double angleDeg, const Point3d& insertion, host::ObjectId part,
                               double level, double otherLevel, const std::wstring& /*typeText*/,
                               host::ObjectId& newId)
{
    return InsertRouteEndStand(angleDeg, part, level, otherLevel, newId,
                               [&](int rectangular, int material, const host::StringList&) {
                                   // Stays null if the maker produces nothing, and that null is
                                   // what signals failure to InsertRouteEndStand; the maker's own
                                   // return code is not used.
                                   std::unique_ptr<host::BlockReference> reference;
                                   (void)DuctCore_MakeStandSymbol(
                                       reference, preview::kStandSingleLine, rectangular,
                                       preview::kStandDirectBranch, material, angleDeg, 0.0,
                                       angleDeg, insertion);
                                   return reference;
                               });
}

// Differs from DuctCore_InsertStandSymbol in taking its dimensions from the part's attributes
// instead of choosing the drawing by material, which is why the material argument is ignored here.
int DuctCore_InsertStandBlock(double angleDeg, const Point3d& insertion, host::ObjectId part,
                              double level, double otherLevel, const std::wstring& /*typeText*/,
                              host::ObjectId& newId)
{
    return InsertRouteEndStand(
        angleDeg, part, level, otherLevel, newId,
        [&](int rectangular, int, const host::StringList& attrs) {
            using tarvo::duct::AttrItemValue;
            // The sizes are stored as text in the attribute list and converted here. The list is
            // the one read from the part, before the level and length items are changed.
            const double width = host::WtoF(AttrItemValue(attrs, kxcomn::kWidthId));
            const double height = host::WtoF(AttrItemValue(attrs, L"S122"));
            const double diameter = host::WtoF(AttrItemValue(attrs, kxcomn::kDiameterId));
            const int pattern = DuctCore_GetStandPattern(AttrItemValue(attrs, kxcomn::kUseId));
            // The RVM variant draws by its stand-symbol style instead of the part's sizes.
            const bool rvm = tarvo::Settings().rvmCustomer;
            // Has to be a named object: a temporary would end at the semicolon and reset the style
            // before DuctCore_MakeStandBlock runs. Both return paths below clear it.
            const StandStyleScope style(rvm);
            std::unique_ptr<host::BlockReference> reference;
            // A non-zero result means no block, so a null reference is returned. A round duct
            // passes its radius, 100 for a diameter of 200. The block is made at angle 0 and
            // turned afterwards through the reference's rotation.
            if (DuctCore_MakeStandBlock(reference, rectangular, pattern, 0, insertion, 0.0,
                                        rvm ? 0 : 1, rectangular != 0 ? width : diameter / 2.0,
                                        height) != 0)
                return std::unique_ptr<host::BlockReference>();
            (void)reference->SetRotationRad(host::DegToRad(angleDeg));
            return reference;
        });
}

void DuctCore_MakeStandParaList(host::StringList& list, int rectangular, int bifurcation,
                                int material, double armDeg, double singleAngleDeg,
                                double doubleAngleDeg)
{
    // Read before the list is cleared, since this is the one value of the old list that survives.
    // It stays 0 when the list is empty or the key is not found, and then no item is written for
    // it.
    int singlePlaced = 0;
    if (!list.empty()) {
        std::wstring value;
        if (DuctCore_FindParaValue(list, LoadText(res::kSinglePlacedKey), value) == 0)
            singlePlaced = host::WtoI(value);
    }
    // The sizes come from the engine's current size texts and not from the list or the part, so
    // the engine must already hold the sizes of this duct when the function is called.
    const auto& sizes = tarvo::duct::DuctEngine().sizeTexts;
    list.clear();
    list.push_back(LoadText(rectangular != 0 ? res::kPartRectStandDuct : res::kPartRoundStandDuct));
    if (singlePlaced != 0)
        list.push_back(host::Format(LoadText(res::kSinglePlacedFormat), singlePlaced));
    list.push_back(LoadText(res::kSingleProgramStandEnd));
    list.push_back(host::Format(LoadText(res::kSingleAngleFormat), singleAngleDeg));
    list.push_back(host::Format(LoadText(res::kSingleScaleFormat), DuctCore_GetDisplayScale()));
    // Any non-zero bifurcation counts as forked; both inserters in this file pass the direct form.
    list.push_back(LoadText(bifurcation != 0 ? res::kBranchFormForked : res::kBranchFormDirect));
    list.push_back(host::Format(L"ARM1:%f", armDeg));
    list.push_back(host::Format(L"ARML:%f", DuctCore_GetSymbolLength()));
    list.push_back(LoadText(res::kDoubleProgramStandDuct));
    list.push_back(host::Format(LoadText(res::kMaterialFormat), material));
    list.push_back(host::Format(LoadText(res::kDoubleAngleFormat), doubleAngleDeg));
    list.push_back(LoadText(res::kDoubleScaleItem));
    // All three sizes are written for both shapes, whichever of them the shape uses. A width text
    // of 500 becomes W1:500.000000.
    list.push_back(host::Format(L"W1:%f", host::WtoF(sizes.width)));
    list.push_back(host::Format(L"H1:%f", host::WtoF(sizes.height)));
    list.push_back(host::Format(L"D1:%f", host::WtoF(sizes.diameter)));
}
