#pragma once

#include "engine/core/appstate.h"
#include "layout/layoutcase.h"

namespace sumstack::scores {

// The controls of the high-score window that have places of their own per layout case
// (the table's labels and name panels sit on a grid, below).
enum class ScoresControl {
    Panel14, // the text title, on the 480 class only
    Image6, // the title picture
    Image10, // the board behind the table
    Image5, // the program's name
    Image11, // symbol pairs: 11/12 Adding, 13/14 Subtracting, 15/16 Multiplying, 17/18 Dividing
    Image12,
    Image13,
    Image14,
    Image15,
    Image16,
    Image17,
    Image18,
    BitBtn2, // of Adding
    BitBtn3, // of Subtracting
    BitBtn5, // of Multiplying
    BitBtn6, // of Dividing
    BitBtn1, // Ok
    BitBtn4, // X
};
inline constexpr int ScoresControlCount = 18;

// A control's place in client pixels and whether the layout shows it. A size or font of
// Keep leaves it as designed. A hidden control may still have a place (the X button is
// moved and hidden on the small partial screen).
struct ScoresPlace {
    static constexpr int Keep = -1;
    int left = Keep;
    int top = Keep;
    bool shown = false;
    int width = Keep;
    int height = Keep;
    int fontPoints = Keep;

    bool operator==(const ScoresPlace&) const = default;
};

ScoresPlace ScoresPlaceOf(ScoresControl control, LayoutCase layoutCase);

// The design size of a control (width, height), the 800x600 full-screen case.
Size ScoresDesignSize(ScoresControl control);

// The offset that moves the whole table grid in a layout case: (0,0) on 600 full.
struct GridOffset {
    int dx = 0;
    int dy = 0;
    bool operator==(const GridOffset&) const = default;
};
GridOffset ScoresGridOffset(LayoutCase layoutCase);

struct GridPoint {
    int left = 0;
    int top = 0;
    bool operator==(const GridPoint&) const = default;
};

// The places of a table row's parts (row 1..12; 1..6 the left column, 7..12 the right),
// offset for the layout case.
GridPoint RankPlace(int row, LayoutCase layoutCase);
GridPoint NamePlace(int row, LayoutCase layoutCase);
GridPoint ScorePlace(int row, LayoutCase layoutCase);
GridPoint LevelPlace(int row, LayoutCase layoutCase);

// The column heads "Score" (Label1 left, Label3 right) and "Level" (Label2, Label4).
enum class ColumnHead { Label1, Label2, Label3, Label4 };
GridPoint HeadPlace(ColumnHead head, LayoutCase layoutCase);

// The left edge a row's score label gets once the score is shown: the column's edge,
// 4 pixels further left above 99 and another 4 above 999, so that wider numbers end at
// about the same place. It overrides the grid's left edge; the top stays the grid's.
int ScoreLabelLeft(int row, unsigned score, LayoutCase layoutCase);

// The window's frame (title bar and border included) in partial-screen mode: 608 wide,
// 432 high at 16,14 on 640x480; 760 x 540 at 20,20 on 800x600; 788 x 653 at 118,48 on
// 1024x768. In full-screen mode the window is frameless and covers the screen.
Frame ScoresWindowPartialFrame(ScreenClass screenClass);

// The design client size of the window, and the size of the name editor.
inline constexpr Size ScoresDesignClient { 792, 545 };
inline constexpr Size NamePanelSize { 117, 25 };
inline constexpr Size Edit1Size { 105, 15 };
// The editor lies over the hidden name panel of the new row, this far inside its corner.
inline constexpr GridPoint Edit1Inset { 5, 6 };

} // namespace sumstack::scores
