/*
 * Checks how marked-up text is parsed, broken into lines, placed in its box and painted. The
 * RichText tests look at the parser alone. The others build a layout through Make and then either
 * ask it for lines, rectangles and plates, or turn it into pixels with Paint and measure those
 * with InkOf. A layout counts y upwards from the bottom of the box while a picture counts rows
 * from the top, so a test that goes from one to the other has to flip y.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/core/Contrast.h"
#include "engine/core/Text.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/render/text/RichText.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

struct TextLayoutTest : EngineTest {
    /// A layout in a box whose bottom left corner is the origin.
    static TextLayout Make(std::string_view text, Vector2 box, TextStyle style = {})
    {
        TextLayout layout;
        layout.SetStyle(style);
        layout.SetBox({0, 0, box.x, box.y});
        layout.SetText(text);
        return layout;
    }
    /// Dark brown text, which reads on the cream plate only, with a dark plate of the given colour.
    static TextStyle Plated(std::string_view dark, Vector2 padding)
    {
        TextStyle style;
        style.size = 40;
        style.color = Color::Parse("#3A2C16").value();
        style.darkPlate = Color::Parse(dark).value();
        style.lightPlate = Color::Parse("#F3E6C4").value();
        style.platePadding = padding;
        return style;
    }
    /// One unit to a pixel, on black.
    static Picture Paint(const TextLayout& layout)
    {
        DrawList list;
        const Vector2Int size(layout.Box().Size());
        // The picture is as large as the box, and its black ground is what InkOf takes for
        // emptiness.
        list.Reset(size, Color::black);
        layout.Draw(list, Affine());
        return Offscreen::Paint(list);
    }
    // Rebuilds the lines from the number that LineOf gives to each character. The text is decoded
    // first because the layout's indexes count code points, not bytes.
    static std::vector<std::string> Lines(const TextLayout& layout)
    {
        std::vector<std::string> lines;
        const std::u32string plain = Text::DecodeLenient(layout.PlainText());
        for (int i = 0; i < layout.CharacterCount(); ++i) {
            // One new entry is enough as long as line numbers rise by no more than one between
            // neighbouring characters. A line break is itself a character, so an empty line still
            // has one.
            if (static_cast<int>(lines.size()) <= layout.LineOf(i))
                lines.emplace_back();
            lines.back() += Text::Encode(plain.substr(static_cast<std::size_t>(i), 1));
        }
        return lines;
    }
    /// The bounding box of the pixels that are not black, in picture rows from the top.
    static Rect InkOf(const Picture& picture, Color32 ofColor = {0, 0, 0, 0})
    {
        // The corners start inside out, so that the first ink pixel sets both. If there is none,
        // max stays below min and the result is an empty rectangle.
        Vector2 min(1e9f), max(-1e9f);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const Color32 pixel = picture.At(x, y);
                // An alpha of zero in ofColor asks for ink of whatever colour, and the sum of 60
                // leaves out the faintest edge pixels: (15, 15, 15) gives 45 and does not count. A
                // given colour must match exactly, which leaves out blended edges.
                const bool isInk = ofColor.a ? pixel == ofColor : pixel.r + pixel.g + pixel.b > 60;
                if (isInk) {
                    min = glm::min(min, Vector2(x, y));
                    // The far corner lies one past the pixel, so a single inked pixel measures 1
                    // by 1.
                    max = glm::max(max, Vector2(x + 1, y + 1));
                }
            }
        return max.x < min.x ? Rect{} : Rect::FromCorners(min, max);
    }
};

TEST(RichTextTest, TagsColourAndSizeRunsAndABrokenTagStaysText)
{
    const RichText tagged = RichText::Parse("甲<color=#FF0000>乙<size=50%>丙</size></color>丁", 40);
    EXPECT_EQ(tagged.characters, U"甲乙丙丁");
    // Each of the four tags begins a run, closing tags too, and a run's start is an index into the
    // text without its tags. The colour opens at 1 and the size at 2, and both have closed by 3,
    // before the last character.
    ASSERT_EQ(tagged.runs.size(), 4u);
    EXPECT_EQ(tagged.runs[0].start, 1);
    EXPECT_EQ(tagged.runs[0].color, Color::Parse("#FF0000"));
    EXPECT_EQ(tagged.runs[1].start, 2);
    EXPECT_FLOAT_EQ(tagged.runs[1].scale, 0.5f);
    // A run holds the whole style in force, so the nested size tag repeats the colour around it.
    EXPECT_EQ(tagged.runs[1].color, Color::Parse("#FF0000"));
    EXPECT_EQ(tagged.runs[3].start, 3);
    EXPECT_FALSE(tagged.runs[3].color);
    // A size in units becomes a factor of the base size: 20 / 40 = 0.5.
    EXPECT_FLOAT_EQ(RichText::Parse("<size=20>小", 40).runs[0].scale, 0.5f);

    // A bad colour, an unknown tag name, a size of zero, a closing tag that nothing opened and a
    // tag without its end are all kept as plain characters and start no run.
    const std::u32string asText[] = {
        U"<color=#zz>甲", U"<b>甲</b>", U"1 < 2 > 0", U"<size=0>甲", U"</color>甲", U"<color=#FF0000 甲", U"<<>>",
    };
    for (const std::u32string& markup : asText) {
        const RichText parsed = RichText::Parse(Text::Encode(markup));
        EXPECT_EQ(parsed.characters, markup) << Text::Encode(markup);
        EXPECT_TRUE(parsed.runs.empty()) << Text::Encode(markup);
    }
}

TEST(RichTextTest, EscapedTextReadsBackAsItselfWithoutRuns)
{
    // Several of these hold the noparse tags themselves, whole, nested or cut off at the end. They
    // must come back character for character, or a name could end its own escape and style the
    // text after it.
    const char* names[] = {
        "",          "狼王", "<color=#FF0000>红</color>", "</noparse><size=500>大", "a</noparse", "x</</noparse>",
        "<noparse>", "<<>>"};
    for (const char* name : names) {
        const RichText parsed = RichText::Parse(RichText::Escape(name));
        EXPECT_EQ(Text::Encode(parsed.characters), name);
        EXPECT_TRUE(parsed.runs.empty()) << name;
    }
    const RichText framed = RichText::Parse("<color=#00BFFF>" + RichText::Escape("</color>甲") + "</color>乙");
    EXPECT_EQ(framed.characters, U"</color>甲乙");
    ASSERT_EQ(framed.runs.size(), 2u);
    EXPECT_EQ(framed.runs[0].color, Color::Parse("#00BFFF"));
    // The escaped closing tag does not end the outer colour. It counts as 8 characters and the
    // ideograph as one, so the real closing tag takes effect at 9.
    EXPECT_EQ(framed.runs[1].start, 9);
    EXPECT_FALSE(framed.runs[1].color);
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersButNeverBeforeClosingPunctuation)
{
    TextStyle style;
    style.size = 40;
    // Room for four characters and a little.
    TextLayout layout = Make("一二三四五六七八", {170, 400}, style);
    // At size 40 four ideographs take about 160 of the 170 units, and a fifth would need 200.
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"一二三四", "五六七八"}));
    layout.SetText("一二三四。五六");
    // Four characters would fit, but the full stop may not begin a line, so the character before
    // it moves down with it.
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"一二三", "四。五六"}));
    layout.SetText("【一二三】四");
    // The same rule holds for the closing bracket: it would be the fifth character, so the third
    // ideograph goes down with it and leaves the line one short.
    EXPECT_EQ(Lines(layout).front(), "【一二");
    layout.SetText("wolf and deer at night");
    const std::vector<std::string> words = Lines(layout);
    EXPECT_GT(words.size(), 1u);
    // A space stays at the end of the line that it closes. The last line is left out because no
    // break follows it.
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        EXPECT_EQ(words[i].back(), ' ') << words[i];
    layout.SetText("一\n二");
    EXPECT_EQ(layout.LineCount(), 2);
}

TEST_F(TextLayoutTest, AFlagIsSetWholeAndALoneHalfOfOneOrANoncharacterBreaksLikeAnIdeograph)
{
    TextStyle style;
    style.size = 40;
    // Room for three characters and a little.
    TextLayout layout = Make("一二🇨🇳", {130, 400}, style);
    // A flag is two regional indicator characters drawn as one glyph, and the count includes both:
    // 2 + 2 = 4.
    EXPECT_EQ(layout.CharacterCount(), 4);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"一二", "🇨🇳"})) << "the two halves of the flag stay together";
    layout.SetText("一🇽二\uFFFF");
    // A single indicator pairs with nothing, so it takes one place of the three and a break is
    // allowed after the ideograph that follows it.
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"一🇽二", "\uFFFF"}));
}

TEST_F(TextLayoutTest, EveryCharacterThatAPlayerMeetsHasAGlyph)
{
    // The range over the literal includes its terminating zero, which the condition skips.
    for (char32_t character : U"↓·【】环途狼鹿：，。！？%+-0123456789abcXYZ")
        if (character)
            EXPECT_TRUE(Fonts::Instance().HasGlyph(character)) << Text::Encode(std::u32string(1, character));
    // The hand and its skin tone are two characters that make one glyph, so the length is 2 and
    // the letter after them is not consumed.
    const auto [emoji, length] = Fonts::Instance().FirstGlyph(U"👍🏽x");
    EXPECT_EQ(emoji.typeface, Typeface::Emoji);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(Fonts::Instance().FirstGlyph(U"Ա").first.typeface, Typeface::Fallback);
}

TEST_F(TextLayoutTest, EmojiKeepTheirColoursAndTextTakesItsTagsAndGradient)
{
    TextStyle style;
    style.size = 60;
    const Picture meat = Paint(Make("🍖", {100, 100}, style));
    const Rect ink = InkOf(meat);
    ASSERT_FALSE(ink.IsEmpty());
    bool hasColour = false;
    for (int y = static_cast<int>(ink.y); y < static_cast<int>(ink.Max().y); ++y)
        for (int x = static_cast<int>(ink.x); x < static_cast<int>(ink.Max().x); ++x) {
            const Color32 pixel = meat.At(x, y);
            // White or grey ink has three equal channels, so a gap of more than 80 between two of
            // them shows that the emoji was painted in its own colours.
            hasColour |= std::abs(pixel.r - pixel.g) > 80 || std::abs(pixel.g - pixel.b) > 80;
        }
    EXPECT_TRUE(hasColour);

    const Picture red = Paint(Make("<color=#FF0000>口</color>", {100, 100}, style));
    // The character is a hollow square with nothing at its centre. The sample is therefore taken
    // in the middle column, two rows below the top of the ink, inside the upper stroke.
    const Color32 middle = red.At(static_cast<int>(InkOf(red).Center().x), static_cast<int>(InkOf(red).y) + 2);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g + middle.b, 40);

    style.gradientTop = Color::Parse("#FF0000").value();
    style.gradientBottom = Color::Parse("#0000FF").value();
    const Picture graded = Paint(Make("一", {100, 100}, style));
    const Rect bar = InkOf(graded);
    const Color32 barMiddle = graded.At(static_cast<int>(bar.Center().x), static_cast<int>(bar.Center().y));
    // A mix of the two ends has some red, some blue and no green. The limits are low because the
    // bar's place within the gradient depends on the font.
    EXPECT_GT(barMiddle.r, 20);
    EXPECT_GT(barMiddle.b, 20);
    EXPECT_LT(barMiddle.g, 20);
}

TEST_F(TextLayoutTest, EachLineLiesOnThePlateOnWhichAllItsColoursRead)
{
    TextStyle style = Plated("#0D1213", {10, 2});
    struct Case {
        std::string_view text;
        std::optional<Color> plate;
    };
    // Dark grey and dark untagged text need the light plate, bright green the dark one; a named colour takes the tone
    // of the plate that its line's other colours need, and a line of blanks has none.
    const Case cases[] = {
        {"<color=#555555>未解锁</color>", style.lightPlate},
        {"<color=#00FF00>当前</color>", style.darkPlate},
        {"剑<color=yellow>12</color>", style.lightPlate},
        {"<color=white>剑</color>", style.darkPlate},
        {" ", std::nullopt},
    };
    for (const Case& test : cases) {
        const TextLayout layout = Make(test.text, {600, 100}, style);
        ASSERT_EQ(layout.LineCount(), 1) << test.text;
        EXPECT_EQ(layout.PlateOf(0), test.plate) << test.text;
        // ColorsOf has to give the colours as fitted to the plate: the yellow named in the third
        // case is nearly as light as the cream plate and could not be read on it unchanged. A line
        // without a plate is measured against black.
        for (const Color color : layout.ColorsOf(0))
            EXPECT_GE(ContrastRatio(color, test.plate.value_or(Color::black)), readableContrast) << test.text;
    }

    const TextLayout twoLines = Make("<color=#00FF00>有</color>\n<color=#555555>无</color>", {600, 200}, style);
    ASSERT_EQ(twoLines.LineCount(), 2);
    EXPECT_EQ(twoLines.PlateOf(0), style.darkPlate);
    EXPECT_EQ(twoLines.PlateOf(1), style.lightPlate);
    // The light plate is painted behind the second line, just after its character.
    const Picture painted = Paint(twoLines);
    // The line break is character 1, so the second line's only character is 2.
    const Rect second = twoLines.CharacterRect(2);
    // Four units to the right of the character is still inside the horizontal padding of 10, and
    // the row is the picture's height less y.
    const Color32 beside =
        painted.At(static_cast<int>(second.Max().x) + 4, painted.Size().y - static_cast<int>(second.Center().y));
    EXPECT_EQ(beside, Color32::From(style.lightPlate));

    // On a dark panel given as the ground, a line that reads there lies on no plate, and one that does not still does.
    style.plateGround = Color::Parse("#1C2528").value();
    EXPECT_EQ(Make("<color=#00FF00>有</color>", {600, 100}, style).PlateOf(0), std::nullopt);
    // The dark plate is darker than the panel, and that decides it: by the WCAG formula pure red
    // has a contrast of about 3.9 on the panel and 4.7 on the plate.
    EXPECT_EQ(Make("<color=#FF0000>无</color>", {600, 100}, style).PlateOf(0), style.darkPlate);
    EXPECT_EQ(Make("<color=#555555>无</color>", {600, 100}, style).PlateOf(0), style.lightPlate);

    style.darkPlate = Color::clear;
    // A clear dark plate turns plates off altogether, so even a line that took the light one now
    // has none.
    EXPECT_EQ(Make("<color=#555555>无</color>", {600, 100}, style).PlateOf(0), std::nullopt);
}

TEST_F(TextLayoutTest, ConsecutiveLinesOnOnePlateShareItAsWideAsTheWidest)
{
    TextStyle style = Plated("#131A1C", {12, 3});
    style.align = TextAlign::Center;
    const TextLayout layout =
        Make("一\n一二三\n<color=#00FF00>四</color>\n<color=#00FF00>五</color>\n六", {600, 400}, style);
    ASSERT_EQ(layout.LineCount(), 5);
    const std::span<const TextLayout::PlateArea> plates = layout.Plates();
    // Five lines fall into three groups: the first two in brown, the next two in green and the
    // last in brown again. Only neighbours are joined, so the last line does not share the first
    // plate.
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(plates[0].color, style.lightPlate);
    EXPECT_EQ(plates[1].color, style.darkPlate);
    EXPECT_EQ(plates[2].color, style.lightPlate);
    // The first two lines' plate spans the wider second line and both lines' height, and the padding around them.
    const Rect first = layout.CharacterRect(0);
    // Characters 2 to 4 are the second line, after the first character and its line break.
    const Rect widest = Rect::FromCorners(layout.CharacterRect(2).Min(), layout.CharacterRect(4).Max());
    EXPECT_NEAR(plates[0].rect.x, widest.x - 12, 1);
    EXPECT_NEAR(plates[0].rect.Max().x, widest.Max().x + 12, 1);
    EXPECT_GT(plates[0].rect.Max().y, first.Max().y + 2);
    EXPECT_LT(plates[0].rect.y, widest.y - 2);
    // A plate's start is a character index: 1 + 1 + 3 + 1 = 6 characters come before the green
    // ones, line breaks included.
    EXPECT_EQ(plates[1].start, 6);
    EXPECT_TRUE(layout.Bounds().Contains(plates[0].rect.Min()) && layout.Bounds().Contains(plates[2].rect.Max()));

    // Plates of characters not yet shown are not drawn.
    TextLayout typing = Make("一\n<color=#00FF00>四</color>", {600, 400}, style);
    // With only the first character shown, the green line has nothing visible and its plate drops
    // out.
    typing.SetVisibleCharacters(1);
    EXPECT_EQ(typing.Plates().size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheBox)
{
    TextStyle style;
    style.size = 40;
    // The number counts halves of the free width to the left of the text. Text 80 wide in 300
    // leaves 220, which gives an x of 0, 110 or 220.
    for (auto [align, side] : {std::pair{TextAlign::Left, 0}, {TextAlign::Center, 1}, {TextAlign::Right, 2}}) {
        style.align = align;
        const Rect bounds = Make("一二", {300, 200}, style).Bounds();
        EXPECT_NEAR(bounds.x, side * (300 - bounds.width) / 2, 1) << EnumName(align);
    }
    style.align = TextAlign::Left;
    // Here y grows upwards, so the top has all the free height below it and the bottom none.
    for (auto [align, side] :
         {std::pair{VerticalAlign::Top, 2}, {VerticalAlign::Middle, 1}, {VerticalAlign::Bottom, 0}}) {
        style.verticalAlign = align;
        const Rect bounds = Make("一", {300, 200}, style).Bounds();
        EXPECT_NEAR(bounds.y, side * (200 - bounds.height) / 2, 1) << EnumName(align);
    }
}

TEST_F(TextLayoutTest, PreferredSizesMeasureTheTextAndBestFitShrinksItIntoItsBox)
{
    TextStyle style;
    style.size = 40;
    const TextLayout one = Make("一", {1000, 1000}, style);
    const TextLayout four = Make("一二三四", {1000, 1000}, style);
    EXPECT_NEAR(four.PreferredWidth(), 4 * one.PreferredWidth(), 0.5f);
    // A width of two and a half characters holds two to a line, so four characters make two lines.
    EXPECT_NEAR(four.PreferredHeight(2.5f * one.PreferredWidth()), 2 * four.PreferredHeight(1000), 0.5f);
    EXPECT_EQ(Make("", {100, 100}, style).PreferredHeight(100), 0);
    // Two characters at half size and two at full size: 2 * 0.5 + 2 = 3 widths.
    EXPECT_NEAR(Make("<size=50%>一二</size>三四", {1000, 1000}, style).PreferredWidth(), 3 * one.PreferredWidth(),
                0.5f);

    style.bestFit = true;
    style.minSize = 10;
    // At size 40 ten characters need about 400 units, which is two lines in this width, and two
    // lines are taller than 50.
    const TextLayout fitted = Make("一二三四五六七八九十", {200, 50}, style);
    EXPECT_LT(fitted.FittedSize(), 40);
    EXPECT_GE(fitted.FittedSize(), 10);
    EXPECT_LE(fitted.Bounds().height, 50.5f);
    EXPECT_LE(fitted.Bounds().width, 200.5f);
    EXPECT_FLOAT_EQ(Make("一", {200, 50}, style).FittedSize(), 40);
    style.minSize = 30;
    // The smallest size wins over the box: at 30 the text still needs two lines, which do not fit,
    // and it shrinks no further.
    EXPECT_FLOAT_EQ(Make("一二三四五六七八九十", {200, 50}, style).FittedSize(), 30);
}

TEST_F(TextLayoutTest, AnOutlineWidensTheInkAndHiddenOrMovedCharactersLeaveTheOthersInPlace)
{
    TextStyle style;
    style.size = 50;
    const Rect plain = InkOf(Paint(Make("口", {120, 120}, style)));
    style.outlineWidth = 4;
    style.outlineColor = Color::Parse("#00FF00").value();
    const Picture outlined = Paint(Make("口", {120, 120}, style));
    const Rect green = InkOf(outlined, {0, 255, 0, 255});
    // An outline of 4 adds to both sides, hence 8. The tolerance covers blended edge pixels, which
    // are not pure green and so are not measured.
    EXPECT_NEAR(green.width, plain.width + 8, 2);
    EXPECT_NEAR(green.height, plain.height + 8, 2);

    style.outlineWidth = 0;
    style.verticalAlign = VerticalAlign::Middle;
    TextLayout layout = Make("口口口", {300, 120}, style);
    const Rect whole = InkOf(Paint(layout));
    layout.SetVisibleCharacters(1);
    const Rect first = InkOf(Paint(layout));
    // Hidden characters keep their room, so the first one does not move when the others vanish.
    EXPECT_EQ(first.x, whole.x);
    EXPECT_LT(first.width, whole.width / 2);
    layout.SetVisibleCharacters(TextLayout::all);
    layout.SetGlyphOffset(0, {0, 20});
    const Rect lifted = InkOf(Paint(layout));
    // An offset of 20 upwards makes the top row 20 smaller, while the two characters left in place
    // still hold the lowest row.
    EXPECT_NEAR(lifted.y, whole.y - 20, 1);
    EXPECT_EQ(lifted.Max().y, whole.Max().y);
}

} // namespace
} // namespace ringpath
