/*
 * Builds duct parts and complete routes in a test drawing. A part is placed first, and its link,
 * parameter or 3D records are then written as extended data on the returned id. The Build
 * functions chain such parts so that the ports of a fitting coincide with the ends of the
 * neighbouring pieces, and they form a group last, when all ids are known. Failed writes are
 * reported through GoogleTest inside the helpers, so these must run within a test. Tests elsewhere
 * depend on the exact sizes, levels and item texts.
 */
#include "duct_route_builder.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <optional>
#include <utility>

namespace tarvo_test {
namespace {


// Returns ids and values alternating in one flat list, which Pairs turns into pairs. S016 is
// always KAKU here, so a round part needs attributes of its own, as in BuildInclineElbowRun.
host::StringList DuctAttributes(int width, int height, int level)
{
    return {L"S016", L"KAKU",
            L"S121", std::to_wstring(width),
            L"S122", std::to_wstring(height),
            L"S401", std::to_wstring(level)};
}

std::vector<std::pair<std::wstring, std::wstring>> Pairs(const host::StringList& flat)
{
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    // Testing i + 1 keeps the second index in range: an empty list gives no pairs, and an odd last
    // entry is dropped.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
        pairs.emplace_back(flat[i], flat[i + 1]);
    return pairs;
}

std::wstring Number(double value)
{
    return host::Format(L"%g", value);
}

}  // namespace

// Has the same eleven fields as SupplyDuctLink, and ends in the 0 that SupplyDuctLink writes when
// doubleLine is false.
std::wstring RectangularDuctLink()
{
    return L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";
}

// Places a part with attributes only. Unlike Fitting it writes no link and no parameter record,
// and it passes 0 where duct parts pass 2.
host::ObjectId DuctRouteBuilder::Equipment(
    const std::wstring& name, host::Point3d at, const std::vector<host::Point3d>& worldPorts,
    std::vector<std::pair<std::wstring, std::wstring>> attributes)
{
    return PartAt(name, at, worldPorts, 0, std::move(attributes));
}

// The port order matters, since records are matched by number: the port at +500 in x uses SPP1 and
// the one at +300 in y uses SPP2. The third has no SPP3 and falls back to SPPX.
host::ObjectId DuctRouteBuilder::FanCoilUnit(host::Point3d at)
{
    return Equipment(L"FCU-01", at,
                     {{at.x + 500, at.y, at.z}, {at.x, at.y + 300, at.z}, {at.x - 500, at.y, at.z}},
                     FcuPortRecords());
}

// Swaps only the SPP1 text; S401, SPP2 and SPPX stay. The base height is therefore still 2000, and
// an offset field of -150 leads to 1850.
host::ObjectId DuctRouteBuilder::FanCoilUnitWithPort1(const std::wstring& spp1)
{
    auto attributes = FcuPortRecords();
    for (auto& [id, value] : attributes) {
        if (id == L"SPP1")
            value = spp1;
    }
    return Equipment(L"FCU-01", {5000, 0, 0}, {{5500, 0, 0}}, std::move(attributes));
}

host::ObjectId DuctRouteBuilder::DuctPiece(const std::wstring& name, host::Point3d a,
                                           host::Point3d b, int width, int height, int level)
{
    const host::ObjectId id = Piece(name, a, b, 2, Pairs(DuctAttributes(width, height, level)));
    SetLink(id, RectangularDuctLink());
    // Stores both ends as six texts, x, y, z of a and then of b. The z values come from the points
    // and not from level, which goes into S401 only. EXPECT is used because the ASSERT macros
    // can't stand in a function that returns a value.
    EXPECT_EQ(hostutil::WriteXDataStrings(
                  id, L"KX_CONNECT3D",
                  {Number(a.x), Number(a.y), Number(a.z), Number(b.x), Number(b.y), Number(b.z)}),
              hostutil::XDataWrite::Written);
    return id;
}

// Only stores the record; the geometry of the part stays as it was placed.
void DuctRouteBuilder::TurnIn3D(host::ObjectId part, const host::StringList& rotation)
{
    EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_ROTATE3D", rotation),
              hostutil::XDataWrite::Written);
}

// Writes attributes, link and parameters in one go. The parameter record is written even for an
// empty list. One width and height serve the attributes, so a reducer's second size appears only
// in ductPara.
host::ObjectId DuctRouteBuilder::Fitting(const std::wstring& name, host::Point3d at,
                                         const std::vector<host::Point3d>& worldPorts,
                                         const host::StringList& ductPara, int width, int height,
                                         int level)
{
    const host::ObjectId id =
        PartAt(name, at, worldPorts, 2, Pairs(DuctAttributes(width, height, level)));
    SetLink(id, RectangularDuctLink());
    SetDuctPara(id, ductPara);
    return id;
}

