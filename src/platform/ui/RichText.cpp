/*
 * Turns label markup into runs of styled text in three passes: the source is cut into text and tag
 * tokens, opening and closing tags are paired, and a walk over the tokens keeps a stack of styles
 * whose top applies to each piece of text. Tokens hold views into the caller's string, so that
 * string has to outlive the parse; the finished runs own copies. Pairing must come before the
 * walk, because a tag left unpaired is emitted as ordinary text.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace vyr {
namespace {

enum class TagName { B, I, Size, Color };

struct Token {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    std::string_view raw;  ///< the source text, shown when the tag does not apply
    TagName name = TagName::B;
    float size = 0.0f;
    Color color;
    bool paired = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Strips one pair of matching quotes; the length check keeps a lone quote character from
    // counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<float> ParseSize(std::string_view v) {
    v = Unquote(v);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses trailing
    // text: "24px" yields 24 but leaves "px".
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (!std::isfinite(value) || value <= 0.0f || value > RichText::MAX_SIZE) return std::nullopt;
    return value;
}

/// A token for the inside of `<...>`, or nothing when it is not a valid tag.
std::optional<Token> ParseTag(std::string_view raw) {
    std::string_view inner = raw.substr(1, raw.size() - 2);
    Token t;
    t.raw = raw;
    if (!inner.empty() && inner.front() == '/') {
        std::string name = Lower(inner.substr(1));
        t.kind = Token::Kind::Close;
        if (name == "b")
            t.name = TagName::B;
        else if (name == "i")
            t.name = TagName::I;
        else if (name == "size")
            t.name = TagName::Size;
        else if (name == "color")
            t.name = TagName::Color;
        else
            return std::nullopt;
        return t;
    }
    t.kind = Token::Kind::Open;
    std::size_t eq = inner.find('=');
    std::string name = Lower(inner.substr(0, eq));
    if (eq == std::string_view::npos) {
        if (name == "b")
            t.name = TagName::B;
        else if (name == "i")
            t.name = TagName::I;
        else
            return std::nullopt;
        return t;
    }
    std::string_view value = inner.substr(eq + 1);
    if (name == "size") {
        auto size = ParseSize(value);
        if (!size) return std::nullopt;
        t.name = TagName::Size;
        t.size = *size;
        return t;
    }
    if (name == "color") {
        auto color = Color::Parse(Unquote(value));
        if (!color) return std::nullopt;
        t.name = TagName::Color;
        t.color = *color;
        return t;
    }
    return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    auto flushText = [&](std::size_t end) {
        if (end <= textStart) return;
        Token t;
        t.raw = text.substr(textStart, end - textStart);
        tokens.push_back(t);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // The tag ends at the first '>', unless another '<' comes first: then this '<' is text.
        std::size_t close = text.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || text[close] == '<') {
            // Resuming on the second '<' lets it start a tag of its own: "a<<b>" gives the text
            // "a<" and then the tag "<b>".
            i = close == std::string_view::npos ? text.size() : close;
            continue;
        }
        auto tag = ParseTag(text.substr(i, close - i + 1));
        // A rejected tag leaves textStart alone, so its characters stay part of the surrounding
        // text token.
        if (tag) {
            flushText(i);
            tokens.push_back(*tag);
            textStart = close + 1;
        }
        i = close + 1;
    }
    flushText(text.size());
    return tokens;
}

/// Pairs opening and closing tags; what stays unpaired is shown literally.
void Pair(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting, innermost last. In "<b><i>x</b></i>" the "</b>"
    // passes over i, matches b and drops both, so "</i>" finds nothing: the reader sees "<i>x" in
    // bold, then a plain "</i>".
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (t.kind == Token::Kind::Close) {
            for (std::size_t k = open.size(); k-- > 0;) {
                if (tokens[open[k]].name != t.name) continue;
                tokens[open[k]].paired = true;
                t.paired = true;
                open.resize(k);  // tags opened inside and still open stay literal
                break;
            }
        }
    }
}

TextStyle Apply(TextStyle s, const Token& t) {
    switch (t.name) {
        case TagName::B:
            s.bold = true;
            break;
        case TagName::I:
            s.italic = true;
            break;
        case TagName::Size:
            s.size = t.size;
            break;
        case TagName::Color:
            s.color = t.color;
            break;
    }
    return s;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Joining equal neighbours lets a literal tag share a run with the text around it.
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), style});
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = Tokenize(text);
    Pair(tokens);
    std::vector<TextRun> runs;
    std::vector<TextStyle> styles{base};
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Text || !t.paired) {
            Append(runs, t.raw, styles.back());
        } else if (t.kind == Token::Kind::Open) {
            styles.push_back(Apply(styles.back(), t));
        } else if (styles.size() > 1) {
            // Pair discards openings left inside a closed tag, so paired tags nest properly and
            // the popped style belongs to this tag's own opening. The base entry is kept, so
            // back() stays valid.
            styles.pop_back();
        }
    }
    return runs;
}

std::string RichText::VisibleText(std::string_view text) {
    std::string out;
    // The base style does not matter here, since styles only decide where runs split and the
    // pieces are joined again.
    for (const TextRun& run : Parse(text, TextStyle{})) out += run.text;
    return out;
}

}  // namespace vyr
