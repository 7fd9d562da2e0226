#pragma once
// Every picture cell the game and the map editor read, in one table: which sheet, where, and
// what it shows. The generator writes it out as cells.md in the review folder, and the tests
// check that every cell is drawn (or deliberately left empty).

#include <vector>

namespace dusk {

struct PictureCell {
  const char* sheet;  // file name in the archive
  int x, y, w, h;     // source rectangle in sheet pixels
  const char* shows;  // what the drawing code expects there
  bool empty;         // deliberately transparent
};

const std::vector<PictureCell>& PictureCells();

}  // namespace dusk
