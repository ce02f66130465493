// The bodies of the ladder plug-in's three commands.
#pragma once

namespace rungs {

// KX_3DRUNGS: forms the folders and the support template's path; without the template, one line
// and nothing more; otherwise reads the template's member styles, the steel catalogues and the
// ladder settings, and shows the ladder dialog 梯子; its 配置 shows the placement window 梯子配置
// and sends KX_3DRUNGS_DRAG.
void RungsCommand();
// KX_3DRUNGS_DRAG: the placement drag of the ladder's footprint; without a placement window or
// while a drag runs, nothing.
void RungsDragCommand();
// KX_3DRUNGS_GETELEV: does nothing.
void RungsGetElevCommand();

}  // namespace rungs
