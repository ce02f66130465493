/*
 * Turns plain part descriptions into real drawing objects: a block definition per part, a
 * reference to it in model space, and the text records attached to both. Place does this work,
 * while Piece and PartAt only translate world coordinates into a PartSpec and hand it on. Layers
 * are added by the constructors, before any entity is put on them. Objects opened for writing are
 * held in short scopes, so that each is closed before a later step opens it again by id. Failures
 * are reported through test expectations, so the builder belongs inside a running test.
 * BuildSampleRoute combines these calls into one fixed drawing.
 */
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kxcomn_test {
namespace {

using kxcomn::kAttributeApp;
using kxcomn::kDiameterId;
using kxcomn::kLinkApp;
using kxcomn::kWidthId;

// A refused layer fails the test but the entity is still returned, so the rest of the drawing gets
// built.
std::unique_ptr<host::Entity> OnLayer(std::unique_ptr<host::Entity> entity,
                                      const std::wstring& layer)
{
    EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok) << "layer";
    return entity;
}

// Works on an id, so callers let go of the object they hold open before calling. A failed ASSERT
// leaves only this helper, and the caller carries on.
void WriteRecord(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
{
    ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written)
        << "record";
}

// A small anonymous block (one line) for references inside part blocks.
host::ObjectId AddInnerBlock(host::Database& db)
{
    auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
    auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    EXPECT_TRUE(added) << "inner block";
    if (!added)
        return {};
    // The table is closed before the new record is opened through its id.
    table.Close();
    auto block = db.OpenForWrite<host::BlockRecord>(*added);
    EXPECT_TRUE(
        block->AppendEntity(std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0})));
    return *added;
}

// Gives the reference (in a drawing, closed) an attribute on its own layer.
void AddAttribute(host::ObjectId reference, const std::wstring& tag, const std::wstring& value)
{
    // Opens the reference itself, so the caller must not hold it open. Position and layer are
    // copied from the reference, which means its layer has to be set before this call.
    auto owner = host::OpenForWrite<host::BlockReference>(reference);
    ASSERT_TRUE(owner) << "reference";
    auto attribute = std::make_unique<host::Attribute>(owner->Position(), value, tag, 2.5);
    EXPECT_EQ(attribute->SetLayer(owner->Layer()), host::Status::Ok) << "attribute layer";
    EXPECT_TRUE(owner->AppendAttribute(std::move(attribute))) << "attribute";
}

}  // namespace

// m_db takes its address from m_own, which works because m_own is declared first in the class and
// so is initialized first. Changing the order of the two members would break this.
RouteDrawingBuilder::RouteDrawingBuilder() : m_own(host::Database::CreateDefault()), m_db(&*m_own)
{
    host::SetWorkingDatabase(m_db);
    AddLayers();
}

// Leaves m_own empty and does not touch the working drawing. The destructor relies on the empty
// m_own to leave the owner's drawing alone.
RouteDrawingBuilder::RouteDrawingBuilder(host::Database& drawing) : m_db(&drawing)
{
    AddLayers();
}

void RouteDrawingBuilder::AddLayers()
{
    auto layers = m_db->OpenForWrite<host::LayerTable>(m_db->LayerTableId());
    for (const std::wstring& name :
         {KXCONECT_LAYER, KXLENGTH_LAYER, KXHIDE_LAYER, STANDPIPE_LAYER, std::wstring(L"1"),
          std::wstring(L"2"), std::wstring(L"PIPE")}) {
        // A drawing owned by someone else may already have some of these layers, and those are
        // kept as they are.
        if (!layers->Has(name)) {
            EXPECT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
        }
    }
}

// The body runs before m_own is destroyed, so the host is never left with a working drawing that
// no longer exists. If another drawing has become the working one in the meantime, it stays.
RouteDrawingBuilder::~RouteDrawingBuilder()
{
    if (m_own && host::WorkingDatabase() == m_db)
        host::SetWorkingDatabase(nullptr);
}

