// Pass 2 of the import's DXF rewrite: the copy, section by section.
#include "AddIn/KXCeq/import/import_dxf_steps.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/connect_points.h"
#include "AddIn/KXCeq/import/reference_records.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>

namespace kxceq::import_dxf {
namespace {

// Duct keys that get four connection points whatever number of points was read.
bool IsFourPointKey(const std::wstring& key)
{
    return key == L"|6|2" || key == L"|6|3" || key == L"|7|2" || key == L"|7|3" ||
           key == L"|16|2" || key == L"|16|3";
}


// The value of an "*U<m>" name that is no element block: "*U<m+n>".
std::string Shifted(const Rewrite& rewrite, const std::string& value)
{
    // With a count of 12, "*U5" becomes "*U17". Block records, block headers and references all
    // pass through here, so a definition and the references to it keep the same name.
    if (auto number = AnonymousNumber(value))
        return "*U" + std::to_string(*number + rewrite.count);
    return value;
}

// The number after the last "-" of an element code moved: to number, or by shift.
std::string Renumbered(const std::string& code, long number, bool byShift)
{
    // "AB-7" with number 3 becomes "AB-3", or "AB-10" by shift. Everything after the last dash is
    // replaced, and a code without a dash comes back unchanged.
    const std::size_t dash = code.rfind('-');
    if (dash == std::string::npos)
        return code;
    const long value = byShift ? std::atol(code.c_str() + dash + 1) + number : number;
    return code.substr(0, dash + 1) + std::to_string(value);
}

// A forward copy driven by the current section, with a small state for the open block record,
// block and entity. Each handler either writes a pair through, changes it, or reads ahead and puts
// back what belongs to the next step. Element names and found flags come from the Rewrite, which
// has to be filled before Run starts.
class Copy {
public:
    Copy(Rewrite& rewrite, DxfPairReader& in, DxfPairWriter& out)
        : m_rw(rewrite), m_in(in), m_out(out)
    {
    }

    // seedAt and seedRoom are set only if the header holds a $HANDSEED; otherwise the caller's
    // values remain.
    void Run(std::streampos& seedAt, std::size_t& seedRoom)
    {
        DxfPair pair;
        while (m_in.Next(pair)) {
            if (pair.Is("  0", "SECTION")) {
                m_out.Write(pair);
                DxfPair name;
                if (!m_in.Next(name))
                    return;
                m_out.Write(name);
                m_section = name.value;
                continue;
            }
            // With the section cleared, the ENDSEC pair itself and anything up to the next SECTION
            // take the plain copy at the end.
            if (pair.Is("  0", "ENDSEC"))
                m_section.clear();
            if (m_section == "HEADER" && pair.Is("  9", "$HANDSEED")) {
                m_out.Write(pair);
                HandleSeedRoom(seedAt, seedRoom);
            } else if (m_section == "TABLES") {
                Table(pair);
            } else if (m_section == "BLOCKS") {
                Block(pair);
            } else if (m_section == "ENTITIES") {
                Entity(pair);
            } else {
                m_out.Write(pair);
            }
        }
    }

private:
    // The seed's value line is replaced by room for the final value: blanks that the value and
    // its line break overwrite, the blanks left over leading the next group-code line.
    void HandleSeedRoom(std::streampos& seedAt, std::size_t& seedRoom)
    {
        DxfPair value;
        if (!m_in.Next(value))
            return;
        m_out.WriteRaw(value.code + "\n");
        const std::size_t size = value.value.size();
        // The final seed is not known yet, because the copy goes on drawing handles. The room is
        // therefore taken in steps from the length read: a seed of five digits gets 8.
        seedRoom = size <= 4 ? 4 : size <= 8 ? 8 : 12;
        seedAt = m_out.Position();
        m_out.WriteRaw(std::string(seedRoom, ' ') + "\n");
    }