// The lines go into the block definition, so they are in block coordinates, and any other
// reference to the same block would show them too.
void DuctRouteBuilder::AddOutline(host::ObjectId part, const std::vector<OutlineLine>& lines)
{
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference) << "outline owner";
        block = reference->BlockRecordId();
    }
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    ASSERT_TRUE(definition) << "outline block";
    for (const OutlineLine& line : lines) {
        // The layer has to be set before the append, because the move gives the line away and
        // leaves this pointer null.
        auto entity = std::make_unique<host::Line>(line.from, line.to);
        EXPECT_EQ(entity->SetLayer(KXHIDE_LAYER), host::Status::Ok);
        EXPECT_TRUE(definition->AppendEntity(std::move(entity)));
    }
}

// Makes a bare fitting for tests of block geometry, without link or parameter record. The arc is
// optional, and its angles are given in degrees.
host::ObjectId DuctRouteBuilder::ArmFitting(const std::wstring& name, host::Point3d at,
                                            double rotationDeg,
                                            const std::vector<host::Point3d>& armEnds,
                                            const std::vector<host::Point3d>& blockPorts,
                                            std::optional<std::pair<double, double>> arcDegs)
{
    kxcomn_test::PartSpec spec;
    spec.name = name;
    spec.at = at;
    spec.rotationDeg = rotationDeg;
    spec.connectMarks = blockPorts;
    for (const host::Point3d& end : armEnds)
        spec.codeLayerLines.push_back({L"0", end});
    const host::ObjectId id = Place(spec);
    if (!arcDegs)
        return id;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    EXPECT_TRUE(reference) << "arm fitting";
    // EXPECT reports a failure but goes on, so the plain test is needed before the reference is
    // used. The caller still gets the id of the placed part.
    if (!reference)
        return id;
    auto definition = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    EXPECT_TRUE(definition) << "arm fitting block";
    if (!definition)
        return id;
    // The arc takes radians, so 90 degrees are passed as about 1.571. It lies around the block
    // origin with radius 100, and the part's own rotation applies on top.
    constexpr double kRad = std::numbers::pi / 180.0;
    EXPECT_TRUE(definition->AppendEntity(std::make_unique<host::Arc>(
        host::Point3d{}, host::Vector3d(0, 0, 1), 100.0, arcDegs->first * kRad,
        arcDegs->second * kRad)));
    return id;
}

// Differs from AddOutline in that the line isn't put on KXHIDE_LAYER. The points are block
// coordinates, not world ones.
void DuctRouteBuilder::AddBlockLine(host::ObjectId part, host::Point3d from, host::Point3d to)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference) << "line owner";
    auto definition = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(definition) << "line block";
    EXPECT_TRUE(definition->AppendEntity(std::make_unique<host::Line>(from, to)));
}

void DuctRouteBuilder::SetLink(host::ObjectId part, const std::wstring& record)
{
    // Writes two strings, the record and then "link". A reader that insists on a single string
    // will not take this for a record.
    EXPECT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {record, L"link"}),
              hostutil::XDataWrite::Written);
}

// Writes the extended data directly instead of through StoreDuctParaRecord, so the items arrive
// exactly as the test gives them, an empty list included.
void DuctRouteBuilder::SetDuctPara(host::ObjectId part, const host::StringList& items)
{
    EXPECT_EQ(hostutil::WriteXDataStrings(part, tarvo::duct::kDuctParaRecordApp, items),
              hostutil::XDataWrite::Written);
}

// The offsets build on the values above them: SPP1 gives 2000 + 500 = 2500, SPP2 gives 2000 + 2000
// * 0.5 = 3000 and SPPX gives 2000 + 300 + 100 = 2400. Changing S401 or S121 moves the heights
// that the port tests expect.
std::vector<std::pair<std::wstring, std::wstring>> FcuPortRecords()
{
    return {{L"S501", L"A01"},
            {L"S401", L"2000"},
            {L"S121", L"300"},
            {L"SPP1", L"D,角ダクト,一般,低圧,亜鉛鉄板,400x300,500,D"},
            {L"SPP2", L"D,丸ダクト,一般,一般,200,S401*0.5,E"},
            {L"SPPX", L"D,丸ダクト,フレキ,フレキ,アルミ,250,S121+100,D"}};
}