// Builds from the inside out: the definition and its contents, the name record on the definition,
// the reference in model space, then the records on the reference. Each step needs the id gained
// by the one before. Every call makes a new block, so two parts with the same name share nothing.
host::ObjectId RouteDrawingBuilder::Place(const PartSpec& spec)
{
    host::ObjectId block;
    {
        auto table = m_db->OpenForWrite<host::BlockTable>(m_db->BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        EXPECT_TRUE(added);
        block = *added;
    }
    // Made before the definition is opened, and only when the part asks for nested references. All
    // of them then refer to this one block.
    const host::ObjectId inner =
        spec.attributedInserts.empty() ? host::ObjectId{} : AddInnerBlock(*m_db);
    {
        auto definition = m_db->OpenForWrite<host::BlockRecord>(block);
        for (const host::Point3d& p : spec.connectMarks)
            EXPECT_TRUE(definition->AppendEntity(
                OnLayer(std::make_unique<host::PointEntity>(p), KXCONECT_LAYER)));
        for (const host::Point3d& p : spec.lengthMarks)
            EXPECT_TRUE(definition->AppendEntity(
                OnLayer(std::make_unique<host::PointEntity>(p), KXLENGTH_LAYER)));
        if (!spec.hiddenOutline.empty()) {
            auto outline = std::make_unique<host::Polyline>();
            for (std::size_t i = 0; i < spec.hiddenOutline.size(); ++i)
                outline->AddVertexAt(static_cast<int>(i), spec.hiddenOutline[i]);
            // Closing the outline supplies the last side, so the given corners need not repeat the
            // first one. Four points make a full square.
            outline->SetClosed(true);
            EXPECT_TRUE(definition->AppendEntity(OnLayer(std::move(outline), KXHIDE_LAYER)));
        }
        for (const auto& [layer, end] : spec.codeLayerLines)
            EXPECT_TRUE(definition->AppendEntity(
                OnLayer(std::make_unique<host::Line>(host::Point3d{}, end), layer)));
        for (const PartSpec::TextSpec& text : spec.texts)
            EXPECT_TRUE(definition->AppendEntity(
                OnLayer(std::make_unique<host::Text>(text.at, text.text, 2.5), text.layer)));
        // The nested reference has to be in the definition before it can take an attribute, since
        // AddAttribute finds it by id. The attribute's value is the layer name, which lets a test
        // tell the inserts apart.
        for (const std::wstring& layer : spec.attributedInserts) {
            auto nested = std::make_unique<host::BlockReference>(host::Point3d{}, inner);
            auto added = definition->AppendEntity(OnLayer(std::move(nested), layer));
            EXPECT_TRUE(added) << "inner reference";
            if (added)
                AddAttribute(*added, L"SUB", layer);
        }
    }
    // The part name is kept on the block definition, not on the reference. The scope above has
    // closed the definition by now.
    WriteRecord(block, kKxElementApp, {spec.name});

    auto reference = std::make_unique<host::BlockReference>(spec.at, block);
    reference->SetRotationRad(spec.rotationDeg * std::numbers::pi / 180.0);
    // The layer is settled before the reference enters model space, so the attributes added later
    // pick it up from there.
    if (!spec.layer.empty())
        reference->SetLayer(spec.layer);
    host::ObjectId id;
    {
        auto space = m_db->OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto added = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(added);
        id = *added;
    }
    for (const auto& [tag, value] : spec.referenceAttributes)
        AddAttribute(id, tag, value);
    // A complete record wins over a kind. With neither, no KX_LINK is written at all, which
    // differs from kind 0: that one writes "0|P|0|".
    if (!spec.linkRecord.empty())
        WriteRecord(id, kLinkApp, {spec.linkRecord, L"link"});
    else if (spec.linkKind)
        WriteRecord(id, kLinkApp, {std::to_wstring(*spec.linkKind) + L"|P|0|", L"link"});
    // The first string holds the attribute count and the part name, and one string per attribute
    // follows. The sample duct gives "3|RT-D01|1|" and then "S016|KAKU|1|0|99|1|" as its first
    // attribute. A part without attributes still gets its first string, with count 0.
    host::StringList attributes{std::to_wstring(spec.attributes.size()) + L"|" + spec.name +
                                L"|1|"};
    for (const auto& [key, value] : spec.attributes)
        attributes.push_back(key + L"|" + value + L"|1|0|99|1|");
    WriteRecord(id, kAttributeApp, attributes);
    return id;
}

// The piece is drawn along X in its block and then turned into place. From (105,0) to (105,80) the
// block holds marks at 0 and 80, and the reference is turned by 90 degrees. Length and angle use x
// and y only, so the piece lies flat at the height of a, whatever the z of b.
host::ObjectId RouteDrawingBuilder::Piece(
    const std::wstring& name, host::Point3d a, host::Point3d b, std::optional<int> kind,
    std::vector<std::pair<std::wstring, std::wstring>> attributes)
{
    PartSpec spec;
    spec.name = name;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {length, 0, 0}};
    spec.codeLayerLines = {{L"1", {length, 0, 0}}, {L"2", {length, 0, 0}}};
    spec.at = a;
    spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    spec.linkKind = kind;
    spec.attributes = std::move(attributes);
    return Place(spec);
}

