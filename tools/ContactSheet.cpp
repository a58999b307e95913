// ember-sheet: lays sprites out side by side with their names, to judge them as a family.

#include <CLI/CLI.hpp>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/SvgRaster.h"

namespace ember {
namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 18;
// An estimate, not a measurement: a ten-letter name reserves 70 pixels.
constexpr int LABEL_LETTER_WIDTH = 7;
constexpr float LABEL_FONT_SIZE = 13;
constexpr SDL_Color PLATE{0x1F, 0x27, 0x33, 0xFF};

struct Cell {
    std::string name;
    SvgRaster::Surface picture;
    // Empty until Arrange fills it in; Save depends on that before it draws.
    SDL_Rect place{};
};

/// The names that begin with a word or lie in its group, with hero2 before hero10.
std::vector<std::string> Matching(const SpriteBook& book, const std::string& word) {
    std::vector<std::string> names = book.Names();
    std::erase_if(names,
                  [&](const auto& name) { return !name.starts_with(word) && book.Group(name) != word; });
    // Sorts by the text before the first digit, then by the whole length, so hero2 (5) precedes
    // hero10 (6). Names equal in both, such as hero2 and hero3, keep the book's order.
    std::ranges::stable_sort(names, {}, [](const std::string& name) {
        return std::pair(name.substr(0, name.find_first_of("0123456789")), name.size());
    });
    return names;
}

/// Fills rows from the left and returns the sheet's size.
SDL_Point Arrange(std::vector<Cell>& cells) {
    SDL_Point next{GAP, GAP};
    SDL_Point size{GAP, GAP};
    for (Cell& cell : cells) {
        const int width = std::max(cell.picture->w, static_cast<int>(cell.name.size()) * LABEL_LETTER_WIDTH);
        // The first test lets a cell wider than the sheet stay at the start of its row instead of
        // leaving an empty row above. A new row starts at size.y, below the tallest cell so far.
        if (next.x > GAP && next.x + width > SHEET_WIDTH) next = {GAP, size.y};
        // Centres a picture narrower than its label: 20 pixels wide under a 70 pixel label, it
        // moves 25 to the right.
        cell.place = {next.x + (width - cell.picture->w) / 2, next.y, cell.picture->w, cell.picture->h};
        next.x += width + GAP;
        // A 100 by 50 picture placed at 8, 8 gives a height of 8 + 50 + 18 + 8 = 84. Without cells
        // the sheet stays 8 by 8.
        size = {std::max(size.x, next.x), std::max(size.y, next.y + cell.place.h + LABEL_HEIGHT + GAP)};
    }
    return size;
}

// On false, the reason is left in SDL_GetError for MakeSheet to report.
bool Save(std::vector<Cell>& cells, SvgRaster& raster, const std::string& file) {
    const SDL_Point size = Arrange(cells);
    const SvgRaster::Surface sheet(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return false;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, PLATE.r, PLATE.g, PLATE.b));
    for (Cell& cell : cells) {
        // SDL writes the clipped rectangle back into place, which is why the cells can't be const.
        SDL_BlitSurface(cell.picture.get(), nullptr, sheet.get(), &cell.place);
        raster.DrawCaption(*sheet, {.words = cell.name,
                                    .x = static_cast<float>(cell.place.x + cell.place.w / 2),
                                    .y = static_cast<float>(cell.place.y + cell.place.h) + LABEL_FONT_SIZE,
                                    .fontSize = LABEL_FONT_SIZE,
                                    .anchor = 0.5F});
    }
    return IMG_SavePNG(sheet.get(), file.c_str()) == 0;
}

// Problems are collected rather than ending the run, so one bad sprite doesn't cost the others
// their place on the sheet. Any problem still makes the exit code 1. A sprite that matches two
// words appears twice.
int MakeSheet(const std::string& file, const std::vector<std::string>& words, float scale) {
    const SpriteBook book("assets/art");
    SvgRaster raster(book);
    std::vector<std::string> problems = book.Problems();
    std::vector<Cell> cells;
    // Rounding up keeps small sprites visible: 10 units at scale 0.05 give 0.5, which becomes 1
    // pixel rather than 0.
    const auto pixels = [scale](float units) { return static_cast<int>(std::ceil(units * scale)); };
    for (const std::string& word : words) {
        const std::vector<std::string> names = Matching(book, word);
        if (names.empty()) problems.push_back("nothing matches " + word);
        for (const std::string& name : names) {
            // A name without a native size is still rendered, as 1 by 1 unit.
            const SpriteSize size = book.NativeSize(name).value_or(SpriteSize{1, 1});
            if (auto picture = raster.Render(name, pixels(size.width), pixels(size.height))) {
                cells.push_back({name, std::move(picture)});
            } else {
                problems.push_back(name + ": " + SDL_GetError());
            }
        }
    }
    if (!Save(cells, raster, file)) problems.push_back(file + ": " + SDL_GetError());
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    std::string file;
    std::vector<std::string> words;
    float scale = 1;
    CLI::App app("Draws a labelled contact sheet of the sprites in ./assets");
    app.add_option("file", file, "The PNG to write")->required();
    app.add_option("sprites", words, "Groups, or the beginnings of names")->required();
    // The lower bound also rules out zero and negative scales, which would give pictures without a
    // size.
    app.add_option("--scale", scale, "Pixels to a unit")->check(CLI::Range(0.05, 32.0));
    CLI11_PARSE(app, argc, argv);
    return ember::MakeSheet(file, words, scale);
}
