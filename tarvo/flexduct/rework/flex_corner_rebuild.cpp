// The corner and rise-elbow rebuilds of flexible-duct route points and their builders.
#include "tarvo/flexduct/rework/flex_symbol_rebuild.h"

#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_symbol_rebuild_frame.h"
#include "tarvo/flexduct/symbols/flex_rework_wrappers.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <memory>
#include <string>
#include <utility>

namespace {

using host::ObjectId;
using host::Point3d;
using tarvo::flexduct::rebuild::OldSymbol;

// Replaces the symbol at a two-legged route point by a flat corner or by a pair of rise-elbow
// entities. The three public rebuilds differ only in the form they pass to RebuildTwoLegs, which
// reads the old symbol and the leg heights, checks that the heights suit the form, erases the old
// symbols and then builds, records and refits the new ones. What is needed from the old symbol
// must be read before the erase. The two builders at the end wrap the symbol makers and drop the
// entity that the rebuild does not use.
constexpr std::size_t kCornerArms = 2;

// Plain needs equal leg heights, the two rise forms need different ones. RiseFromCorner also
// leaves the companions out, both when the old symbol is read and when it is erased.
enum class CornerForm { Plain, Rise, RiseFromCorner };

// The rise elbow is built in elbow mode 4 with the arm swap set; the engine's mode comes back and
// the swap is cleared afterwards, whatever they were before.
constexpr int kRiseRebuildElbowMode = 4;

class RiseElbowModeScope {
public:
    RiseElbowModeScope() : savedMode_(KDuctCore_GetElbowMode())
    {
        KDuctCore_SetElbowMode(kRiseRebuildElbowMode);
        KDuctCore_SetElbowSwap(1);
    }
    // Restoring in the destructor puts the engine's mode back however the scope is left, an
    // exception included.
    ~RiseElbowModeScope()
    {
        KDuctCore_SetElbowMode(savedMode_);
        KDuctCore_SetElbowSwap(0);
    }
    // A copy would restore the mode a second time when it is destroyed, so copying is ruled out.
    RiseElbowModeScope(const RiseElbowModeScope&) = delete;
    RiseElbowModeScope& operator=(const RiseElbowModeScope&) = delete;

private:
    int savedMode_;
};

// p1 belongs to the first piece and firstHeight, p2 to the second piece and secondHeight; the
// rebuild relies on this pairing when it hands out heights and uses.
struct CornerLegs {
    std::wstring firstHeight, secondHeight;
    Point3d p1, p2;
};

// The two heights and the arm order; false when the symbol gives too few arm points.
bool ReadCornerLegs(const OldSymbol& old, const std::wstring& heightText, ObjectId first,
                    ObjectId second, CornerLegs& legs)
{
    using namespace tarvo::flexduct::rebuild;
    // Both arms are indexed below, so a symbol with fewer than two stops here, before anything in
    // the drawing has changed.
    if (old.arms.size() < kCornerArms)
        return false;
    legs.firstHeight = LevelText(first);
    // The second leg's own level counts only when the first is a route piece; otherwise the height
    // text handed in by the caller stands for the second leg.
    legs.secondHeight = IsRoutePiece(first) ? LevelText(second) : heightText;
    // Only arm 0 is tested. If the first piece lies along it, p1 is arm 0 and p2 arm 1; if it does
    // not, or is null, the two change places.
    const bool armZeroFirst = !first.IsNull() && PieceAlongArm(old.centre, first, old.arms[0]);
    legs.p1 = armZeroFirst ? old.arms[0] : old.arms[1];
    legs.p2 = armZeroFirst ? old.arms[1] : old.arms[0];
    return true;
}

// The result is 0 on every path, so it does not tell a skipped rebuild from a finished one.
int RebuildTwoLegs(CornerForm form, const std::wstring& heightText, ObjectId symbol,
                   ObjectId first, ObjectId second, const host::ObjectIdList& routeList,
                   const host::ObjectIdList& otherList)
{
    using namespace tarvo::flexduct::rebuild;
    const bool withCompanions = form != CornerForm::RiseFromCorner;
    const OldSymbol old = ReadOldSymbol(symbol, routeList, otherList, withCompanions);
    CornerLegs legs;
    if (!ReadCornerLegs(old, heightText, first, second, legs))
        return 0;
    const double h1 = host::WtoF(legs.firstHeight);
    const double h2 = host::WtoF(legs.secondHeight);
    // The heights are compared as numbers, not as text. Legs at 2700 and 2700 pass only as Plain,
    // 2700 and 3000 only as a rise form; a mismatch returns while the old symbol still stands.
    if ((form == CornerForm::Plain) != (h1 == h2))
        return 0;
    // SSP1 is read off the old symbol here because the erase below comes before the new records
    // are written.
    const std::wstring ssp1 = AttrOf(symbol, L"SSP1");
    SetLegSizes(old, first, second);
    EraseOldSymbols(old, withCompanions);

    if (form == CornerForm::Plain) {
        std::unique_ptr<host::BlockReference> corner;
        std::wstring name;
        (void)KDuctCore_BuildCornerEntity(old.items, corner, old.centre, legs.p1, legs.p2,
                                          old.rectangular, old.standPattern, old.forked,
                                          old.whisker, old.linkKind, old.material, &name);
        const ObjectId made = AddKept(std::unique_ptr<host::Entity>(std::move(corner)), old);
        WriteRecords(old, made, 0, name, legs.firstHeight, ssp1, AttrOf(first, L"S303"));
        Refit(first, made);
        Refit(second, made);
        if (!made.IsNull())
            KDuctCore_StoreAttr(made);
        Report3D({made}, {first, second});
        return 0;
    }
    // Equal heights were turned away above, so one leg is truly lower: 2400 and 2700 give 1, 2700
    // and 2400 give 0.
    const int lowerFirst = h1 < h2 ? 1 : 0;
    std::unique_ptr<host::Entity> rise1;
    std::unique_ptr<host::Entity> rise2;
    std::wstring name1;
    std::wstring name2;
    {
        // The scope closes right after the build, so the engine's own elbow mode is back before
        // the entities are added and recorded.
        const RiseElbowModeScope mode;
        (void)KDuctCore_BuildRiseElbowEntities(old.items, rise1, rise2, old.centre, legs.p1,
                                               legs.p2, old.rectangular, old.standPattern,
                                               old.forked, old.whisker, old.linkKind,
                                               old.material, lowerFirst, &name1, &name2);
    }
    const ObjectId e1 = AddKept(std::move(rise1), old);
    const ObjectId e2 = AddKept(std::move(rise2), old);
    // The lower-first flag hands the first arm to the second entity; a round elbow's swapped arm
    // angles hand it back. The entity along a piece takes that piece's height and use.
    const bool firstOnSecond = (lowerFirst != 0) != (old.rectangular == 0);
    // For a rectangular elbow with heights 2400 and 2700 the flag is 1 and firstOnSecond is true,
    // so e1 gets 2700 and the second piece's S303. The same heights on a round elbow give false,
    // and e1 gets 2400 and the first piece's S303.
    WriteRecords(old, e1, 1, name1, firstOnSecond ? legs.secondHeight : legs.firstHeight, ssp1,
                 AttrOf(firstOnSecond ? second : first, L"S303"));
    WriteRecords(old, e2, 2, name2, firstOnSecond ? legs.firstHeight : legs.secondHeight, ssp1,
                 AttrOf(firstOnSecond ? first : second, L"S303"));
    // The refits follow the same pairing as the records, so each piece is fitted to the entity
    // that carries its height.
    Refit(first, firstOnSecond ? e2 : e1);
    Refit(second, firstOnSecond ? e1 : e2);
    // The mark joins both entities, so with either id null the rebuild ends without the mark and
    // the 3D report.
    if (e1.IsNull() || e2.IsNull())
        return 0;
    const ObjectId mark = HideAndMark(old, e1, e2, first);
    Report3D({e1, e2, mark}, {first, second});
    return 0;
}

}  // namespace