// The reference is not turned, so subtracting its position is enough to bring world marks into
// block coordinates. The pump at (0,0) with its world mark (5,0) keeps (5,0). Repeated marks are
// kept, which the elbow needs.
host::ObjectId RouteDrawingBuilder::PartAt(
    const std::wstring& name, host::Point3d at, const std::vector<host::Point3d>& worldMarks,
    std::optional<int> kind, std::vector<std::pair<std::wstring, std::wstring>> attributes)
{
    PartSpec spec;
    spec.name = name;
    for (const host::Point3d& p : worldMarks)
        spec.connectMarks.push_back({p.x - at.x, p.y - at.y, p.z - at.z});
    spec.at = at;
    spec.linkKind = kind;
    spec.attributes = std::move(attributes);
    return Place(spec);
}

// The group goes into the dictionary first and gets its members afterwards through its id, with
// the dictionary closed in between.
host::ObjectId RouteDrawingBuilder::Group(const std::wstring& name,
                                          const host::ObjectIdList& members, bool selectable)
{
    host::ObjectId id;
    {
        auto groups = m_db->OpenForWrite<host::Dictionary>(m_db->GroupDictionaryId());
        auto added = groups->SetAt(name, std::make_unique<host::Group>(name, selectable));
        EXPECT_TRUE(added);
        id = *added;
    }
    auto group = m_db->OpenForWrite<host::Group>(id);
    for (host::ObjectId member : members)
        EXPECT_EQ(group->Append(member), host::Status::Ok);
    return id;
}

