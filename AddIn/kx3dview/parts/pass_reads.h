// The part records read during one rebuild of 3D parts, kept by the reference they were read
// from (and, for the neighbours whose connection heights a part takes, with their connections). A
// rebuild asks about the same neighbours again and again (each conversion reads the parts it
// connects to, and those read theirs), and every read takes the reference's extended data apart
// into its maps. A kept read serves only inside the pass and only while the reference and its
// definition are unchanged since (their change stamps); outside a pass every read reads. The
// answers a neighbour gave to the question of its shape are kept the same way, while nothing in the
// drawing changed, and the lines of the table files read (a rebuild writes none of them, and each
// conversion of a fitting reads its table again). Main thread only.
#pragma once

#include "AddIn/kx3dview/tables/fix_parts.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {
class BlockReference;
class Database;
}

namespace kx3d {

class Ckx2dparts;

// What Ckx2dparts::read takes from a reference.
struct PassRead {
    bool read = false;  // false: only the link fields, attributes and parameters were set
    host::StringList linkFields;
    AttributeMap attributes;
    AttributeMap parameters;
    int version = 1;
    host::Point3d position;
    std::wstring layer;
    double rotation = 0.0;
    host::Color colour;
};

// A rebuild's pass: the first one opened starts keeping reads, its end forgets them; passes
// opened inside it belong to it.
class PartReadPass {
public:
    PartReadPass();
    ~PartReadPass();
    PartReadPass(const PartReadPass&) = delete;
    PartReadPass& operator=(const PartReadPass&) = delete;
};

// The read of the reference kept in the pass under way; null outside a pass, for a reference not
// read yet, or one changed (or whose definition changed) since.
const PassRead* FindPassRead(const host::BlockReference& reference);
// Keeps the read for the rest of the pass; nothing outside a pass.
void KeepPassRead(const host::BlockReference& reference, PassRead read);
// A linked neighbour read whole in the pass under way (its record and its connections, as the
// matching of connection heights reads it), kept and found as the reads are: AlignLinked and the
// riser matching read each neighbour for every part it is linked to. Null outside a pass, for a
// neighbour not kept, or one changed (or whose definition changed) since.
const Ckx2dparts* FindPassLinkedPart(const host::BlockReference& reference);
// Keeps the part for the rest of the pass, taking it over, and answers the kept one; null, the
// part left as it was, outside a pass.
const Ckx2dparts* KeepPassLinkedPart(const host::BlockReference& reference, Ckx2dparts& part);
// The neighbour's side of a question whether a neighbouring duct piece has the other shape: the
// neighbour read and converted, its shape attribute, and what its conversion left as the
// insulation allowance (later code of the asking conversion reads that).
struct NeighbourFacts {
    bool converted = false;      // read, a duct (link 2) and converted
    std::wstring shape;          // its shape attribute after the conversion
    bool setsAllowance = false;  // the conversion set the allowance ...
    double allowance = 0.0;      // ... to this
    // The neighbour questions its conversion asked in turn, each with whether the part asked
    // about was being asked already (the question then refused): the facts hold for another
    // asking while each of these gives the same.
    std::vector<std::pair<std::wstring, bool>> questions;
};
// The facts kept under the key in the pass under way; null outside a pass, for a key not kept, or
// once anything in the drawing changed since they were kept.
const NeighbourFacts* FindNeighbourFacts(const host::Database& db, const std::wstring& key);
// Keeps the facts for the rest of the pass while the drawing stays as it is; nothing outside a
// pass.
void KeepNeighbourFacts(const host::Database& db, const std::wstring& key, NeighbourFacts facts);

// The lines of the table file at the path as read in the pass under way (none: it did not read);
// null outside a pass or for a path not read yet in it.
const std::optional<host::StringList>* FindPassTableLines(const std::wstring& path);
// Keeps the lines read for the rest of the pass; nothing outside a pass.
void KeepPassTableLines(const std::wstring& path, std::optional<host::StringList> lines);
// The answer a table look-up gave under key (its table's path and what was looked up) in the
// pass under way: every pipe part asks the material table for its size, and taking the table's
// lines apart at each ask cost more than the rest of the rebuild. Null outside a pass or for a
// key not kept.
const std::wstring* FindPassTableAnswer(const std::wstring& key);
// Keeps the answer for the rest of the pass; nothing outside a pass.
void KeepPassTableAnswer(const std::wstring& key, std::wstring answer);

// Ends any pass and forgets its reads (the add-in's process-state reset).
void ResetPartReadPass();

}  // namespace kx3d
