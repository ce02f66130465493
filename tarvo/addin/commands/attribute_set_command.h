// KX_ADD_ATT1: brings the records of the selected route parts (every part of model space with
// attributes when nothing is selected) up to the current layout. Main thread only.
#pragma once

void AddInCmd_AttributeSet();
