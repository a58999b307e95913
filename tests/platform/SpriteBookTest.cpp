/*
 * Writes small SVG files and tables into a temporary folder, opens a SpriteBook on it and checks
 * the composed shapes, the captions or the problems it reports. Each call of Book() makes a new
 * book, so a test writes its files first and then asks.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/SpriteBook.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SpriteBookTest : public testing::Test {
protected:
    // The folder's name depends on the process alone, so tests that run in one process share it
    // and each has to leave it empty for the next.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((folder_ / file).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a book is opened.
        std::ofstream(folder_ / file) << text;
    }

    void WriteSvg(const std::string& name, const std::string& body, const std::string& root = "") const {
        Write(name + ".svg",
              "<svg width='40' height='20' viewBox='-5 0 10 5' " + root + ">" + body + "</svg>");
    }

    SpriteBook Book() const { return SpriteBook(folder_.string()); }
    std::string Shapes(const std::string& name) const { return Book().Compose(name).value().shapes; }

private:
    const std::filesystem::path folder_ = testing::TempDir() + "ember-art-" + std::to_string(getpid());
};

TEST_F(SpriteBookTest, ListsFilesAndRowsButNotPieces) {
    EXPECT_TRUE(Book().Names().empty());
    WriteSvg("pieces/cloth/flag", "");
    WriteSvg("icons/star", "");
    Write("flags/all.table", "# Flags\n\ntemplate: cloth/flag\nname | dye\nred | #f00\nplain\n");

    const SpriteBook book = Book();
    EXPECT_THAT(book.Names(), ElementsAre("plain", "red", "star"));
    EXPECT_EQ(book.Group("red"), "flags");
    EXPECT_EQ(book.NativeSize("red").value().width, 40);
    EXPECT_FALSE(book.NativeSize("cloth/flag"));
    // The view box of 10 by 5 fills 20 by 20, hence the scale of 2 and 4; its left edge at -5 is
    // moved by 5 to the origin.
    EXPECT_THAT(book.Compose("star").value().Svg(20, 20), HasSubstr("scale(2 4) translate(5 "));
}

TEST_F(SpriteBookTest, NearestParameterWins) {
    WriteSvg("pieces/inner", "[{given} {cell} {inherited} {emptied}]");
    WriteSvg("pieces/outer", "<use piece='inner'/>", "data-inherited='default' data-emptied='default'");
    Write("a/rows.table", "template: outer\nname | given | cell | emptied\nrow | cell | cell |\n");
    WriteSvg("a/top", "<use piece='row' given='use'/><use piece='-'/><use piece='hat/-'/>",
             "data-given='top' data-cell='top' data-inherited='top' data-emptied='top'");

    // The attribute of the use beats the row's cell, the cell beats what the sprite around it
    // gives, and that beats the template's own default. The empty cell hides top's value without
    // giving one, so the default shows. The pieces named with a dash exist nowhere, yet do not
    // make composing fail.
    EXPECT_THAT(Shapes("top"), HasSubstr("[use cell top default]"));
}

TEST_F(SpriteBookTest, ShadesColours) {
    WriteSvg("a/wall", "{dye:light} {dye:dark} {dye:darker}", "data-dye='#888'");
    EXPECT_THAT(Shapes("wall"), HasSubstr("#a9a8a4 #6e6d72 #54505b"));
}

TEST_F(SpriteBookTest, EachExpansionHasItsOwnGradient) {
    WriteSvg("pieces/sky", "<linearGradient id='g' y2='.5'></linearGradient><rect fill='url(#g)'/>");
    WriteSvg("a/view", "<use piece='sky' transform='scale(2)'/><use piece='sky'/>");

    // Both uses bring in a gradient called g. Each expansion numbers the id and the reference to
    // it alike; with a shared id, both rectangles would point to the same gradient.
    EXPECT_THAT(Shapes("view"),
                AllOf(HasSubstr("id=\"g_2\" y2=\"50%\""), HasSubstr("url(#g_2)"), HasSubstr("id=\"g_3\""),
                      HasSubstr("url(#g_3)"), HasSubstr("scale(2)")));
}

TEST_F(SpriteBookTest, LiftsTextOutAsCaptions) {
    WriteSvg("a/sign", "<text x='3' y='4' font-size='2' stroke='#000' text-anchor='middle'>A &amp; B</text>");

    const Drawing drawing = Book().Compose("sign").value();
    EXPECT_THAT(drawing.shapes, Not(HasSubstr("text")));
    ASSERT_EQ(drawing.captions.size(), 1U);
    EXPECT_EQ(drawing.captions[0].words, "A & B");
    EXPECT_EQ(drawing.captions[0].anchor, 0.5F);
    EXPECT_EQ(drawing.captions[0].stroke, Color::Rgb(0));
}

TEST_F(SpriteBookTest, SaysWhatIsWrongWithASprite) {
    const std::pair<std::string, std::string> faults[] = {
        {"<use piece='lost'/>", "no piece \"lost\""},
        {"<use piece='bad'/>", "contains itself"},
        {"{unset}", "nothing gives {unset}"},
        {"{word:dark}", "has no shade"},
        {"<use piece='a'", "not closed"},
        {"<text>", "not closed"},
    };
    for (const auto& [body, expected] : faults) {
        // The sprite is itself called bad, which is what makes the second case a loop. The word
        // plum is given but is no colour, so {word:dark} fails for its shade and not for want of a
        // value.
        WriteSvg("a/bad", body, "data-word='plum'");
        std::string problem;
        EXPECT_FALSE(Book().Compose("bad", &problem)) << body;
        EXPECT_THAT(problem, HasSubstr(expected));
    }
}

TEST_F(SpriteBookTest, ReportsFaultyTables) {
    Write("a/rows.table", "template: flag\nname | dye\nred | 1\nred | 2\nlong | 1 | 2\n");
    // ElementsAre allows exactly these two: the template flag was never written, and that is not
    // reported here.
    EXPECT_THAT(Book().Problems(),
                ElementsAre(HasSubstr("red is defined twice"), HasSubstr("long has more")));
}

}  // namespace
}  // namespace ember