// Layout (drawing units, scale 1, tolerance 0.1):
//   pipe route, kind 1, anonymous group:
//     pump KK-001 at (0,0), mark (5,0)        pipe1 RT-001 (5,0)-(105,0)
//     elbow RBL-001, marks (105,0) twice       pipe2 RT-002 (105,0)-(105,80)
//     tee RBT-001 at (105,80), marks (105,80), (105.05,80), (105,80.05)
//     pipe3 RT-003 (105,80)-(205,80)
//   duct route, kind 2, group "RTGR00003":
//     duct RT-D01 (0,200)-(200,200), S016 KAKU, S121 0.5, S120 30
//     thin symbol RBTH-001 at (50,200), marks (50,200) twice
//     side air terminal KK-AT1 at (100,200.3), SNAM 制気口（側面用）, mark (100,200.3), no group
//     riser RBS-001 at (200,200), mark (200,200)
//   wiring chain, kind 3, no group: RT-W01 (0,400)-(50,400), RT-W02 (50,400)-(100,400),
//     RT-W03 (100,400)-(150,400); panel KK-003 at (150,400), kind 0, mark (150,400), hidden-line
//     square 140..160 x 390..410.
//   RT-L01 at (0,600): one connection mark (0,600), length marks (0,600) and (30,600).
//   RT-N01 at (0,700): no marks. XX-001 at (0,800): mark (0,800), no KX_LINK.
SampleRoute BuildSampleRoute(RouteDrawingBuilder& b)
{
    SampleRoute s;
    s.pump = b.PartAt(L"KK-001", {0, 0, 0}, {{5, 0, 0}}, 0);
    s.pipe1 = b.Piece(L"RT-001", {5, 0, 0}, {105, 0, 0}, 1, {{kDiameterId, L"20"}});
    s.elbow = b.PartAt(L"RBL-001", {105, 0, 0}, {{105, 0, 0}, {105, 0, 0}}, 1);
    s.pipe2 = b.Piece(L"RT-002", {105, 0, 0}, {105, 80, 0}, 1, {{kDiameterId, L"20"}});
    // The second and third marks are 0.05 from the first, inside the tolerance of 0.1, so they
    // count as the same place although their coordinates differ.
    s.tee = b.PartAt(L"RBT-001", {105, 80, 0}, {{105, 80, 0}, {105.05, 80, 0}, {105, 80.05, 0}}, 1);
    s.pipe3 = b.Piece(L"RT-003", {105, 80, 0}, {205, 80, 0}, 1, {{kDiameterId, L"20"}});
    s.pipeGroup = b.Group(L"*", {s.pump, s.pipe1, s.elbow, s.pipe2, s.tee, s.pipe3}, false);

    s.duct = b.Piece(L"RT-D01", {0, 200, 0}, {200, 200, 0}, 2,
                     {{L"S016", L"KAKU"}, {kWidthId, L"0.5"}, {kDiameterId, L"30"}});
    s.thinSymbol = b.PartAt(L"RBTH-001", {50, 200, 0}, {{50, 200, 0}, {50, 200, 0}}, 2);
    // At y 200.3 the mark is 0.3 off the duct line, beyond the tolerance of 0.1. The terminal is
    // beside the duct without touching it.
    s.airTerminal = b.PartAt(L"KK-AT1", {100, 200.3, 0}, {{100, 200.3, 0}}, 0,
                             {{L"SNAM", L"制気口（側面用）"}});
    // Goes through Place directly because PartAt has no way to pass the line on the standpipe
    // layer.
    PartSpec riser;
    riser.name = L"RBS-001";
    riser.connectMarks = {{0, 0, 0}};
    riser.codeLayerLines = {{STANDPIPE_LAYER, {0, 10, 0}}};
    riser.at = {200, 200, 0};
    riser.linkKind = 2;
    s.riser = b.Place(riser);
    s.ductGroup = b.Group(L"RTGR00003", {s.duct, s.thinSymbol, s.riser});

    s.wire1 = b.Piece(L"RT-W01", {0, 400, 0}, {50, 400, 0}, 3);
    s.wire2 = b.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3);
    s.wire3 = b.Piece(L"RT-W03", {100, 400, 0}, {150, 400, 0}, 3);
    PartSpec panel;
    panel.name = L"KK-003";
    panel.connectMarks = {{0, 0, 0}};
    panel.hiddenOutline = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    panel.at = {150, 400, 0};
    // Kind 0 is a value that is set, so the panel does get a KX_LINK record.
    panel.linkKind = 0;
    s.panel = b.Place(panel);

    // One connection mark against two length marks: the piece is 30 long by its length marks but
    // can be joined at one point only.
    PartSpec lengthOnly;
    lengthOnly.name = L"RT-L01";
    lengthOnly.connectMarks = {{0, 0, 0}};
    lengthOnly.lengthMarks = {{0, 0, 0}, {30, 0, 0}};
    lengthOnly.at = {0, 600, 0};
    lengthOnly.linkKind = 1;
    s.pieceWithLengthMarks = b.Place(lengthOnly);
    PartSpec noMarks;
    noMarks.name = L"RT-N01";
    noMarks.at = {0, 700, 0};
    noMarks.linkKind = 1;
    s.pieceWithoutMarks = b.Place(noMarks);
    // Without a kind there is no KX_LINK, but Place still writes the name record and a KX_ATTR
    // record with count 0.
    s.plainBlock = b.PartAt(L"XX-001", {0, 800, 0}, {{0, 800, 0}}, std::nullopt);
    return s;
}

}  // namespace kxcomn_test
