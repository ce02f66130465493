// The regenerator sheet: a table of the fitting families, each with its shapes, the first
// drawing a reshaping drawer finds in a single-line block and the regenerator call of one cell;
// the generators that decide the form; then the grid of references and labels.
#include "tarvo/plansymbolsteps/regen_sheet.h"

#include "tarvo/plansymbolsteps/sheet_grid.h"
#include "tarvo/plansymbolsteps/symbol_seeds.h"

#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::regensheet {
namespace {

using namespace tarvo::plansheet;  // the first drawings

using host::Point3d;
using Points = std::vector<Point3d>;

constexpr double kPitch = 1600.0;        // cell size in drawing units
constexpr double kLabelHeight = 52.0;    // label text height
constexpr double kSymbolLength = 500.0;  // the single-line symbols' arm length
constexpr wchar_t kBlockPrefix[] = L"REGEN";
// The fitting's sizes before and after it: W 500/400, H 300/250, D 300/200.
constexpr double kWidthA = 500.0, kWidthB = 400.0, kHeightA = 300.0, kHeightB = 250.0;
constexpr double kDiameterA = 300.0, kDiameterB = 200.0;

// What one regenerator call gave back.
struct Regenerated {
    int status = 0;
    double rotationDeg = 0.0;
    Points ends;
};

using Seed = std::function<void(host::BlockRecord&)>;
// Regenerates the block at the angle; heldRotationDeg is the rotation its reference holds, which
// the route tee's calculator measures the branch from.
using Regen =
    std::function<Regenerated(host::BlockRecord&, double angleDeg, double heldRotationDeg)>;

struct RegenVariant {
    const wchar_t* name;
    Seed seed;  // the single-line block's first drawing; null: the drawer starts from nothing
    Regen regen;
};

struct RegenFamily {
    const wchar_t* name;
    const wchar_t* key;  // the block name's part
    std::vector<RegenVariant> variants;
};

// The shape library's generators as the dispatch sees them, all of them or none (every code
// then answers as not built, and the regenerators take their plan drawers); the generators that
// drew a list are noted, each once, in the order they ran.
class SheetGenerators final : public duct::FittingGenerators {
public:
    bool built = true;
    std::vector<std::wstring> drawn;

