/*
 * Draws a tile as stacked pictures with figures among them, and follows the tile's changes. Show
 * ties the view to a tile and draws it whole; later changes arrive through onChanged and redraw
 * only the layers or the people. Parking or destroying the tile leads to HideUI, which cuts the
 * tie, gives the figures back and returns the view to its pool.
 */
#include "camp/map/TileView.h"

#include "camp/map/PersonScript.h"
#include "data/camp/BuildingDB.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr Box GROUND{0, 0, 144, 176};

/// The light on a tile's figures, by the tile's state: zombies loom out of the dark.
Color LightOn(const Tile& tile) {
    if (tile.IsClaimed()) return theme::WHITE;
    return Color::Rgb(tile.IsVisible() ? 0xC8C8C8 : 0x787888);
}

void ShowLayer(Image& image, const Tile::Layer& layer) {
    image.sprite = layer.sprite;
    image.color = layer.tint;
    // A layer without a sprite is switched off, so nothing of an earlier tile stays in view.
    image.SetActive(static_cast<bool>(layer.sprite));
}

}  // namespace

void TileView::Build() {
    Object& tile = GetObject();
    tile.name = ClassName<Tile>();
    floor = theme::Picture(tile, "floor", GROUND);
    wallTop = theme::Picture(tile, "wallTop", GROUND);
    // Gets no box here because ShowLayers sets its place and size by the kind of building.
    building = theme::Picture(tile, "building", {});
    personLayer = &tile.AddChild("personLayer");
    wallBot = theme::Picture(tile, "wallBot", GROUND);
    mist_ = theme::Picture(tile, "mist", {8, 30, 180, 130}, "groundMist");
}

void TileView::Show(Tile& tile) {
    tile_ = &tile;
    // By the time the tile speaks, this view may be showing another.
    tile.onChanged = Bind(this, [this, speaker = &tile](Tile::Change change) {
        if (speaker == tile_) OnChanged(change);
    });
    ShowLayers();
    ShowPeople();
}

void TileView::HideUI() {
    // Once this is cleared, a late change from the old tile no longer matches in the onChanged
    // handler.
    tile_ = nullptr;
    ReturnPeople();
    Pooled::HideUI();
}

void TileView::OnChanged(Tile::Change change) {
    switch (change) {
        case Tile::Change::Look: ShowLayers(); break;
        case Tile::Change::People: ShowPeople(); break;
        case Tile::Change::PeopleWoken:
            for (const auto& person : people_) person->Reset();
            break;
        case Tile::Change::Parked:
        case Tile::Change::Destroyed: HideUI(); break;
    }
}

void TileView::ShowLayers() {
    ShowLayer(*floor, tile_->floor);
    ShowLayer(*wallTop, tile_->wallTop);
    ShowLayer(*building, tile_->building);
    ShowLayer(*wallBot, tile_->wallBot);
    mist_->SetActive(!tile_->IsVisible());
    if (const BuildingData* kind = BuildingDB::GetInstance().GetBuildingData(tile_->buildingID)) {
        building->GetObject().position = kind->spriteOffset;
        building->GetObject().size = kind->spriteSize;
    }
}

void TileView::ShowPeople() {
    // Figures are not matched to the new list: the old ones go back and others are taken, so none
    // is left over.
    ReturnPeople();
    for (const std::optional<int>& pattern : tile_->people) {
        if (!pattern) continue;
        PersonScript& person = PersonScript::Take(*personLayer);
        person.SetLight(LightOn(*tile_));
        person.SetAiPattern(*pattern);
        people_.emplace_back(&person);
    }
}

void TileView::ReturnPeople() {
    // Empties people_ before the loop, and passes over a handle that no longer leads to a figure.
    for (const auto& person : std::exchange(people_, {})) {
        if (person) person->HideUI();
    }
}

}  // namespace ember
