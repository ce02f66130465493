// The pipe palette's linked-section button (235): while a route is drawn it ends the drag and
// asks for the section of the route drawn so far; otherwise it makes the plan's section drawing
// from the template, or sends KX_PIPE_CONST when the plan has one. The host variable SDI is set
// to 0 first, so that the host keeps several drawings open.
#pragma once

class CPipeView;

void PipeView_MakeLinkedSection(CPipeView& palette);
