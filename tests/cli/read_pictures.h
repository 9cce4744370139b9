// The pictures of the read tests, made at test time by make_read_pictures (a small Qt program)
// in a folder of the test's own: the window's grid picture of kReadPuzzle in every format the
// reader decodes, and broken or gridless pictures beside it.
#pragma once

#include <array>

namespace norvane::cli::testing {

// A puzzle with one solution and 30 givens, shown in the grid pictures.
inline constexpr char kReadPuzzle[] =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// The grid picture, once per format.
inline constexpr std::array<const char*, 5> kGridPictures = {"grid.png", "grid.jpg", "grid.bmp",
                                                             "grid.tiff", "grid.webp"};
// A plain white picture of 600 x 600 pixels: no grid in it.
inline constexpr char kWhitePicture[] = "white.png";
// A PNG of one pixel.
inline constexpr char kOnePixelPicture[] = "one_pixel.png";
// The first third of grid.png's bytes.
inline constexpr char kTruncatedPicture[] = "truncated.png";

}  // namespace norvane::cli::testing