    int RecordLength(std::string_view name) const override
    {
        return built ? duct::LibraryGenerators().RecordLength(name) : 0;
    }
    int Run(std::string_view name, int type, double* record, KXGroup** groups) override
    {
        const int result = duct::LibraryGenerators().Run(name, type, record, groups);
        const std::wstring wide = host::FromUtf8(name);
        if (result == 0 && groups != nullptr && *groups != nullptr &&
            std::find(drawn.begin(), drawn.end(), wide) == drawn.end())
            drawn.push_back(wide);
        return result;
    }
    void SetVariantFlag(int flag) override { duct::LibraryGenerators().SetVariantFlag(flag); }
};

// Calls on two or three ends: call(record, angle, ends..., rotation) returns the status.
template <typename Call>
Regen TwoEnds(Call call)
{
    return [=](host::BlockRecord& r, double a, double held) {
        Regenerated out;
        out.rotationDeg = held;
        Point3d first, second;
        out.status = call(r, a, first, second, out.rotationDeg);
        out.ends = {first, second};
        return out;
    };
}

template <typename Call>
Regen ThreeEnds(Call call)
{
    return [=](host::BlockRecord& r, double a, double held) {
        Regenerated out;
        out.rotationDeg = held;
        Point3d first, second, third;
        out.status = call(r, a, first, second, third, out.rotationDeg);
        out.ends = {first, second, third};
        return out;
    };
}

// The variants of a family of both duct shapes (1 rectangular, 0 round).
std::vector<RegenVariant> BothShapes(const std::function<Regen(int shape)>& regen,
                                     const std::function<void(host::BlockRecord&, int)>& seed = {})
{
    std::vector<RegenVariant> variants;
    for (const int shape : {1, 0}) {
        Seed shapeSeed;
        if (seed)
            shapeSeed = [=](host::BlockRecord& r) { seed(r, shape); };
        variants.push_back({shape != 0 ? L"RECT" : L"ROUND", shapeSeed, regen(shape)});
    }
    return variants;
}

Regen Tee(int shape)
{
    return [=](host::BlockRecord& r, double a, double) {
        Regenerated out;
        Point3d armEnds[3], outputs[3];
        out.status = DuctCore_RegenTeeBlock(r, shape, 0, 1, 0, Point3d(),
                                            {a, Turn(a, 180), Turn(a, 90)}, armEnds, outputs,
                                            out.rotationDeg, 0, 0, 0, 0);
        out.ends.assign(std::begin(outputs), std::end(outputs));
        return out;
    };
}

Regen Cross(int shape)
{
    return [=](host::BlockRecord& r, double a, double) {
        Regenerated out;
        Point3d armEnds[4], outputs[4];
        out.status = DuctCore_RegenCrossBlock(
            r, shape, 0, 1, 0, Point3d(), {a, Turn(a, 90), Turn(a, 180), Turn(a, 270)}, armEnds,
            outputs, out.rotationDeg);
        out.ends.assign(std::begin(outputs), std::end(outputs));
        return out;
    };
}

// The riser tees, turning down or up from the run.
Regen RiserTee(bool down, int shape)
{
    return ThreeEnds([=](host::BlockRecord& r, double a, Point3d& f, Point3d& s, Point3d& t,
                         double& rotationDeg) {
        int roundStyle = 0;
        const auto regen = down ? DuctCore_RegenRiserDownTeeBlock : DuctCore_RegenRiserUpTeeBlock;
        return regen(r, shape, 0, 1, 0, 0, a, Turn(a, 180), Turn(a, 90), f, s, t, rotationDeg, 0,
                     0, 0, roundStyle);
    });
}

std::vector<RegenFamily> Families()
{
    using R = host::BlockRecord;
    using P = Point3d;
    std::vector<RegenFamily> families;
    families.push_back({L"TEE", L"TEE", BothShapes(Tee)});
    families.push_back({L"CROSS", L"CROSS", BothShapes(Cross)});
    families.push_back({L"ELBOW", L"ELBOW", BothShapes([](int shape) {
        return TwoEnds([=](R& r, double a, P& f, P& s, double& rot) {
            return DuctCore_RegenElbowBlock(r, shape, 0, 1, P(), a, Turn(a, 90), f, s, rot);
        });
    })});
    families.push_back({L"REDUCER", L"REDUCER", BothShapes([](int shape) {
        return TwoEnds([=](R& r, double a, P& f, P& s, double& rot) {
            int reve = 0;
            return DuctCore_RegenHopperBlock(r, shape, reve, 0, 0, 0, 0.0, 0.0, 0, a, f, s, rot,
                                             0, 400.0, 600.0, 30.0);
        });
    })});
    families.push_back({L"OFFSET", L"OFFSET", BothShapes([](int shape) {
        return TwoEnds([=](R& r, double a, P& f, P& s, double& rot) {
            int reve = 0;
            return DuctCore_RegenSModelBlock(r, shape, reve, 0, 0, 0, a, f, s, rot);
        });
    }, [](R& r, int) { SeedOffset(r); })});
    std::vector<RegenVariant> transitions;
    for (const int roundFirst : {0, 1})
        transitions.push_back(
            {roundFirst != 0 ? L"ROUND FIRST" : L"RECT FIRST",
             [](R& r) { SeedTransition(r, 0); },
             TwoEnds([=](R& r, double a, P& f, P& s, double& rot) {
                 return DuctCore_RegenSquareCircleBlock(r, roundFirst, 0, 0, 0, 0, a, f, s, rot,
                                                        0, 0, nullptr);
             })});
    families.push_back({L"TRANSITION", L"TRANSITION", std::move(transitions)});
    families.push_back({L"RISER ELBOW", L"RISERELBOW", BothShapes([](int shape) {
        return TwoEnds([=](R& r, double a, P& f, P& s, double& rot) {
            return DuctCore_RegenRiserElbowBlock(r, shape, 0, 1, 0, 1, 0, a, f, s, rot);
        });
    }, SeedRiserElbow)});
    families.push_back({L"INCLINE ELBOW", L"INCLINE", BothShapes([](int shape) {
        return TwoEnds([=](R& r, double a, P& f, P& s, double& rot) {
            return DuctCore_RegenInclineElbowBlock(r, shape, nullptr, 1, 0, 1, a, f, s, rot, 0, 0);
        });
    })});
    families.push_back({L"45 ELBOW", L"ELBOW45", BothShapes([](int shape) {
        return TwoEnds([=](R& r, double a, P& f, P& s, double& rot) {
            return DuctCore_Regen45ElbowBlock(r, shape, nullptr, 1, 0, 0, 0, a, Turn(a, 180), f, s,
                                              rot, 1);
        });
    }, Seed45Elbow)});
    families.push_back({L"RISER DOWN TEE", L"RISERDOWNTEE",
                        BothShapes([](int shape) { return RiserTee(true, shape); },
                                   SeedRiserDownTee)});
    families.push_back({L"RISER UP TEE", L"RISERUPTEE",
                        BothShapes([](int shape) { return RiserTee(false, shape); })});
    families.push_back({L"ROUTE TEE", L"ROUTETEE", BothShapes([](int shape) {
        return ThreeEnds([=](R& r, double a, P& f, P& s, P& t, double& rot) {
            return DuctCore_RegenRouteTeeBlock(r, shape, 0, 1, 0, 0, a, f, s, t, rot, 1);
        });
    }, SeedRiserTee)});
    return families;
}

std::wstring FormWord(RegenForm form)
{
    return form == RegenForm::DoubleLine ? L"DOUBLE" : L"SINGLE";
}

std::wstring BlockNameOf(const RegenFamily& family, const RegenVariant& variant, RegenForm form,
                         double angleDeg)
{
    std::wstring shape = variant.name;
    for (wchar_t& c : shape)
        if (c == L' ')
            c = L'_';
    return std::wstring(kBlockPrefix) + L"-" + family.key + L"-" + shape + L"-" + FormWord(form) +
           L"-" + std::to_wstring(static_cast<int>(angleDeg));
}

// The reference of the block in model space, when a sheet drawn before placed one.
// The cell's reference turned by the regenerator's rotation, placed with its label the first
// time.
host::Status PlaceCell(host::Database& db, const RegenCell& cell, int row, int column)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    const double rotationRad = host::DegToRad(cell.rotationDeg);
    if (const auto placed = ReferenceOf(*space, cell.block)) {
        auto reference = host::OpenForWrite<host::BlockReference>(*placed);
        if (!reference)
            return reference.status();
        return reference->SetRotationRad(rotationRad);
    }
    return PlaceLabelledCell(*space, {kPitch, kLabelHeight}, cell.block, cell.rotationDeg,
                             RegenCellLabel(cell), row, column);
}

