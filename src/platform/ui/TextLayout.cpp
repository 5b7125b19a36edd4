/*
 * Lays out styled runs as lines in two stages: the runs are first split into words that keep their
 * trailing spaces, then the words are added one by one to a line builder, which is finished
 * whenever the next word would not fit or a break follows. The builder holds the open line and a
 * cursor, and finishing computes the line's sizes and resets both for the next line.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace vyr {
namespace {

struct Segment {
    std::string text;
    TextStyle style;
};

/// A word and the spaces after it, possibly across several styles.
struct Word {
    std::vector<Segment> segments;
    bool breakAfter = false;  ///< a '\n' follows
};

std::vector<Word> SplitWords(const std::vector<TextRun>& runs) {
    std::vector<Word> words(1);
    bool afterSpace = false;  // carried across runs: a word may span several styles
    for (const TextRun& run : runs) {
        std::size_t start = 0;
        auto flush = [&](std::size_t end) {
            if (end > start) {
                words.back().segments.push_back({run.text.substr(start, end - start), run.style});
            }
            start = end;
        };
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            char c = run.text[i];
            if (c == '\n') {
                flush(i);
                words.back().breakAfter = true;
                words.emplace_back();
                start = i + 1;
                afterSpace = false;
                continue;
            }
            // A word ends after its trailing spaces, where the next word begins.
            if (c != ' ' && afterSpace) {
                // For "ab  cd" this fires at 'c' and stores "ab  " as one word. When the space
                // ended the previous run, flush has nothing to store and only a new word is
                // opened.
                flush(i);
                words.emplace_back();
            }
            afterSpace = c == ' ';
        }
        flush(run.text.size());
    }
    return words;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

class LineBuilder {
public:
    LineBuilder(const TextMeasurer& m, const TextStyle& base) : m_Measurer(m), m_Base(base) {}

    float WordWidth(const Word& w, bool trimmed) const {
        float width = 0.0f;
        for (std::size_t i = 0; i < w.segments.size(); ++i) {
            const Segment& s = w.segments[i];
            bool last = i + 1 == w.segments.size();
            width += m_Measurer.Width(trimmed && last ? TrimRight(s.text) : s.text, s.style);
        }
        return width;
    }

    bool Empty() const { return m_Line.pieces.empty(); }
    float Cursor() const { return m_Cursor; }

    void Add(const Word& w) {
        for (const Segment& s : w.segments) {
            float width = m_Measurer.Width(s.text, s.style);
            m_Line.pieces.push_back({s.text, s.style, m_Cursor, width});
            m_Cursor += width;
        }
    }

    void Finish(std::vector<TextLine>& out) {
        TextLine line = std::move(m_Line);
        // Only an empty line takes the base sizes; otherwise small text under a large base style
        // would get a line taller than its pieces.
        if (line.pieces.empty()) {
            line.height = m_Measurer.LineHeight(m_Base);
            line.ascent = m_Measurer.Ascent(m_Base);
        }
        for (const TextPiece& p : line.pieces) {
            line.height = std::max(line.height, m_Measurer.LineHeight(p.style));
            line.ascent = std::max(line.ascent, m_Measurer.Ascent(p.style));
        }
        // Trailing spaces take no room at a line's end (alignment ignores them).
        for (auto it = line.pieces.rbegin(); it != line.pieces.rend(); ++it) {
            std::string_view trimmed = TrimRight(it->text);
            line.width = it->x + m_Measurer.Width(trimmed, it->style);
            // Moves on to the piece on the left while a piece is nothing but spaces, so "ab"
            // followed by a separate " " piece gets the width of "ab".
            if (!trimmed.empty() || it->x == 0.0f) break;
        }
        out.push_back(std::move(line));
        m_Line = {};
        m_Cursor = 0.0f;
    }

private:
    const TextMeasurer& m_Measurer;
    TextStyle m_Base;
    TextLine m_Line;
    float m_Cursor = 0.0f;
};

}  // namespace

std::vector<TextLine> TextLayout::Build(const std::vector<TextRun>& runs, float wrapWidth,
                                        const TextMeasurer& measurer, const TextStyle& base) {
    std::vector<TextLine> lines;
    if (runs.empty()) return lines;
    LineBuilder builder(measurer, base);
    for (const Word& word : SplitWords(runs)) {
        // The Empty test puts an overlong word on a fresh line without a blank line before it. At
        // 10 units per character and a wrap width of 50, "ab " puts the cursor at 30 and "cd "
        // still fits: its trailing space is not counted, and 30 + 20 is not over 50.
        if (wrapWidth > 0.0f && !builder.Empty() &&
            builder.Cursor() + builder.WordWidth(word, true) > wrapWidth) {
            builder.Finish(lines);
        }
        builder.Add(word);
        if (word.breakAfter) builder.Finish(lines);
    }
    // Closes the last line, which is empty when the text ends in a line break, so "a\n" gives two
    // lines.
    builder.Finish(lines);
    return lines;
}

}  // namespace vyr
