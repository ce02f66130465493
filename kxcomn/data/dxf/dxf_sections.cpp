// The sections of a DXF file that a part drawing uses: header variables, the layer table, blocks
// and entities. Other sections and tables are passed over.
#include "kxcomn/data/dxf/dxf_reader.h"
#include "kxcomn/data/dxf/dxf_values.h"

#include <cmath>

namespace kxcomn {

namespace {

// Header extents of empty drawings are +-1e20; anything that large or not finite is no extent.
bool UsableExtent(double v)
{
    return std::isfinite(v) && std::fabs(v) <= 1e15;
}

}  // namespace

// When loading stopped on an error, m_endRecordRead is still unset and Fail is called again below,
// but the earlier, more precise message is kept.
void DxfFileReader::LoadDxfData()
{
    LoadDxfSections();
    // Every DXF file ends in its EOF record: one that stops before it is empty or was cut short,
    // and what it holds is only what was read.
    if (m_endRecordRead)
        return;
    // A file holding nothing but the UTF-8 byte order mark counts as empty too.
    if (m_bytes.empty() || m_bytes == "\xEF\xBB\xBF")
        FailWhole(L"the file is empty");
    else
        Fail(L"the file ends before its EOF record");
}

// Each turn of the loop starts on a record with code 0, which must be SECTION or EOF. The Skip at
// the bottom moves on from the record where a section's loader stopped, normally its ENDSEC.
void DxfFileReader::LoadDxfSections()
{
    if (!Skip(0, nullptr))
        return;
    while (true) {
        if (!IsValue("SECTION")) {
            m_endRecordRead = IsValue("EOF");
            if (!m_endRecordRead && !m_atEnd)
                Fail(L"SECTION expected, found \"" + TextValue() + L"\"");
            return;
        }
        if (!GetRecord() || m_code != 2) {
            // If the file simply ended, nothing is reported here; LoadDxfData does that.
            if (!m_atEnd)
                Fail(L"section name expected");
            return;
        }
        if (IsValue("HEADER")) {
            LoadHeader();
        } else if (IsValue("TABLES")) {
            LoadTables();
        } else if (IsValue("BLOCKS")) {
            LoadBlocks();
        } else if (IsValue("ENTITIES")) {
            // LoadEnt is entered with a code 0 record already current, here as in LoadBlocks.
            if (!Skip(0, nullptr))
                return;
            m_extentsState = 1;
            LoadEnt(&m_entities);
        } else {
            Skip(0, "ENDSEC");
        }
        if (!Skip(0, nullptr))
            return;
    }
}

// Code 9 names a variable and the records after it hold its value. The variable is remembered
// until the next code 9, so codes 10 and 20 of other variables are ignored.
void DxfFileReader::LoadHeader()
{
    enum { None, Max, Min } variable = None;
    while (GetRecord()) {
        if (m_code == 0 && IsValue("ENDSEC"))
            return;
        if (m_code == 9) {
            variable = None;
            if (IsValue("$ACADVER")) {
                if (!GetRecord())
                    return;
                if (m_code == 1) {
                    const std::string_view text = m_text;
                    // "AC1015" gives 1015. The size test keeps substr from throwing on a text
                    // shorter than two characters.
                    m_version = text.size() > 2 ? DxfParseInt(text.substr(2)) : 0;
                }
            } else if (IsValue("$EXTMAX")) {
                variable = Max;
            } else if (IsValue("$EXTMIN")) {
                variable = Min;
            }
        } else if ((m_code == 10 || m_code == 20) && variable != None) {
            const double v = RealValue();
            // The limit keeps the value it had before.
            if (!UsableExtent(v))
                continue;
            double& target = m_code == 10 ? (variable == Max ? m_maxX : m_minX)
                                          : (variable == Max ? m_maxY : m_minY);
            target = v;
        }
    }
}

// Each branch consumes its table up to ENDTAB, so the next code 0 record is either another TABLE
// or the end of the section, which ends the loop.
void DxfFileReader::LoadTables()
{
    while (true) {
        if (!Skip(0, nullptr) || !IsValue("TABLE"))
            return;
        if (!GetRecord() || m_code != 2)
            return;
        if (IsValue("LAYER"))
            LoadLayer();
        else if (!Skip(0, "ENDTAB"))
            return;
    }
}

// The first Skip passes over the table's own fields, such as its code 70, which would otherwise
// look like a layer's. It leaves a record already read, hence the do-while.
void DxfFileReader::LoadLayer()
{
    if (!Skip(0, nullptr))
        return;
    CLayer* layer = nullptr;
    do {
        if (m_code == 0) {
            if (IsValue("ENDTAB"))
                return;
            layer = IsValue("LAYER") ? m_layers.Add(std::make_unique<CLayer>()) : nullptr;
            // In a do-while, continue goes to the condition, so this reads the next record. With
            // layer null, the fields of an entry that is not a LAYER are dropped.
            continue;
        }
        if (layer == nullptr)
            continue;
        switch (m_code) {
            case 2:
                layer->name = TextValue();
                break;
            case 6:
                layer->lineType = TextValue();
                break;
            case 62:
                layer->colour = IntValue();
                break;
            case 70:
                layer->flags = IntValue();
                break;
            default:
                break;
        }
    } while (GetRecord());
}

void DxfFileReader::LoadBlocks()
{
    if (!Skip(0, nullptr))
        return;
    while (IsValue("BLOCK")) {
        // The table owns the block before it is filled, so a block cut short by the end of the
        // file stays in the list with what was read.
        CBlock* block = m_blocks.Add(std::make_unique<CBlock>());
        while (true) {
            if (!GetRecord())
                return;
            if (m_code == 0)
                break;
            switch (m_code) {
                case 2:
                    block->name = TextValue();
                    break;
                case 3:
                    block->name2 = TextValue();
                    break;
                case 10:
                case 20:
                case 30: {
                    double v = 0;
                    if (!EntityReal(v))
                        return;
                    (m_code == 10 ? block->baseX : m_code == 20 ? block->baseY : block->baseZ) = v;
                    break;
                }
                case 70:
                    block->flags = IntValue();
                    break;
                default:
                    break;
            }
        }
        // The code 0 record that ended the block's own fields is still current: it is the first
        // entity or the end of the block. The fields must be read first, as the same codes mean
        // other things inside entities.
        LoadEnt(block);
        if (!Skip(0, nullptr))
            return;
    }
}

}  // namespace kxcomn
