// Entities of the common kinds in the form most writers give them, read group by group straight
// into their objects: no list of values in between and no search through one. A record of any
// other form (another group, another order, a value that does not read) is read again from its
// first group the general way, which gives the same entity, warnings and errors.
#include "host/dxf/detail/reader_state.h"

#include "host/db/entities/line.h"
#include "host/dxf/text_decoder.h"

namespace host::dxf::detail {

namespace {

// The groups of one record, taken in the order a plain form has them.
class PlainGroups {
public:
    explicit PlainGroups(GroupReader& groups) : m_groups(groups) {}

    // The next group, when it has this code.
    bool Take(int code, Group& g) { return m_groups.Next(g) && g.code == code; }
    bool TakeHandle(int code, std::uint64_t& out)
    {
        Group g;
        if (!Take(code, g))
            return false;
        const auto handle = ParseHandle(g.text);
        out = handle.value_or(0);
        return handle.has_value();
    }
    // A subclass marker, spelt exactly as the general reader compares it.
    bool TakeMarker(std::string_view name)
    {
        Group g;
        return Take(100, g) && g.text == name;
    }
    bool TakeReal(int code, double& out)
    {
        Group g;
        return Take(code, g) && m_groups.ReadReal(g, out);
    }
    // The x, y and z groups of a point at code.
    bool TakePoint(int code, Point3d& out)
    {
        return TakeReal(code, out.x) && TakeReal(code + 10, out.y) && TakeReal(code + 20, out.z);
    }

private:
    GroupReader& m_groups;
};

}  // namespace

const std::wstring* Reader::PooledLayerFor(std::string_view bytes)
{
    for (const KnownLayer& known : m_knownLayers) {
        if (known.pooled != nullptr && known.bytes == bytes)
            return known.pooled;
    }
    std::wstring name;
    if (!DecodeDxfText(bytes, m_input.GetCodePage(), name))
        return nullptr;
    const auto found = m_db.Internals().RecordAndPooledName(DatabaseRoot::LayerTable, name);
    if (found.record == nullptr)
        return nullptr;  // the general way adds the layer
    KnownLayer& slot = m_knownLayers[m_nextKnownLayer];
    m_nextKnownLayer = (m_nextKnownLayer + 1) % m_knownLayers.size();
    slot.bytes.assign(bytes);
    slot.pooled = found.pooledName;
    return slot.pooled;
}

bool Reader::ReadPlainEntity(ObjectId block, const Group& typeGroup, std::string_view type)
{
    if (!m_plainEntities || type != "LINE" || !m_groups.CanMark())
        return false;
    const GroupReader::Mark start = m_groups.Position();
    RawRecord& record = m_plain;
    PlainGroups groups(m_groups);
    Group layer;
    Point3d from, to;
    bool plain = groups.TakeHandle(5, record.handle) && record.handle != 0 &&
                 groups.TakeHandle(330, record.owner) && groups.TakeMarker("AcDbEntity") &&
                 groups.Take(8, layer) && groups.TakeMarker("AcDbLine") &&
                 groups.TakePoint(10, from) && groups.TakePoint(11, to);
    // Up to the next record, with the extended data in between.
    Group g;
    plain = plain && m_groups.Next(g);
    if (plain && g.code >= 1000) {
        plain = m_input.ReadXData(g, record.xdata);
    } else if (plain && g.code == 0) {
        m_groups.PushBack(g);
        record.xdata.clear();
    } else {
        plain = false;
    }
    const std::wstring* pooledLayer = plain ? PooledLayerFor(layer.text) : nullptr;
    if (pooledLayer == nullptr) {
        m_groups.Rewind(start);
        return false;
    }
    if (record.type != L"LINE")
        record.type = L"LINE";
    record.line = typeGroup.line;
    if (block.IsNull())
        block = SpaceFor(record);
    AppendEntity(block, record, std::make_unique<Line>(from, to), pooledLayer);
    return true;
}

}  // namespace host::dxf::detail
