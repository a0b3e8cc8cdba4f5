// Figures: the shape calls' drawing, in surface pixels: stroked paths, rectangles, ellipses, rounded rectangles,
// arcs, pies, chords and polygons, with the context's pen and brush.
#pragma once

#include "gdi/Canvas.h"
#include "gdi/DeviceContext.h"
#include "gdi/Rasteriser.h"

#include <span>
#include <vector>

namespace thinwin {

// A bounding box in surface coordinates, the right way round, right and bottom edges out.
struct FigureBox {
    long long left = 0;
    long long top = 0;
    long long right = 0;
    long long bottom = 0;
};

// Strokes the lines through the points with the context's pen; a closed path returns to its first point.
void StrokePath(Canvas& canvas, const DeviceContext& dc, std::span<const DevicePoint> points, bool closed);

void PaintRectangle(Canvas& canvas, const DeviceContext& dc, const FigureBox& box);
void PaintEllipse(Canvas& canvas, const DeviceContext& dc, const FigureBox& box);
// Corners rounded by ellipses `width` by `height` (their sizes taken, and no more than the box's).
void PaintRoundRect(Canvas& canvas, const DeviceContext& dc, const FigureBox& box, int width, int height);

enum class ArcFigure { Arc, Pie, Chord };
// The part of the box's ellipse from the ray through `from` to the ray through `to`, in the arc direction.
void PaintArcFigure(Canvas& canvas, const DeviceContext& dc, ArcFigure figure, const FigureBox& box, DevicePoint from,
                    DevicePoint to);

// Fills polygons with the brush by the fill mode, then strokes each outline closed.
void PaintPolygons(Canvas& canvas, const DeviceContext& dc, const std::vector<std::vector<DevicePoint>>& polygons);

} // namespace thinwin