    // --- TABLES ---
    void Table(const DxfPair& pair)
    {
        if (pair.Is("  0", "TABLE")) {
            m_out.Write(pair);
            DxfPair name;
            if (m_in.Next(name)) {
                m_out.Write(name);
                m_table = name.value;
            }
            return;
        }
        // Any new "  0" ends the block record before it, so a code the record lacks is still
        // written as its last lines.
        if (pair.code == "  0")
            EndBlockRecord();
        if (pair.Is("  0", "ENDTAB")) {
            // Has to come before ENDTAB is written, so that the added entries stay inside the
            // table.
            if (m_table == "APPID")
                AddApplications();
            m_table.clear();
            m_out.Write(pair);
            return;
        }
        if (m_table != "BLOCK_RECORD") {
            m_out.Write(pair);
            return;
        }
        if (pair.Is("  0", "BLOCK_RECORD")) {
            m_record = {};
            m_record.open = true;
        } else if (m_record.open && pair.code == "  2") {
            Element* element = m_rw.Find(pair.value);
            // Only elements marked as found take their own block name; other anonymous names are
            // shifted, and named blocks pass unchanged.
            if (element != nullptr && element->record->found != 0) {
                m_record.element = element;
                m_out.Write(pair.code, element->blockName);
                return;
            }
            if (AnonymousNumber(pair.value))
                m_record.shifted = true;
            m_out.Write(pair.code, Shifted(m_rw, pair.value));
            return;
        } else if (m_record.open && pair.Is("1001", "KX_ELEMENT")) {
            m_out.Write(pair);
            DxfPair code;
            if (!m_in.Next(code))
                return;
            if (code.code == "1000" && m_record.element != nullptr) {
                // An existing code gets the element's number less one, so number 5 ends in "-4".
                // Marking it as written keeps EndBlockRecord from adding a second code.
                code.value = Renumbered(code.value, m_record.element->number - 1, false);
                m_record.element->record->elementCodeWritten = 1;
            } else if (code.code == "1000" && m_record.shifted) {
                code.value = Renumbered(code.value, m_rw.count, true);
            }
            m_out.Write(code);
            return;
        }
        m_out.Write(pair);
    }

    // Before the "  0" that closes a block record: the element code it lacks.
    void EndBlockRecord()
    {
        if (!m_record.open)
            return;
        Element* element = m_record.element;
        if (element != nullptr && element->record->elementCodeWritten == 0) {
            // ImportElementCode receives the state but no record, so the cursor is put on this
            // element first.
            m_rw.state.importList.cursor = element->record;
            m_out.WriteRaw(Cp932(ImportElementCode(m_rw.state, element->number - 1)));
            element->record->elementCodeWritten = 1;
        }
        m_record = {};
    }

    // Each missing application gets a fresh handle and the table's own handle as owner. Setting
    // the flag keeps a later call from adding it again.
    void AddApplications()
    {
        for (std::size_t i = 0; i < kApplications.size(); ++i) {
            if (m_rw.appRegistered[i])
                continue;
            m_out.Write("  0", "APPID");
            m_out.Write("  5", m_rw.NextHandle());
            m_out.Write("330", m_rw.appTableHandle);
            m_out.Write("100", "AcDbSymbolTableRecord");
            m_out.Write("100", "AcDbRegAppTableRecord");
            m_out.Write("  2", kApplications[i]);
            m_out.Write(" 70", "     0");
            m_rw.appRegistered[i] = true;
        }
    }

    // --- BLOCKS ---
    void Block(const DxfPair& pair)
    {
        // The latest owner handle is remembered because the connection points added to the block
        // are written with it.
        if (pair.code == "330")
            m_owner = pair.value;
        if (pair.Is("  0", "BLOCK")) {
            m_block = {};
            m_block.header = true;
            m_out.Write(pair);
            return;
        }
        // A block passes through up to two states: its header until the "  3" name, then the
        // rewriting of its body until ENDBLK. Blocks that are no element, and element blocks that
        // already have records, skip the second state and only get their anonymous names shifted.
        if (m_block.header) {
            BlockHeader(pair);
            return;
        }
        if (m_block.rewriting) {
            ElementBlockBody(pair);
            return;
        }
        m_out.Write(pair.code, pair.code == "  2" || pair.code == "  3"
                                   ? Shifted(m_rw, pair.value)
                                   : pair.value);
    }

