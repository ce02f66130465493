// The pipe palette's spec parts placement (button 242 and the context menu's "ｽﾍﾟｯｸ部品"): the
// current spec's parts for the palette's size written as the parts file for placement, which
// the parts preview pane lists when KX_PIPE_PARTS opens it.
#pragma once

#include <string>

class CPipeView;

// "<system>\スペック\部品配置.txt": one line "<drawing>|<size>|<value>" per spec part of class 4
// whose name splits at "," into exactly two items (the second, "/" made "\", is the drawing).
std::wstring PipeView_SpecPartsFile();

// 0 when KX_PIPE_PARTS was sent with the file as the palette's parts file for placement; 1
// without a current piping spec, when it has no parts for the size (after the warning "口径<size>
// はｽﾍﾟｯｸに登録されていません。") or when the file cannot be written.
int PipeView_PlaceSpecParts(CPipeView& palette);
