// Elements that do not lie on a duct line's traced path and are placed into the lines after
// their host: branch tees (LJD141, "BTEE") standing on a duct's side, elements placed by 3D
// coordinates naming their host duct by handle, and air outlets on a duct, a vertical duct or an
// elbow. Also the joining of outlets to the ducts under them before the lines are built, and the
// port kind the up vectors are chosen by. All work on the run's element lists by index.
#pragma once

#include <optional>
#include <vector>

namespace kxrvmnf {
class NfLineTable;
}

// The size of each straight duct the side-outlet joining weighs heights by ("S122" of a
// rectangular duct, "S120" of a round one), read once for all the outlets of one treatment: in a
// drawing of many stacked copies every outlet is weighed against every copy of its duct, and
// reading the record each time took minutes. Keep one only while the elements stay as they are.
class NfDuctSizeMemo {
public:
    double SizeOf(int duct);

private:
    std::vector<std::optional<double>> m_sizes;  // by element index
};

// 1 the tee stands on the duct, 2 the tee's point is at an end of the duct (orientation 1 and 2
// only), 0 no, -1 not applicable (no LJD141, no straight or vertical duct, another orientation).
int NfDuct_TeeOnDuct(int tee, int duct);
// Fills the side-tee and end-tee lists of every element; the lists grow with the tees found.
void NfLine_FindTeeNeighbours();
// Inserts element after every occurrence of host in every line; with skip, past the LJD141
// outlets or parts (link kind 7) that follow it.
void NfLine_InsertAfter(kxrvmnf::NfLineTable& lines, int host, int element, bool skip);
// Finds the tee neighbours and puts each element's side tees right after it ("DUCT12  ", owner
// the element).
void NfLine_InsertSideTees(kxrvmnf::NfLineTable& lines);
// Whether element carries KX_NF_3DCORD naming the straight duct's entity.
bool NfDuct_Is3DMemberOf(int element, int duct);
void NfLine_Attach3DMembers(kxrvmnf::NfLineTable& lines);
// Whether the outlet sits on the duct (a straight or vertical duct, or an elbow for PMSD "3").
bool NfDuct_OutletOnDuct(int outlet, int duct);
// Whether the outlet sits on any other element (NfDuct_OutletOnDuct for each in turn).
bool NfDuct_OutletOnAnyOther(int outlet);
void NfLine_AttachOutlets(kxrvmnf::NfLineTable& lines);
// Outlets on the side of a straight duct (PMSD "1", "2"), respectively on a vertical duct.
void NfDuct_JoinOutletToDuct(int outlet);
void NfDuct_JoinOutletToDuct(int outlet, NfDuctSizeMemo& sizes);
void NfDuct_JoinOutletToVertical(int outlet);
// 0 reducers, 5 branch tees, 1 straight ducts and orientations 1, 2, 2 orientations 3 to 6;
// any other outlet 3, 6 or 1 by its mounting, anything else 4; -1 for a negative index.
int NfDuct_PortKind(int element);
