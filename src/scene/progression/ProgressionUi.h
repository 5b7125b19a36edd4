#pragma once

namespace vyr {

class GameConfig;
class SceneObject;

/// Puts the progression layer's interface into the UI canvas, once every screen is there:
/// the top currency bar right after the last navigation page (above the pages, below every
/// popup; after the in-game screen when there is no page yet), the album in the home page with
/// its chapter chooser, the reward popup above all other screens, and a compact hammer counter on
/// the in-game screen for the hammers that large merges win (the bar is hidden behind the in-game
/// screen). Wires the canvas group's `topCurrencyBar` and the in-game screen's `claimCurrencyGroup`
/// (the bar's hammer counter when the in-game screen has no counter of its own). With a
/// configuration the daily reward calendar joins, one tile per configured day; the progress basket
/// and its meter on the in-game screen always do.
void InstallProgressionUi(SceneObject& canvas, const GameConfig* config = nullptr);

}  // namespace vyr