// The run leaves the fan along x, turns at the elbow into y and ends at a tee whose branch goes
// back in -x. The fan's port at (0, 300, 0) and the tee's at (2200, 2400, 0) stay without a piece.
SampleDuctRun BuildSampleDuctRun(DuctRouteBuilder& b)
{
    // The square outline of a part of half size h about its position, corners counter-clockwise
    // from the lower left, in block coordinates.
    auto square = [](double h) {
        return std::vector<OutlineLine>{{{-h, -h, 0}, {h, -h, 0}},
                                        {{h, -h, 0}, {h, h, 0}},
                                        {{h, h, 0}, {-h, h, 0}},
                                        {{-h, h, 0}, {-h, -h, 0}}};
    };
    SampleDuctRun run;
    run.fan = b.Equipment(L"KK-FAN01", {0, 0, 0}, {{500, 0, 0}, {0, 300, 0}},
                          {{L"S401", L"2500"}, {L"SPP1", L"D,角ダクト,一般,400,300,150,1"}});
    b.AddOutline(run.fan, {{{-500, -300, 0}, {500, -300, 0}},
                           {{500, -300, 0}, {500, 300, 0}},
                           {{500, 300, 0}, {-500, 300, 0}},
                           {{-500, 300, 0}, {-500, -300, 0}}});
    run.piece1 = b.DuctPiece(L"RT-D01", {500, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
    // The ports lie on the outline: the centre (2200, 0) with half size 200 puts the left edge at
    // x 2000, where piece1 ends, and the upper edge at y 200, where piece2 starts. Moving one part
    // means moving its neighbours.
    run.elbow = b.Fitting(L"RBL-E01", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}},
                          {L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120", L"W1:400",
                           L"H1:300", L"W2:400", L"H2:300", L"材質:3"},
                          400, 300, 2500);
    b.AddOutline(run.elbow, square(200));
    run.piece2 = b.DuctPiece(L"RT-D02", {2200, 200, 0}, {2200, 2000, 0}, 400, 300, 2500);
    run.tee =
        b.Fitting(L"RBT-T01", {2200, 2200, 0}, {{2200, 2000, 0}, {2200, 2400, 0}, {2000, 2200, 0}},
                  {L"角T管", L"VsNo:1", L"複線角度:90", L"複線PG:LJD140", L"W1:400", L"H1:300",
                   L"W2:400", L"H2:300", L"Z2:0", L"W3:400", L"H3:300"},
                  400, 300, 2500);
    b.AddOutline(run.tee, square(200));
    run.branch = b.DuctPiece(L"RT-D03", {2000, 2200, 0}, {500, 2200, 0}, 400, 300, 2500);
    run.group =
        b.Group(L"RTGR00001", {run.fan, run.piece1, run.elbow, run.piece2, run.tee, run.branch});
    return run;
}

// Two single symbols that touch no piece and join no group. The reducer has ports 200 either side
// of its centre; the riser has one port at its own position.
SampleDuctSymbols BuildSampleDuctSymbols(DuctRouteBuilder& b)
{
    const host::StringList para{L"角ダクト", L"VsNo:1", L"W1:400", L"H1:300"};
    SampleDuctSymbols symbols;
    symbols.reducer =
        b.Fitting(L"RBH-H01", {4000, 0, 0}, {{3800, 0, 0}, {4200, 0, 0}}, para, 400, 300, 2500);
    symbols.riser = b.Fitting(L"RBS-S01", {4000, 2000, 0}, {{4000, 2000, 0}}, para, 400, 300, 2500);
    return symbols;
}

std::wstring SupplyDuctLink(bool doubleLine)
{
    // Starting from a std::wstring makes the additions join strings, since two literals or
    // pointers can't be added. Only the last field depends on doubleLine.
    return std::wstring(L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|") + (doubleLine ? L"1" : L"0") +
           L"|";
}

// Lists the parts from the fan along the route, with the branch right after its tee. The ids must
// be set before the call, and a part added to the struct has to be added here to get into the
// group.
host::ObjectIdList SwitchRoute::Members() const
{
    return {fan, p1, elbow1, p2, tee, branch, p4, reducer, p5, elbow2, p6, riser, p7};
}

namespace {

// Puts the part on the layer, made when missing, and locks the layer.
void PutOnLockedLayer(host::Database& db, host::ObjectId part, const std::wstring& layer)
{
    host::ObjectId layerId;
    {
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        ASSERT_TRUE(layers) << "layer table";
        // An existing layer of that name is reused; only a missing one is added.
        if (!layers->Has(layer)) {
            EXPECT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(layer)));
        }
        auto found = layers->GetId(layer);
        ASSERT_TRUE(found) << "locked layer";
        layerId = *found;
    }
    {
        // The part moves first and the lock follows, because objects on a locked layer are closed
        // to ordinary edits.
        auto entity = host::OpenForWrite<host::Entity>(part);
        ASSERT_TRUE(entity) << "part to lock";
        EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
    }
    auto record = db.OpenForWrite<host::LayerRecord>(layerId);
    ASSERT_TRUE(record) << "layer to lock";
    EXPECT_EQ(record->SetLocked(true), host::Status::Ok);
}

}  // namespace

