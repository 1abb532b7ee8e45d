// SvgCheck.h — what a sprite's SVG text must satisfy so that SDL_image's nanosvg draws it as
// the artist drew it.
//
//   std::vector<std::string> problems = CheckSvgText(text);   // empty when the file is fine
//   for (const auto& p : problems) std::fprintf(stderr, "%s: %s\n", file, p.c_str());
//
// nanosvg is forgiving: a filter, a mask, a CSS class or a gradient referenced before it is
// defined are skipped without a word, and the sprite silently loses a part. These checks
// make such files fail loudly instead: elements and attributes nanosvg ignores, tags that do
// not balance, url(#id) naming no gradient defined earlier in the file, object-bounding-box
// gradients written with plain fractions (nanosvg reads "0.5" as half a pixel there), and a
// root without a viewBox. It does not rasterise; whether nanosvg parses the file at all and
// whether anything is drawn is the caller's check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

std::vector<std::string> CheckSvgText(std::string_view text);

}  // namespace tools
