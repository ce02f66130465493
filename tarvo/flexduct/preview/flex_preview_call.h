// One call of the flexible-duct route preview as its kind rows see it: the drag, the five
// points, what was read from the palette and the settings at the start, and the pieces and
// table names the kind's assembly handed back. Only the route preview includes it.
#pragma once

#include "tarvo/duct/preview/preview_append.h"
#include "tarvo/duct/preview/preview_pieces.h"

#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

class CDrag;
class CKDuctView;

namespace tarvo::flexduct::preview {

// What the preview reads before anything is built.
struct PreviewInputs {
    int fullLength = 0;       // box 11021
    int rect = 0;             // the snapshot's shape flag (0 for flexible ducts)
    int dragMode = 0;         // 1 when the drag started with a shape selection
    int diameterSlot = 0;     // always 0: handed to every assembly as its whisker
    int typeValue = 0;        // the material number of the palette's type
    int centreHeight = 0;     // the palette's FL
    int branchCounter = 0;    // button 11009
    int alignCounter = 0;     // button 11015
    bool reducerOff = false;  // [ｵﾌﾟｼｮﾝ] REDUCER begins with OFF
    std::wstring partsFolder;     // "<standard parts>\経路部品\vez配管\"
    std::wstring sizeTablePath;   // the palette's size table
    std::wstring partTablePath;   // the size table of the part the route starts from

    int BranchStyle() const { return branchCounter % 3; }
};

PreviewInputs ReadPreviewInputs(const CKDuctView& palette);

// Where a piece's table path comes from: the parts folder and the piece's table name, the
// palette's size table, or the start part's size table.
enum class PathForm { Parts, Size, StartPart };

struct PieceOrder {
    int slot = 0;
    const wchar_t* tag = L"";
    PathForm path = PathForm::Parts;
};

struct PreviewCall {
    int kind = 0;
    CDrag& drag;
    std::array<host::Point3d, 5> p{};
    CKDuctView& palette;
    PreviewInputs in;
    duct::PreviewSlots slots;
    std::array<std::wstring, duct::kPreviewSlotCount> names;
    std::vector<PieceOrder> order;

    const host::Point3d& P(int number) const { return p[static_cast<std::size_t>(number - 1)]; }
    void Show(int index, bool shown) const;
};

// One row of the kind table: the assembly (fills slots, names and order) and the visibility rule.
struct KindRow {
    void (*assemble)(PreviewCall& call);
    void (*show)(PreviewCall& call);
};

// The row of kind 0 to 23; null for any other kind.
const KindRow* FindKindRow(int kind);

// The tag of a piece by the block it refers to: the riser tees and incline elbows that a kind's
// assembly may put in either order ("RBSTU" "STU", "RBSTD" "STD", "RBSLU" up, "RBSLD" down,
// "RB90LU" "9UX", "RB90LD" "9DX"); fallback for any other block.
const wchar_t* TagByBlock(const host::Entity* piece, const wchar_t* upIncline,
                          const wchar_t* downIncline, const wchar_t* fallback);

}  // namespace tarvo::flexduct::preview
