#pragma once

namespace vyr {

class PopupScreenCollection;
class SceneObject;

/// The theme collection page, built inactive into `root` under the UI canvas (the bottom bar's
/// collection tab shows it): the home backdrop, the "THEMES" ribbon, the daily-challenge button
/// at the top left, and the grid of theme cards (two per row) between the currency bar and the
/// bottom bar. Each card shows its theme's name and window and one control: a green buy button
/// with the shard price (grey, with a lock, while the shards do not cover it), a blue "USE"
/// button, or "IN USE" on a gold card.
PopupScreenCollection* BuildCollectionPage(SceneObject& root);

}  // namespace vyr
