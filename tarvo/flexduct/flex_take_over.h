// Setting the flexible-duct palette from outside the user's hand: the change table of the
// current part-table folder, and the take-over of a part a route continues from (its shape,
// level, diameter, link names and material). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CKDuctView;

// What the palette window refills its lists with; the window puts them here when it opens.
// Without them the lists stay as they are.
struct KDuctPaletteListLoaders {
    // The material list for the type text; flag 1 leaves the size lists.
    void (*loadMaterialList)(CKDuctView& palette, const std::wstring& typeText, int flag) = nullptr;
    // The size lists from the material's part table, with the three default sizes.
    void (*loadSizeLists)(CKDuctView& palette, const std::wstring& tablePath,
                          const std::wstring& width, const std::wstring& height,
                          const std::wstring& diameter) = nullptr;
    // The kind list for the two link names.
    void (*loadKindList)(CKDuctView& palette, const std::wstring& linkName1,
                         const std::wstring& linkName2) = nullptr;
    // The material list refilled with the title selected.
    void (*loadMaterials)(CKDuctView& palette, const std::wstring& title) = nullptr;
};
void KDuctCore_SetPaletteListLoaders(const KDuctPaletteListLoaders& loaders);

// Reads "<parts><route folder>\<category>\<use>\<type>\<material>\<material>.chg" (every field
// of every line); with two fields or more, the first names the type and the second the
// material the palette switches to. Nothing changes for a missing table, one of one field, a
// name the library path rule refuses, or a type the type list does not hold. The type list
// itself does not follow (the palette's type selection is left as it is).
void KDuctCore_ReadChangeTable(CKDuctView& palette);

// The part's shape, level and (for a round one) diameter, link names and material into the
// engine and the palette; with a point, the level and sizes of the part's port nearest it.
// Result 0.
int KDuctCore_TakeOverPart(host::ObjectId part, CKDuctView& palette, int flag,
                           const host::Point3d* point);

// The palette side of the take-over; acts only while the current shape is round (0). code is
// the part's symbol code; width, height and diameter the picked port's texts.
int KDuctCore_TakeOverPartToPalette(int flag, int code, CKDuctView& palette, host::ObjectId part,
                                    const std::wstring& oldLinkName1,
                                    const std::wstring& oldLinkName2,
                                    const std::wstring& partLinkName2, std::wstring width,
                                    std::wstring height, std::wstring diameter);