// The engine set up as the sheet draws: the layers the blocks use shown, the palette's symbol
// sizes, the symbol length, the fitting's sizes and the real calculator.
host::Status PrepareEngine(host::Database& db)
{
    // The riser layer, frozen by the drawing set-up, holds the stand duct symbols.
    const std::initializer_list<const std::wstring*> layers = {
        &KXCONECT_LAYER, &KXHIDE_LAYER, &KXSHELTER_LAYER, &STANDPIPE_LAYER, &KXARRANGE_LAYER};
    if (auto failed = AddSheetLayers(db, layers, layers))
        return failed->status;
    DuctView_SetSymbolSizes();
    DuctCore_SetSymbolLength(kSymbolLength);
    duct::DuctEngine().sizeTexts = {L"500", L"300", L"300"};
    DuctCore_SetFittingParams(kWidthA, kWidthB, kHeightA, kHeightB, kDiameterB, kDiameterA, 0.0);
    DuctCore_SetCurrentSizes(kDiameterA, kDiameterB, kWidthA, kWidthB, kHeightA, kHeightB);
    duct::InstallEngineFittingCalculator();
    return host::Status::Ok;
}

// Draws the sheet with generators installed as the dispatch's.
class SheetDrawing {
public:
    SheetDrawing(host::Database& db, SheetGenerators& generators)
        : m_db(db), m_generators(generators)
    {
    }