int KDuctCore_RebuildCorner(const std::wstring& heightText, host::ObjectId symbol,
                            host::ObjectIdList /*picked*/, host::ObjectId first,
                            host::ObjectId second, const host::ObjectIdList& routeList,
                            const host::ObjectIdList& otherList)
{
    return RebuildTwoLegs(CornerForm::Plain, heightText, symbol, first, second, routeList,
                          otherList);
}

int KDuctCore_RebuildRiseElbow(const std::wstring& heightText, host::ObjectId symbol,
                               host::ObjectIdList /*picked*/, host::ObjectId first,
                               host::ObjectId second, const host::ObjectIdList& routeList,
                               const host::ObjectIdList& otherList)
{
    return RebuildTwoLegs(CornerForm::Rise, heightText, symbol, first, second, routeList,
                          otherList);
}

int KDuctCore_RebuildCornerAsRise(const std::wstring& heightText, host::ObjectId symbol,
                                  host::ObjectIdList /*picked*/, host::ObjectId first,
                                  host::ObjectId second, const host::ObjectIdList& routeList,
                                  const host::ObjectIdList& otherList)
{
    return RebuildTwoLegs(CornerForm::RiseFromCorner, heightText, symbol, first, second,
                          routeList, otherList);
}

int KDuctCore_BuildCornerEntity(const host::StringList& /*items*/,
                                std::unique_ptr<host::BlockReference>& out,
                                const host::Point3d& centre, const host::Point3d& p1,
                                const host::Point3d& p2, int rect, int /*standPattern*/,
                                int forked, int whisker, int linkKind, int material,
                                std::wstring* name)
{
    std::unique_ptr<host::BlockReference> end;
    const int result = KDuctCore_MakeCornerSymbol(out, end, rect, forked, whisker, p1, centre, p2,
                                                  linkKind, material, name, nullptr);
    // DropUnused takes a pointer to the base entity type, so ownership of the end block moves into
    // one first.
    std::unique_ptr<host::Entity> unused(std::move(end));
    tarvo::flexduct::rebuild::DropUnused(unused);
    return result;
}

int KDuctCore_BuildRiseElbowEntities(const host::StringList& /*items*/,
                                     std::unique_ptr<host::Entity>& rise1,
                                     std::unique_ptr<host::Entity>& rise2,
                                     const host::Point3d& centre, const host::Point3d& p1,
                                     const host::Point3d& p2, int rect, int /*standPattern*/,
                                     int forked, int whisker, int linkKind, int material,
                                     int lowerFirst, std::wstring* name1, std::wstring* name2)
{
    std::unique_ptr<host::Entity> corner;
    std::wstring cornerName;
    // The centre comes before both arm points here, while the corner maker takes it between them;
    // all three have the same type, so a mix-up would still compile.
    const int result = KDuctCore_MakeRiseElbowSymbols(corner, rise1, rise2, rect, forked, whisker,
                                                      lowerFirst, centre, p1, p2, linkKind,
                                                      material, &cornerName, name1, name2);
    tarvo::flexduct::rebuild::DropUnused(corner);
    return result;
}