    // The element is known only from the "  2" name on, so the changes to flags and base point
    // rely on that name coming first, as it does in a DXF block.
    void BlockHeader(const DxfPair& pair)
    {
        Element* element = m_block.element;
        if (pair.code == "  2" && element == nullptr) {
            Element* found = m_rw.Find(pair.value);
            if (found != nullptr && found->record->found != 0) {
                m_block.element = found;
                m_out.Write(pair.code, found->blockName);
            } else {
                m_out.Write(pair.code, Shifted(m_rw, pair.value));
            }
            return;
        }
        if (pair.code == "  3") {
            m_block.header = false;
            if (element == nullptr) {
                m_out.Write(pair.code, Shifted(m_rw, pair.value));
                return;
            }
            m_out.Write(pair.code, element->blockName);
            // A "  1" path still belongs to the header and is copied before anything is inserted;
            // any other pair is put back for the body.
            DxfPair path;
            if (m_in.Next(path)) {
                if (path.code == "  1")
                    m_out.Write(path);
                else
                    m_in.PutBack(path);
            }
            if (element->record->hasRecords == 0) {
                WriteConnectionPoints(*element);
                m_block.rewriting = true;
            }
            return;
        }
        if (element != nullptr && pair.code == " 70") {
            // In DXF a block flag of 1 marks an anonymous block.
            m_out.Write(pair.code, "     1");
            return;
        }
        if (element != nullptr && (pair.code == " 10" || pair.code == " 20" || pair.code == " 30")) {
            // The base point is zeroed because the rewritten entities are measured from the origin
            // of the piece's frame.
            m_out.Write(pair.code, "0.0");
            return;
        }
        m_out.Write(pair);
    }

    void WriteConnectionPoints(Element& element)
    {
        ImportElementRecord& e = *element.record;
        m_rw.state.importList.cursor = &e;
        // Keys in the fixed list get four points even if fewer were read; the others get as many
        // as they have, up to four.
        const int points = IsFourPointKey(e.elementKey) ? 4 : std::min(e.pointCount, 4);
        for (int i = 1; i <= points; ++i) {
            // importDxfText is a buffer shared through the state. It is emptied before each call
            // so a point is not written twice, and once more at the end so nothing is left for
            // later users.
            m_rw.state.importDxfText.clear();
            CeqImport_WriteConnectPoint(m_rw.state, FromCp932(m_rw.NextHandle()),
                                        FromCp932(m_owner), i);
            m_out.WriteRaw(Cp932(m_rw.state.importDxfText));
        }
        m_rw.state.importDxfText.clear();
    }

    // The entities of an element block moved into the piece's own frame.
    void ElementBlockBody(const DxfPair& pair)
    {
        ImportElementRecord& e = *m_block.element->record;
        // The plan-point calls here and in PointRun get only the state, so the cursor must stay on
        // this block's element while its body is read.
        m_rw.state.importList.cursor = &e;
        if (pair.code == "  0") {
            m_entity = {};
            m_entity.nested = pair.value == "INSERT";
            m_out.Write(pair);
            // Rewriting stops as soon as ENDBLK is written, so the layer and handles that follow
            // it are copied as they are.
            if (pair.value == "ENDBLK")
                m_block.rewriting = false;
            return;
        }
        // Tested before the nested case, so block references get the layer treatment too.
        if (pair.Is("100", "AcDbEntity")) {
            m_out.Write(pair);
            EntityLayer(e);
            return;
        }
        // In these two entities DXF uses " 11" for a vector and not for a position, so the flag is
        // handed to the point writer. The pair itself is still copied at the end.
        if (pair.Is("100", "AcDbRasterImage") || pair.Is("100", "AcDbEllipse"))
            m_entity.keepShift = true;
        if (m_entity.nested) {
            NestedReference(e, pair);
            return;
        }
        if (e.moveGeometry != 0 && (pair.code == " 10" || pair.code == " 11")) {
            DxfPair y;
            const bool first = pair.code == " 10";
            // x and y are converted together, since turning a point mixes them. If the matching y
            // does not follow, x is copied unchanged and the other pair goes back.
            if (m_in.Next(y) && y.code == (first ? " 20" : " 21")) {
                m_rw.state.importDxfText.clear();
                CeqImport_WritePlanPoint(m_rw.state, Number(pair.value), Number(y.value),
                                         first ? 0 : 2, !first && m_entity.keepShift ? 1 : 0);
                m_out.WriteRaw(Cp932(m_rw.state.importDxfText));
                m_rw.state.importDxfText.clear();
                return;
            }
            m_out.Write(pair);
            m_in.PutBack(y);
            return;
        }
        if (e.moveGeometry != 0 && (pair.code == " 50" || pair.code == " 51")) {
            // DXF angles are in degrees and the rotation is in radians. With a rotation of pi/2,
            // 135 becomes 45 and 30 becomes -60; negative results are not brought back into range.
            m_out.Write(pair.code,
                        CleanDecimal(Number(pair.value) - e.insertRotation * kDegreesPerRadian));
            return;
        }
        m_out.Write(pair);
    }

