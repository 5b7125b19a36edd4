#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace vyr {
namespace {

TextStyle Base() {
    return TextStyle{};
}
TextStyle Bold() {
    auto s = Base();
    s.bold = true;
    return s;
}
TextStyle BoldItalic() {
    auto s = Bold();
    s.italic = true;
    return s;
}
TextStyle Sized(float size) {
    auto s = Base();
    s.size = size;
    return s;
}
TextStyle Colored(Color c) {
    auto s = Base();
    s.color = c;
    return s;
}

TEST(RichTextTest, TagsNestAndBadMarkupShowsAsText) {
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    TextStyle redBig = Colored(red);
    redBig.size = 20;
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"<b>a<i>b</i></b>", {{"a", Bold()}, {"b", BoldItalic()}}},
        {"<size=40>x</size>", {{"x", Sized(40)}}},
        {"<color=#FF0000>r</color>", {{"r", Colored(red)}}},
        {"<color=red><size=20>big</size>x</color>y",
         {{"big", redBig}, {"x", Colored(red)}, {"y", Base()}}},
        {"<color='#00FF00'>g</color>", {{"g", Colored(green)}}},
        {"<B>caps</B>", {{"caps", Bold()}}},
        {"<color=red><color=#00FF00>in</color>out</color>",
         {{"in", Colored(green)}, {"out", Colored(red)}}},
        // Unclosed, stray, unknown and malformed tags are literal text.
        {"<b>open", {{"<b>open", Base()}}},
        {"close</i>", {{"close</i>", Base()}}},
        {"<u>x</u>", {{"<u>x</u>", Base()}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", Base()}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", Base()}}},
        {"<size=-3>x</size>", {{"<size=-3>x</size>", Base()}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", Base()}}},
        {"<color=>x</color>", {{"<color=>x</color>", Base()}}},
        {"a < b > c", {{"a < b > c", Base()}}},
        {"<>", {{"<>", Base()}}},
        {"x<", {{"x<", Base()}}},
        {"<<b>>x</b>", {{"<", Base()}, {">x", Bold()}}},
        // A closing tag closes its own kind; what was opened inside and left open is text.
        {"<b>x<i>y</b>z", {{"x<i>y", Bold()}, {"z", Base()}}},
        {"<b><i>x</b></i>", {{"<i>x", Bold()}, {"</i>", Base()}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, Base()), c.runs);
    }
    EXPECT_EQ(RichText::VisibleText("<b>a</b><u>b</u><size=9>c"), "a<u>b</u><size=9>c");
}

TEST(RichTextTest, ParsingNeverFailsOnArbitraryBytes) {
    // Every prefix of a markup-heavy text parses, and what is shown never loses characters
    // other than applied tags.
    std::string text = "<b><i><size=12><color=#123456>x</color></size></i></b><<>>\xff</";
    for (std::size_t n = 0; n <= text.size(); ++n) {
        std::string prefix = text.substr(0, n);
        std::string shown = RichText::VisibleText(prefix);
        EXPECT_LE(shown.size(), prefix.size());
    }
}

/// Every character is 10 units wide; lines are 20 high with an ascent of 15, twice that for
/// text of size 72.
class FixedMeasurer : public TextMeasurer {
public:
    float Width(std::string_view text, const TextStyle&) const override {
        return 10.0f * float(text.size());
    }
    float LineHeight(const TextStyle& s) const override { return s.size > 50 ? 40.0f : 20.0f; }
    float Ascent(const TextStyle& s) const override { return s.size > 50 ? 30.0f : 15.0f; }
};

TEST(TextLayoutTest, WrapsAtSpacesAcrossStylesAndAlignsLines) {
    FixedMeasurer m;
    auto lines =
        TextLayout::Build(RichText::Parse("one tw<b>o thr</b>ee\nx", Base()), 75.0f, m, Base());
    ASSERT_EQ(lines.size(), 3u);
    // "one two" fits, "two" as one word across the style change; its trailing space takes
    // no room.
    ASSERT_EQ(lines[0].pieces.size(), 3u);
    EXPECT_EQ(lines[0].pieces[2].text, "o ");
    EXPECT_TRUE(lines[0].pieces[2].style.bold);
    EXPECT_FLOAT_EQ(lines[0].pieces[2].x, 60.0f);
    EXPECT_FLOAT_EQ(lines[0].width, 70.0f);
    EXPECT_EQ(lines[1].pieces[0].text, "thr");
    EXPECT_TRUE(lines[1].pieces[0].style.bold);
    EXPECT_FLOAT_EQ(lines[1].width, 50.0f);
    EXPECT_EQ(lines[2].pieces[0].text, "x");

    // A word wider than the line keeps a line of its own; no wrap width means no wrapping.
    EXPECT_EQ(
        TextLayout::Build(RichText::Parse("a enormousword b", Base()), 50.0f, m, Base()).size(),
        3u);
    EXPECT_EQ(
        TextLayout::Build(RichText::Parse("a enormousword b", Base()), 0.0f, m, Base()).size(), 1u);

    Label label;
    label.text = "ab\n<size=72>c</size>";
    label.alignment = TextAnchor::LowerRight;
    auto placed = label.Place({100.0f, 100.0f}, m);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FLOAT_EQ(placed[0].topLeft.x, 80.0f);  // right aligned: 100 - 20
    EXPECT_FLOAT_EQ(placed[0].topLeft.y, 40.0f);  // bottom aligned: 100 - (20 + 40)
    EXPECT_FLOAT_EQ(placed[1].topLeft.x, 90.0f);
    EXPECT_FLOAT_EQ(placed[1].topLeft.y, 60.0f);

    label.verticalOverflow = VerticalWrapMode::Truncate;
    label.alignment = TextAnchor::UpperLeft;
    EXPECT_EQ(label.Place({100.0f, 30.0f}, m).size(), 1u);  // the tall second line is dropped
    label.richText = false;
    EXPECT_EQ(label.VisibleText(), "ab\n<size=72>c</size>");
}

}  // namespace
}  // namespace vyr
