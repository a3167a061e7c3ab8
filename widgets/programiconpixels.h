#pragma once

#include <cstdint>
#include <span>

namespace sumstack::widgets {

// The program's icon at one size: size x size pixels, row by row, each 0xAARRGGBB with
// its colour not premultiplied by its alpha.
struct BakedIcon {
    int size;
    const uint32_t* pixels;
};

// The icon drawn from widgets/sumstack-icon.svg when the program was built, at every size
// the windows offer the desktop, smallest first (tools/programicon writes them).
std::span<const BakedIcon> BakedProgramIcon();

} // namespace sumstack::widgets
