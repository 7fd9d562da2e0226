#pragma once
// Writing the picture sheets: 24-bit Windows bitmaps on the transparent key colour, and the
// review copies (PNG at twice the size with the cell grid and coordinates).

#include <QImage>
#include <QString>

namespace dusk {

// The colour that the game turns into transparency (red 0x1F, green 0x33, blue 0x45).
constexpr unsigned kKeyRgb = 0x1F3345;

// Flattens a drawn sheet (ARGB, alpha marks what is drawn) onto the key colour: pixels with
// alpha below one half become the key, the rest become opaque. An opaque pixel that happens to
// equal the key is nudged by one step of blue so that it stays visible.
QImage FlattenOnKey(const QImage& drawn);

// Writes an uncompressed bottom-up 24-bit BMP; the bytes depend only on the pixels.
bool WriteBmp24(const QImage& image, const QString& path);

// Writes the review PNG: the sheet doubled, key pixels shown as a dark checkerboard, a grid of
// cellWidth x cellHeight sheet pixels and each cell's pixel origin.
bool WriteSheetPreview(const QImage& sheet, int cellWidth, int cellHeight, const QString& path);

}  // namespace dusk