// Builds a longer run with a size change and a level change. The options choose the double-line
// form, add the bus duct attribute and lock the tee's layer.
SwitchRoute BuildSwitchRoute(DuctRouteBuilder& b, const SwitchRouteOptions& options)
{
    const std::wstring link = SupplyDuctLink(options.doubleLine);
    const std::wstring piecePrefix = options.doubleLine ? L"RTM-" : L"RT-";
    // Counts across all calls of piece, so the names follow the order of creation: branch is the
    // third and ends in 0003, p4 ends in 0004. Reordering the calls renames the pieces.
    int pieceNumber = 0;
    auto attributes = [&](int width, int height, int level) {
        auto pairs = Pairs(DuctAttributes(width, height, level));
        pairs.emplace_back(L"S303", L"給気");
        pairs.emplace_back(L"S040", L"亜鉛鉄板");
        if (options.busDuct)
            pairs.emplace_back(L"$BD1", L"1");
        return pairs;
    };
    // Unlike DuctPiece it writes no KX_CONNECT3D record, so the ends exist only as the part's
    // ports.
    auto piece = [&](host::Point3d a, host::Point3d c, int width, int height, int level) {
        const std::wstring name = piecePrefix + host::Format(L"%04d", ++pieceNumber);
        const host::ObjectId id = b.Piece(name, a, c, 2, attributes(width, height, level));
        b.SetLink(id, link);
        return id;
    };
    // The level is fixed at 2500. An empty code leaves out SDNM altogether, as for the riser, and
    // the extra pairs follow last.
    auto fitting = [&](const std::wstring& name, host::Point3d at,
                       const std::vector<host::Point3d>& ports, const host::StringList& para,
                       const std::wstring& code, int width, int height,
                       std::vector<std::pair<std::wstring, std::wstring>> extra = {}) {
        auto pairs = attributes(width, height, 2500);
        if (!code.empty())
            pairs.emplace_back(L"SDNM", code);
        for (auto& item : extra)
            pairs.push_back(std::move(item));
        const host::ObjectId id = b.PartAt(name, at, ports, 2, std::move(pairs));
        b.SetLink(id, link);
        b.SetDuctPara(id, para);
        return id;
    };

    SwitchRoute r;
    r.fan = b.Equipment(L"KK-FAN10", {0, 0, 0}, {{500, 0, 0}},
                        {{L"S401", L"2500"}, {L"S303", L"給気"}});
    r.p1 = piece({500, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
    r.elbow1 = fitting(L"RBL-E11", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}},
                       {L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120", L"単線PG:Elbow",
                        L"W1:400", L"H1:300", L"W2:400", L"H2:300"},
                       L"LJD120", 400, 300);
    r.p2 = piece({2200, 200, 0}, {2200, 2000, 0}, 400, 300, 2500);
    // The 複線角度 items follow the direction in which the run enters: 0 for elbow1, entered along x,
    // and 90 for the tee, reducer and elbow2, entered along y.
    r.tee = fitting(L"RBT-T11", {2200, 2200, 0},
                    {{2200, 2000, 0}, {2200, 2400, 0}, {2000, 2200, 0}},
                    {L"角T管", L"VsNo:1", L"複線角度:90", L"複線PG:LJD140", L"単線PG:Cheese",
                     L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"W3:400", L"H3:300", L"Z1:0",
                     L"Z2:0", L"Z3:0"},
                    L"LJD140", 400, 300);
    r.branch = piece({2000, 2200, 0}, {500, 2200, 0}, 400, 300, 2500);
    r.p4 = piece({2200, 2400, 0}, {2200, 4000, 0}, 400, 300, 2500);
    // The width drops from 400 to 300 here. The reducer's own attributes hold the inlet size, and
    // everything after it is made with 300x300.
    r.reducer = fitting(L"RBH-H11", {2200, 4200, 0}, {{2200, 4000, 0}, {2200, 4400, 0}},
                        {L"角レジューサ", L"VsNo:1", L"複線角度:90", L"複線PG:LJD110",
                         L"単線PG:Hopper", L"W1:400", L"H1:300", L"W2:300", L"H2:300"},
                        L"LJD110", 400, 300);
    r.p5 = piece({2200, 4400, 0}, {2200, 6000, 0}, 300, 300, 2500);
    r.elbow2 = fitting(L"RBL-E12", {2200, 6200, 0}, {{2200, 6000, 0}, {2400, 6200, 0}},
                       {L"角エルボ", L"VsNo:2", L"複線角度:90", L"複線PG:LJD120", L"単線PG:Elbow",
                        L"W1:300", L"H1:300", L"W2:300", L"H2:300"},
                       L"LJD120", 300, 300);
    r.p6 = piece({2400, 6200, 0}, {4000, 6200, 0}, 300, 300, 2500);
    // p6 ends and p7 starts at the riser's single port. The points all have z 0, so the change of
    // level shows only in the attributes: 2500 before and 3501 after.
    r.riser = fitting(L"RBS-S11", {4000, 6200, 0}, {{4000, 6200, 0}},
                      {L"角ダクト", L"VsNo:1", L"W1:300", L"H1:300"}, L"", 300, 300,
                      {{L"S304", L"1000"}});
    r.p7 = piece({4000, 6200, 0}, {5500, 6200, 0}, 300, 300, 3501);
    // Must stay behind the tee's link and parameter writes, which would otherwise have to change a
    // part on a locked layer.
    if (options.lockedTee)
        PutOnLockedLayer(b.Db(), r.tee, kLockedDuctLayer);
    r.group = b.Group(L"RTGR00010", r.Members());
    return r;
}

}  // namespace tarvo_test

