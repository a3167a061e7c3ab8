#pragma once

#include "engine/core/appstate.h"
#include "widgets/imagecanvas.h"

#include <initializer_list>

namespace sumstack::info {

// The pictures of the information window, painted the way the well paints its cubes
// (the small size case), on canvases at the given device pixel ratio.

// A column of cubes, the upper one first (Image1, Image2, Image4, Image11).
void PaintColumn(widgets::ImageCanvas& canvas, std::initializer_list<int> fromTop,
    ColourScheme scheme, qreal devicePixelRatio);
inline constexpr int ExampleCubeWidth = 30;
inline constexpr int ExampleCubeHeight = 21;

// Two two-cube columns side by side, crossed out (Image3, Image10): 1 on 3 and 3 on 3.
void PaintCrossedColumns(widgets::ImageCanvas& canvas, int width, int height, ColourScheme scheme,
    qreal devicePixelRatio);
// The number 1000 on a cube, crossed out (Image9, 33 x 29).
void PaintCrossedThousand(
    widgets::ImageCanvas& canvas, ColourScheme scheme, qreal devicePixelRatio);
// A small picture of a game in play (Image5 of the key help).
void PaintGameInPlay(widgets::ImageCanvas& canvas, ColourScheme scheme, qreal devicePixelRatio);
inline constexpr int GamePictureWidth = 129;
inline constexpr int GamePictureHeight = 147;

// An arrow key cap (Image6 left, Image7 right, Image8 down), 25 x 25.
enum class ArrowKey { Left, Right, Down };
void PaintArrowKey(widgets::ImageCanvas& canvas, ArrowKey key, qreal devicePixelRatio);
inline constexpr int ArrowKeySize = 25;

} // namespace sumstack::info