    // After "AcDbEntity" of an entity in an element block: its layer and line style.
    void EntityLayer(const ImportElementRecord& e)
    {
        // Expects layer, line type and colour in this order and reads one pair further only while
        // the order holds. Layer and colour are replaced only when the line type is continuous and
        // a colour follows; layers starting with "_KX_" are never touched.
        DxfPair layer;
        if (!m_in.Next(layer))
            return;
        if (layer.code != "  8" || layer.value.starts_with("_KX_")) {
            m_out.Write(layer);
            return;
        }
        DxfPair linetype;
        if (!m_in.Next(linetype) || linetype.code != "  6") {
            m_out.Write(layer);
            if (!linetype.code.empty())
                m_in.PutBack(linetype);
            return;
        }
        if (!IsContinuous(linetype.value)) {
            m_out.Write(layer);
            // Other line types keep their layer, only the name is put in lower case, and a colour
            // after it is left for the normal copy.
            m_out.Write(linetype.code, Lower(linetype.value));
            return;
        }
        DxfPair colour;
        if (m_in.Next(colour) && colour.code == " 62") {
            m_out.Write("  8", LayerOr(e, layer.value));
            m_out.Write("  6", "Continuous");
            m_out.Write(" 62", HasColour(e) ? Colour6(e) : colour.value);
            return;
        }
        m_out.Write(layer);
        m_out.Write("  6", "Continuous");
        if (!colour.code.empty())
            m_in.PutBack(colour);
    }

    // A block reference inside an element block: its block renamed, its position the opposite of
    // the piece's, its point list (a "1070" run of "1040" pairs) turned into the piece's frame.
    void NestedReference(const ImportElementRecord& e, const DxfPair& pair)
    {
        const bool asRead = e.alternateOrigin != 0;
        if (pair.code == "  2") {
            m_out.Write(pair.code, Shifted(m_rw, pair.value));
        } else if (pair.code == " 10") {
            // The containing block is inserted at the piece's position, so a reference at the
            // opposite position cancels it: a piece at (1200, 300) gives -1200 here and -300
            // below. alternateOrigin chooses the placement as read instead of the working point.
            m_out.Write(pair.code, CleanDecimal(-Number(host::ToUtf8(asRead ? e.placementX : e.workX))));
        } else if (pair.code == " 20") {
            m_out.Write(pair.code, CleanDecimal(-Number(host::ToUtf8(asRead ? e.placementY : e.workY))));
        } else if (pair.code == " 30") {
            m_out.Write(pair.code, "0.0");
        } else if (pair.Is("1002", "}")) {
            m_out.Write(pair);
            // Once the closing brace or the point run has passed, the remaining pairs of this
            // reference take the ordinary path of ElementBlockBody.
            m_entity.nested = false;
        } else if (pair.code == "1070") {
            m_out.Write(pair);
            PointRun();
            m_entity.nested = false;
        } else {
            m_out.Write(pair);
        }
    }

