#pragma once

#include <vector>

#include "data/camp/Tile.h"
#include "ui/Pooled.h"

namespace ember {

class Image;
class PersonScript;

/// A tile on the screen: its floor, fences and building, and the figures that walk on it. It follows the tile
/// until the camp is left, and then goes back to its pool with its figures.
class TileView : public Pooled<TileView> {
public:
    static constexpr int POOL_SIZE = 28;

    void Show(Tile& tile);
    void HideUI() override;

private:
    void Build() override;
    void OnChanged(Tile::Change change);
    void ShowLayers();
    void ShowPeople();
    void ReturnPeople();

    /// A tile tells its view before it goes.
    const Tile* tile_ = nullptr;
    Image* floor = nullptr;
    Image* wallTop = nullptr;
    Image* building = nullptr;
    Object* personLayer = nullptr;
    Image* wallBot = nullptr;
    Image* mist_ = nullptr;
    std::vector<Handle<PersonScript>> people_;
};

}  // namespace ember