    host::Result<std::vector<RegenCell>> Draw()
    {
        std::vector<RegenCell> cells;
        const std::vector<RegenFamily> families = Families();
        std::vector<int> cellsPerRow;
        int row = 0;
        for (const RegenFamily& family : families) {
            for (const RegenVariant& variant : family.variants) {
                int column = 0;
                for (const RegenForm form : {RegenForm::SingleLine, RegenForm::DoubleLine}) {
                    for (const double angle : kRegenAngles) {
                        auto cell = DrawCell(family, variant, form, angle);
                        if (!cell)
                            return cell.error();
                        if (*cell) {
                            if (auto placed = PlaceCell(m_db, **cell, row, column);
                                !host::Succeeded(placed))
                                return placed;
                            cells.push_back(std::move(**cell));
                        }
                        ++column;
                    }
                }
                cellsPerRow.push_back(column);
                ++row;
            }
        }
        if (auto framed = plansheet::FrameRowPages(m_db, {kPitch, kLabelHeight}, cellsPerRow);
            !host::Succeeded(framed))
            return framed;
        return cells;
    }

private:
    // The cell drawn into its block; none for a double-line cell no generator draws.
    host::Result<std::optional<RegenCell>> DrawCell(const RegenFamily& family,
                                                    const RegenVariant& variant, RegenForm form,
                                                    double angle)
    {
        RegenCell cell;
        cell.family = family.name;
        cell.shape = variant.name;
        cell.form = form;
        cell.angleDeg = angle;
        cell.blockName = BlockNameOf(family, variant, form, angle);
        const bool doubleLine = form == RegenForm::DoubleLine;
        const auto existing = tarvo::BlockIn(m_db, cell.blockName);
        if (doubleLine && !existing && !GeneratorDraws(variant, angle))
            return std::optional<RegenCell>();
        const auto block = existing ? existing : tarvo::AddBlockTo(m_db, cell.blockName);
        if (!block)
            return host::Error{host::Status::InvalidInput,
                               L"block " + cell.blockName + L" could not be added"};
        cell.block = *block;
        auto record = host::OpenForWrite<host::BlockRecord>(cell.block);
        if (!record)
            return record.status();
        m_generators.built = doubleLine;
        if (!existing && !doubleLine && variant.seed)
            variant.seed(*record);
        // A refill reports only the connection points it reused, so a block filled for the first
        // time gives no ends back: a new double-line block gets its first drawing from the same
        // call, as a placed fitting's block had it before it is regenerated, and the rotation
        // that drawing gave its reference.
        double heldRotationDeg = existing ? HeldRotationDeg(cell.block) : 0.0;
        if (!existing && doubleLine)
            heldRotationDeg = variant.regen(*record, angle, 0.0).rotationDeg;
        m_generators.drawn.clear();
        Regenerated regenerated = variant.regen(*record, angle, heldRotationDeg);
        cell.status = regenerated.status;
        cell.rotationDeg = regenerated.rotationDeg;
        cell.ends = std::move(regenerated.ends);
        cell.generators = m_generators.drawn;
        return std::optional<RegenCell>(std::move(cell));
    }

    // The rotation of the block's reference in model space (0 before it is placed).
    double HeldRotationDeg(host::ObjectId block) const
    {
        auto space = host::OpenForRead<host::BlockRecord>(m_db.ModelSpaceId());
        if (!space)
            return 0.0;
        const auto placed = ReferenceOf(*space, block);
        if (!placed)
            return 0.0;
        auto reference = host::OpenForRead<host::BlockReference>(*placed);
        return reference ? host::RadToDeg(reference->RotationRad()) : 0.0;
    }

    // Whether a generator draws the variant at the angle: tried on a block of a drawing of its
    // own, so a family without one leaves nothing in the sheet's drawing.
    bool GeneratorDraws(const RegenVariant& variant, double angle)
    {
        if (!m_scratch)
            m_scratch = std::make_unique<host::Database>(host::Database::CreateDefault());
        const auto block = tarvo::BlockOrNewIn(*m_scratch, L"PROBE");
        if (!block)
            return false;
        auto record = host::OpenForWrite<host::BlockRecord>(*block);
        if (!record)
            return false;
        m_generators.built = true;
        m_generators.drawn.clear();
        (void)variant.regen(*record, angle, 0.0);
        return !m_generators.drawn.empty();
    }

    host::Database& m_db;
    SheetGenerators& m_generators;
    std::unique_ptr<host::Database> m_scratch;
};

}  // namespace

std::wstring RegenCellLabel(const RegenCell& cell)
{
    std::wstring label = cell.family + L" " + cell.shape + L" " + FormWord(cell.form);
    for (std::size_t i = 0; i < cell.generators.size(); ++i)
        label += (i == 0 ? L" " : L"+") + cell.generators[i];
    return label + host::Format(L" %d", static_cast<int>(cell.angleDeg));
}

host::Result<std::vector<RegenCell>> DrawRegenSheet(host::Database& db)
{
    if (const host::Status prepared = PrepareEngine(db); !host::Succeeded(prepared))
        return prepared;
    auto generators = std::make_shared<SheetGenerators>();
    duct::SetFittingGenerators(generators);
    auto cells = SheetDrawing(db, *generators).Draw();
    duct::SetFittingGenerators(nullptr);
    return cells;
}

}  // namespace tarvo::regensheet