    // Takes "1040" values two at a time as x and y and writes each couple through the plan-point
    // call. Other codes are copied without ending the run; a new entity is put back for the
    // caller, and "1071" with zero closes it.
    void PointRun()
    {
        DxfPair pair;
        while (m_in.Next(pair)) {
            if (pair.code == "  0") {
                m_in.PutBack(pair);
                return;
            }
            if (pair.code == "1071" && pair.value == "     0") {
                m_out.Write(pair);
                // Kept for the whole block and reset only at the next BLOCK, so it also affects
                // the runs of later references in it.
                m_block.runsClosed = true;
                return;
            }
            if (pair.code != "1040") {
                m_out.Write(pair);
                continue;
            }
            if (m_block.runsClosed) {
                m_out.Write(pair);  // after a closed run a "1040" ends the next at once
                return;
            }
            DxfPair second;
            if (!m_in.Next(second) || second.code != "1040") {
                m_out.Write(pair);  // a single value ends the run
                if (!second.code.empty())
                    m_in.PutBack(second);
                return;
            }
            m_rw.state.importDxfText.clear();
            // Mode 1 is used for these extended-data points, where the " 10" and " 11" points of
            // an entity pass 0 and 2.
            CeqImport_WritePlanPoint(m_rw.state, Number(pair.value), Number(second.value), 1, 0);
            m_out.WriteRaw(Cp932(m_rw.state.importDxfText));
            m_rw.state.importDxfText.clear();
        }
    }

    // --- ENTITIES ---
    void Entity(const DxfPair& pair)
    {
        // Other entities need only their block name shifted and can be written pair by pair.
        if (!pair.Is("  0", "INSERT")) {
            m_out.Write(pair.code, pair.code == "  2" ? Shifted(m_rw, pair.value) : pair.value);
            return;
        }
        // The reference is held until its block name tells whether it is an element's.
        std::vector<DxfPair> reference{pair};
        DxfPair next;
        while (m_in.Next(next)) {
            if (next.code == "  0") {
                // The pair goes back because it may open another INSERT or end the section, which
                // Run has to see.
                m_in.PutBack(next);
                break;
            }
            reference.push_back(std::move(next));
        }
        Element* element = nullptr;
        for (const DxfPair& p : reference)
            if (p.code == "  2") {
                // The first "  2" is the block name, and the search stops there so that a later
                // one cannot change the choice.
                element = m_rw.Find(p.value);
                break;
            }
        // Not an element of this import: the held pairs are written out in their order, with
        // anonymous names shifted.
        if (element == nullptr || element->record->found == 0) {
            for (const DxfPair& p : reference)
                m_out.Write(p.code, p.code == "  2" ? Shifted(m_rw, p.value) : p.value);
            return;
        }
        WriteElementReference(m_rw, m_out, *element, reference);
    }


    // State of one block record: shifted means its name was an anonymous one moved by the count,
    // so its element code has to move by the same amount.
    struct RecordState {
        bool open = false, shifted = false;
        Element* element = nullptr;
    };
    // header lasts from BLOCK to the "  3" name. element may be set while rewriting is not, for an
    // element block whose body is copied.
    struct BlockState {
        bool header = false, rewriting = false, runsClosed = false;
        Element* element = nullptr;
    };
    struct EntityState {
        bool nested = false, keepShift = false;
    };

    // References only: the rewrite and both streams must outlive the copy.
    Rewrite& m_rw;
    DxfPairReader& m_in;
    DxfPairWriter& m_out;
    std::string m_section, m_table, m_owner;
    RecordState m_record;
    BlockState m_block;
    EntityState m_entity;
};

}  // namespace

// Besides writing the file this changes the rewrite: handles are drawn, applications marked as
// registered, element codes marked as written, and the import cursor moved. A caller that needs
// its cursor has to set it again.
void CopyImportDxf(Rewrite& rewrite, DxfPairReader& in, DxfPairWriter& out,
                   std::streampos& seedAt, std::size_t& seedRoom)
{
    Copy(rewrite, in, out).Run(seedAt, seedRoom);
}

}  // namespace kxceq::import_dxf