namespace tarvo_test {

// Makes one piece and an inclined elbow, round or rectangular. Direction 6 mirrors the run about x
// 2000: normally the piece goes from 0 to the inlet at 1800 with the outlet at 2200, while for 6
// it goes from 4000 to 2200 with the outlet at 1800.
InclineElbowRun BuildInclineElbowRun(DuctRouteBuilder& b, const InclineElbowOptions& options)
{
    const double runX = options.direction == 6 ? -1.0 : 1.0;
    const host::Point3d p0{2000, 0, 0};
    const host::Point3d inlet{2000 - 200 * runX, 0, 0};
    const host::Point3d outlet{2000 + 200 * runX, 0, 0};
    const host::Point3d pieceStart{2000 - 2000 * runX, 0, 0};
    // Piece and elbow share this list, so they always agree in shape, level and size.
    std::vector<std::pair<std::wstring, std::wstring>> attributes{
        {L"S016", options.round ? L"MARU" : L"KAKU"},
        {L"S401", L"2500"},
        {L"SELV", L"2600"},
        {L"SFLN", L"1FL"},
        {L"SELD", L"FL+2500"},
        {L"S304", L"1800"},
        {L"STYP", L"一般"},
        {L"SZAI", L"亜鉛鉄板"}};
    // A round part gets the diameter in S120 only, a rectangular one S121 and S122 only, so the
    // size items present match S016.
    if (options.round)
        attributes.emplace_back(L"S120", L"300");
    else {
        attributes.emplace_back(L"S121", L"400");
        attributes.emplace_back(L"S122", L"300");
    }
    InclineElbowRun run;
    // The link option replaces the record of the elbow alone; the piece always keeps the
    // double-line supply link.
    const std::wstring link = options.link.empty() ? SupplyDuctLink(true) : options.link;
    run.piece = b.Piece(L"RTM-0021", pieceStart, inlet, 2, attributes);
    b.SetLink(run.piece, SupplyDuctLink(true));
    b.SetDuctPara(run.piece, {options.round ? L"丸ダクト" : L"角ダクト", L"VsNo:1"});
    run.elbow = b.PartAt(L"RBL-E21", p0, {inlet, outlet}, 2, attributes);
    b.SetLink(run.elbow, link);
    // The direction goes into VsNo as it is, and the angle is written through Number, so 45.0
    // gives "A2:45".
    host::StringList para{options.round ? L"丸エルボ" : L"角エルボ",
                          L"VsNo:" + std::to_wstring(options.direction), L"複線角度:0",
                          L"A2:" + Number(options.angleDeg), L"複線PG:LJD120"};
    // Both ends get the same size in either shape, so the elbow changes height without a
    // reduction.
    if (options.round) {
        para.insert(para.end(), {L"D1:300", L"D2:300"});
    } else {
        para.insert(para.end(), {L"W1:400", L"H1:300", L"W2:400", L"H2:300"});
    }
    b.SetDuctPara(run.elbow, para);
    run.group = b.Group(L"RTGR00020", {run.piece, run.elbow});
    return run;
}

}  // namespace tarvo_test
