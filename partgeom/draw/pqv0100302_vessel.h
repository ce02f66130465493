// What the views of PQV0100302 share: the stations of its end piece, body and block.
#pragma once

namespace partgeom::kit {
class Sketch;
}

namespace partgeom::vessel_0100302 {

struct Layout {
    double bodyHalf;           // w: half-width of the body
    double bodyTop;            // h
    double lugHalf;            // s: the lug's half-depth in plan, the neck's in the side views
    double left, plateFace;    // xL, xF
    double collarEnd;          // xC
    double right;              // xR: the block's right end
    double lugLeft, lugRight;  // xK1, xK2
};
Layout LayoutOf(const double* p);

// Views 3 and 4: 0 drawn, -1 refused for a missing construction point.
int DrawSideView(kit::Sketch& drawing, const double* p, const Layout& layout, int view);

}  // namespace partgeom::vessel_0100302
