// Pieces a builder made but does not hand on (the corner symbols' reducer and 45-degree pieces
// where only the elbow is wanted): each goes, and so does its block definition once nothing
// refers to it, so that a preview redrawn at every cursor move leaves no definitions behind.
// Main thread only.
#pragma once

#include <memory>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct {

// Deletes the piece (nothing for null) and erases the definition of a block reference that no
// other reference in the drawing uses; the pointer is null afterwards.
void DropPreviewPiece(std::unique_ptr<host::Entity>& piece);

}  // namespace tarvo::duct
