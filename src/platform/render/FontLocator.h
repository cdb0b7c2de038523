#pragma once
// Finds the DejaVu font the game draws its text with.
#include <string>

namespace wr {

/// The font file to use: $WR_FONT when set, else fontconfig's match for "DejaVu Sans" when it
/// really is DejaVu, else /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf. Empty, with `error`
/// saying what was tried, when none is readable.
std::string findFontFile(std::string& error);

} // namespace wr
