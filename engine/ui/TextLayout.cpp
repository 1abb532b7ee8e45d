/*
 * Breaks parsed rich text into lines and places its style runs in whole pixels. The constructor
 * cuts the text into clusters and decides after each whether a line may end there; Run then has
 * BreakLines choose the lines, builds their pieces, applies the overflow mode and aligns the
 * lines. The stages pass half-open ranges of cluster indexes, not bytes. BuildLine makes the
 * pieces of a line, and since it resets the line, baselines must be placed again after any line is
 * rebuilt.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextUnicode.h"

namespace engine {

namespace {

enum class Kind : uint8_t { Normal, Space, Newline, Hidden };
enum class Break : uint8_t { None, Allowed, Mandatory };

// Bytes [begin, end) of the plain text that stay together. The first code point alone decides the
// kind and the breaks, and span is the index of the style the cluster starts in.
struct Cluster {
    size_t begin, end;
    size_t span;
    char32_t first;
    Kind kind;
    Break after = Break::None;
};

// A stretch with no break inside. Only visibleWidth must fit the line; tailWidth counts once
// another word follows on the same line.
struct Word {
    size_t begin, visibleEnd, end;  // clusters; [visibleEnd, end) are spaces or a line feed
    int visibleWidth = 0, tailWidth = 0;
};

using Piece = TextLayout::Piece;
using Line = TextLayout::Line;

constexpr const char* kEllipsis = "\xE2\x80\xA6";

bool IsHyphen(char32_t cp) { return cp == '-' || cp == 0x2010 || cp == 0x2013; }

// The order matters: a line feed is also below 0x20, and as Hidden it would lose its mandatory
// break.
Kind KindOf(char32_t cp) {
    if (cp == '\n' || cp == '\r' || cp == 0x2028 || cp == 0x2029) return Kind::Newline;
    if (unicode::IsBreakingSpace(cp)) return Kind::Space;
    if (unicode::IsDefaultIgnorable(cp) || cp < 0x20 || cp == 0x7F) return Kind::Hidden;
    return Kind::Normal;
}

class Layouter {
public:
    Layouter(const RichText& text, const TextLayoutOptions& o, Renderer& measurer)
        : text_(text), o_(o), measurer_(measurer) {
        Segment();
    }

    TextLayout Run() {
        TextLayout out;
        // Empty text is a zero-sized layout that fits. The code below relies on at least one
        // cluster and one line.
        if (clusters_.empty()) return out;
        std::vector<std::pair<size_t, size_t>> ranges = BreakLines(out.fits);

        // Line holds byte offsets only, so the cluster range is kept beside it for Ellipsize.
        struct Built {
            Line line;
            std::vector<Piece> pieces;
            size_t clusterBegin, clusterEnd;
            bool ellipsized = false;
        };
        std::vector<Built> lines;
        for (auto [a, b] : ranges) {
            Built built{{}, {}, a, b};
            BuildLine(a, VisibleEnd(a, b), "", built.line, built.pieces);
            lines.push_back(std::move(built));
        }

        const bool limitWidth = o_.maxWidth > 0;
        // Without wrapping BreakLines measures nothing, so widths are checked here. This comes
        // before any shortening, so that fits tells whether the uncut text fitted; auto-size
        // depends on it.
        if (limitWidth && !o_.wrap)
            for (const auto& l : lines)
                if (l.line.width > o_.maxWidth) out.fits = false;

        PlaceBaselines(lines);
        bool cutLines = o_.overflow == TextOverflow::Truncate || o_.overflow == TextOverflow::Ellipsis;
        if (o_.maxHeight > 0 && Bottom(lines.back().line) > o_.maxHeight) {
            out.fits = false;
            if (cutLines) {
                // The first line stays even if it is too tall. With bottoms at 30, 62 and 94 and a
                // maxHeight of 70, keep ends at 2 and the third line goes.
                size_t keep = 1;
                while (keep < lines.size() && Bottom(lines[keep].line) <= o_.maxHeight) ++keep;
                if (keep < lines.size()) {
                    lines.resize(keep);
                    out.truncated = true;
                    if (o_.overflow == TextOverflow::Ellipsis) {
                        Built& l = lines.back();
                        // The last kept line gets the mark even if it has room, because it stands
                        // for the lines dropped after it.
                        Ellipsize(l.clusterBegin, l.clusterEnd, l.line, l.pieces, true);
                        l.ellipsized = true;
                    }
                }
            }
        }
        // Handles lines that are too wide by themselves. The line shortened above is skipped, as
        // it may still be too wide when not even the mark fits.
        if (o_.overflow == TextOverflow::Ellipsis && limitWidth)
            for (auto& l : lines)
                if (!l.ellipsized && l.line.width > o_.maxWidth) {
                    Ellipsize(l.clusterBegin, l.clusterEnd, l.line, l.pieces, false);
                    out.truncated = true;
                }
        PlaceBaselines(lines);

        // The box is as wide as the widest line, not as maxWidth. In a box of 200, a line of 120
        // starts at 40 when centred and at 80 when right-aligned.
        for (const auto& l : lines) out.width = std::max(out.width, l.line.width);
        out.height = Bottom(lines.back().line);
        for (auto& l : lines) {
            Line line = l.line;
            if (o_.alignment == TextAlign::Center) line.x = (out.width - line.width) / 2;
            if (o_.alignment == TextAlign::Right) line.x = out.width - line.width;
            line.firstPiece = out.pieces.size();
            line.pieceCount = l.pieces.size();
            for (auto& p : l.pieces) {
                // Until here x counts from the start of the line; now it counts from the left of
                // the box.
                p.x += line.x;
                p.baseline = line.baseline;
                out.pieces.push_back(std::move(p));
            }
            out.lines.push_back(line);
        }
        return out;
    }

private:
    void Segment() {
        const std::string& s = text_.plain;
        // Spans are walked along with the text, so they must be in order. With spans ending at
        // bytes 5 and 12, a cluster at byte 5 belongs to the second; anything past the last end
        // stays with the last span.
        size_t span = 0;
        for (size_t i = 0; i < s.size();) {
            size_t end = unicode::ClusterEnd(s, i);
            while (span + 1 < text_.spans.size() && text_.spans[span].end <= i) ++span;
            size_t k = i;
            char32_t first = unicode::Decode(s, k);
            clusters_.push_back({i, end, span, first, KindOf(first)});
            i = end;
        }
        // A second pass, because BreakAfter looks at the neighbours on both sides.
        for (size_t i = 0; i < clusters_.size(); ++i) clusters_[i].after = BreakAfter(i);
    }

    // The first rule that matches wins, so the order of the tests is part of the result.
    Break BreakAfter(size_t i) const {
        const Cluster& a = clusters_[i];
        if (a.kind == Kind::Newline) return Break::Mandatory;
        if (i + 1 == clusters_.size()) return Break::None;
        const Cluster& b = clusters_[i + 1];
        if (b.kind == Kind::Space || b.kind == Kind::Newline) return Break::None;  // spaces hang at the line end
        // In a run of spaces only the last one gets here, so the whole run stays with the word
        // before it. Tested before Hidden, so a hidden cluster after a space does not prevent the
        // break.
        if (a.kind == Kind::Space || a.first == 0x200B) return Break::Allowed;
        if (b.kind == Kind::Hidden) return Break::None;
        // The prohibitions come before the ideographic rule, which would otherwise let closing
        // punctuation start a line.
        if (unicode::IsNoBreakBefore(b.first) || unicode::IsNoBreakAfter(a.first)) return Break::None;
        if (unicode::IsIdeographic(a.first) || unicode::IsIdeographic(b.first)) return Break::Allowed;
        // Letters are required on both sides, so "well-known" may break after the hyphen while
        // "-5" stays whole.
        if (IsHyphen(a.first) && i > 0 && unicode::IsLetter(clusters_[i - 1].first) && unicode::IsLetter(b.first))
            return Break::Allowed;
        return Break::None;
    }

    TextStyle StyleOf(size_t span) const {
        TextStyle style = o_.base;
        const RichSpan& s = text_.spans[span];
        style.pixelSize = std::max(1, int(std::lround(s.size * o_.pixelsPerUnit)));
        // Bold only adds up: a span cannot switch off the bold of the base style.
        style.bold = o_.base.bold || s.bold;
        if (s.color) style.color = *s.color;
        return style;
    }

    // The clusters [a, b) of one span as they are drawn: hidden ones left out, tabs as spaces.
    void AppendText(size_t a, size_t b, std::string& out) const {
        for (size_t i = a; i < b; ++i) {
            const Cluster& c = clusters_[i];
            if (c.kind == Kind::Hidden || c.kind == Kind::Newline) continue;
            if (c.first == '\t') {
                out.push_back(' ');
                continue;
            }
            out.append(text_.plain, c.begin, c.end - c.begin);
        }
    }

    // Calls f for each stretch of clusters with the same span, as MeasureRun takes one style at a
    // time. Width and BuildLine both split this way, so their measurements are made on the same
    // runs.
    template <class F>
    void ForEachSpanRun(size_t a, size_t b, F&& f) const {
        for (size_t i = a; i < b;) {
            size_t j = i + 1;
            while (j < b && clusters_[j].span == clusters_[i].span) ++j;
            f(i, j);
            i = j;
        }
    }

    int Width(size_t a, size_t b) {
        int width = 0;
        std::string run;
        ForEachSpanRun(a, b, [&](size_t i, size_t j) {
            run.clear();
            AppendText(i, j, run);
            if (!run.empty()) width += measurer_.MeasureRun(run, StyleOf(clusters_[i].span)).width;
        });
        return width;
    }

    // Drops spaces, line feeds and hidden clusters from the end. Returns a if nothing visible is
    // left, which makes a blank line an empty range.
    size_t VisibleEnd(size_t a, size_t b) const {
        while (b > a && clusters_[b - 1].kind != Kind::Normal) --b;
        return b;
    }

    // Replaces the line and its pieces completely, so searches can call it again and again on the
    // same objects. The line's x and baseline are left for Run to set.
    void BuildLine(size_t a, size_t visibleEnd, const std::string& suffix, Line& line, std::vector<Piece>& pieces) {
        pieces.clear();
        line = Line{};
        size_t at = a < clusters_.size() ? clusters_[a].begin : text_.plain.size();
        line.begin = at;
        line.end = visibleEnd > a ? clusters_[visibleEnd - 1].end : at;
        ForEachSpanRun(a, visibleEnd, [&](size_t i, size_t j) {
            Piece p;
            AppendText(i, j, p.text);
            // A run of hidden clusters alone makes no piece.
            if (p.text.empty()) return;
            p.style = StyleOf(clusters_[i].span);
            p.ownColor = text_.spans[clusters_[i].span].color.has_value();
            pieces.push_back(std::move(p));
        });
        // The suffix joins the last piece and takes its style. A line without pieces gets one in
        // the style of its first cluster, so the mark is still shown.
        if (!suffix.empty()) {
            if (pieces.empty()) {
                size_t span = clusters_[std::min(a, clusters_.size() - 1)].span;
                Piece p;
                p.style = StyleOf(span);
                p.ownColor = text_.spans[span].color.has_value();
                pieces.push_back(std::move(p));
            }
            pieces.back().text += suffix;
        }
        // Measured after the suffix is added, so the widths include it.
        for (auto& p : pieces) {
            TextRunMetrics m = measurer_.MeasureRun(p.text, p.style);
            p.x = line.width;
            p.width = m.width;
            line.width += m.width;
            line.ascent = std::max(line.ascent, m.ascent);
            line.descent = std::max(line.descent, m.descent);
        }
        if (pieces.empty()) {  // a blank line keeps the height of its style
            TextRunMetrics m = measurer_.MeasureRun("", StyleOf(clusters_[std::min(a, clusters_.size() - 1)].span));
            line.ascent = m.ascent;
            line.descent = m.descent;
        }
    }

    // Greedy, word by word; returns the cluster ranges of the lines.
    std::vector<std::pair<size_t, size_t>> BreakLines(bool& fits) {
        std::vector<Word> words;
        // "ab cd" gives the words [0, 3), with its visible part ending at 2, and [3, 5).
        for (size_t i = 0; i < clusters_.size();) {
            size_t j = i;
            while (j + 1 < clusters_.size() && clusters_[j].after == Break::None) ++j;
            ++j;
            Word w{i, VisibleEnd(i, j), j};
            words.push_back(w);
            i = j;
        }
        const bool limit = o_.wrap && o_.maxWidth > 0;
        std::vector<std::pair<size_t, size_t>> lines;
        if (!limit) {  // lines end at line feeds only
            size_t start = 0;
            for (const Word& w : words)
                if (clusters_[w.end - 1].after == Break::Mandatory) {
                    lines.push_back({start, w.end});
                    start = w.end;
                }
            // A final line feed adds no blank line: "a\n" is one line, while "a\n\nb" is three.
            if (start < clusters_.size() || lines.empty()) lines.push_back({start, clusters_.size()});
            return lines;
        }
        for (Word& w : words) {
            w.visibleWidth = Width(w.begin, w.visibleEnd);
            w.tailWidth = Width(w.visibleEnd, w.end);
        }
        Line scratchLine;
        std::vector<Piece> scratch;
        size_t wi = 0;
        while (wi < words.size()) {
            Word& first = words[wi];
            if (first.visibleWidth > o_.maxWidth) {
                // A word wider than the line: as many whole clusters as fit, at least one.
                size_t lo = 1, hi = first.visibleEnd - first.begin;
                // Ten clusters of 10 pixels with a limit of 45 try 6, 3, 4, 5 and settle on 4.
                // Rounding mid up keeps lo = mid moving forward, and lo starts at 1 unmeasured, so
                // even a cluster wider than the line makes progress.
                while (lo < hi) {
                    size_t mid = (lo + hi + 1) / 2;
                    if (Width(first.begin, first.begin + mid) <= o_.maxWidth) lo = mid;
                    else hi = mid - 1;
                }
                fits = false;
                // A single cluster cannot be cut; it falls through and sticks out of its line.
                if (lo < first.visibleEnd - first.begin) {
                    lines.push_back({first.begin, first.begin + lo});
                    first.begin += lo;
                    first.visibleWidth = Width(first.begin, first.visibleEnd);
                    // The same word is looked at again with what is left of it, which is cut again
                    // or shares its line with the next words.
                    continue;
                }
            }
            size_t last = wi;  // one past the last word of the line
            int width = 0;
            while (last < words.size()) {
                const Word& w = words[last];
                // The first word is taken without a test, so each line gets at least one. With a
                // limit of 100, a word of 60 and a space of 5, a next word of 35 still fits and
                // one of 36 does not.
                if (last > wi && width + w.visibleWidth > o_.maxWidth) break;
                width += w.visibleWidth + w.tailWidth;
                ++last;
                if (clusters_[w.end - 1].after == Break::Mandatory) break;
            }
            // The sum of word widths ignores kerning across their joins: check the line as drawn.
            while (last - wi >= 2) {
                const Word& end = words[last - 1];
                BuildLine(first.begin, end.visibleEnd, "", scratchLine, scratch);
                if (scratchLine.width <= o_.maxWidth) break;
                --last;
            }
            // The range includes the trailing spaces, so the next line starts at a word and no
            // cluster is lost between lines.
            lines.push_back({first.begin, words[last - 1].end});
            wi = last;
        }
        return lines;
    }

    // Goes from top to bottom, each baseline building on the one before. With a descent of 6, an
    // ascent of 20 and lineSpacing 1.5, the next baseline is 39 pixels lower; the first is not
    // affected by the spacing.
    template <class Built>
    void PlaceBaselines(std::vector<Built>& lines) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            Line& l = lines[i].line;
            if (i == 0) {
                l.baseline = l.ascent;
            } else {
                const Line& prev = lines[i - 1].line;
                l.baseline = prev.baseline + int(std::lround((prev.descent + l.ascent) * o_.lineSpacing));
            }
        }
    }

    static int Bottom(const Line& l) { return l.baseline + l.descent; }

    // Shortens the line until it and "…" fit the width; `always` adds the "…" even when
    // the whole line fits (lines after it were dropped).
    void Ellipsize(size_t a, size_t b, Line& line, std::vector<Piece>& pieces, bool always) {
        size_t visible = VisibleEnd(a, b);
        BuildLine(a, visible, kEllipsis, line, pieces);
        if (o_.maxWidth <= 0 || line.width <= o_.maxWidth) {
            if (!always) BuildLine(a, visible, "", line, pieces);
            return;
        }
        size_t lo = 0, hi = visible - a;  // clusters kept; lo always fits or is zero
        while (lo < hi) {
            size_t mid = (lo + hi + 1) / 2;
            // Trimmed again after the cut, so "Hello world" cut after the space reads "Hello…"
            // without a gap.
            BuildLine(a, VisibleEnd(a, a + mid), kEllipsis, line, pieces);
            if (line.width <= o_.maxWidth) lo = mid;
            else hi = mid - 1;
        }
        // The last try may have been too long, so the line is built once more with the length
        // found. With lo at 0 only the mark remains, even if it is wider than the limit.
        BuildLine(a, VisibleEnd(a, a + lo), kEllipsis, line, pieces);
    }

    // References only: the text, options and renderer must outlive the Layouter, which LayOutText
    // uses as a temporary within one call.
    const RichText& text_;
    const TextLayoutOptions& o_;
    Renderer& measurer_;
    std::vector<Cluster> clusters_;
};

}  // namespace

TextLayout LayOutText(const RichText& text, const TextLayoutOptions& options, Renderer& measurer) {
    return Layouter(text, options, measurer).Run();
}

}  // namespace engine
