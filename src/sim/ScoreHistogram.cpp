/*
 * Draws a score distribution as a bar chart and saves it as a PNG. Bins sorts the scores into
 * equal ranges, and Write builds a Plot from the result, which converts scores and counts to
 * canvas positions for everything drawn afterwards. Bars come first, then the axes, then the
 * markers, so that the lines stay visible over the bars. The finished picture goes through
 * AtomicFile.
 */
#include "sim/ScoreHistogram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/CairoCanvas.h"
#include "sim/AtomicFile.h"
#include "sim/Statistics.h"

namespace vyr {

namespace {

constexpr int BINS = 30;
// Margins in pixels. With a 960 by 540 canvas they leave a plot of 850 by 410; the title goes in
// the top margin, and the tick labels and the word "score" in the bottom one.
constexpr float LEFT = 80.0f;
constexpr float RIGHT = 30.0f;
constexpr float TOP = 70.0f;
constexpr float BOTTOM = 60.0f;
const Color BACKGROUND = Color::Rgba8(252, 248, 242);
const Color BAR = Color::Rgba8(242, 140, 82);
const Color AXIS = Color::Rgba8(70, 60, 55);
const Color QUANTILE = Color::Rgba8(60, 110, 180);
const Color MEAN = Color::Rgba8(40, 150, 90);

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

/// A round step near a fifth of the range, for axis ticks.
double NiceStep(double range) {
    const double rough = range / 5.0;
    // The largest power of ten not above the rough step, and at least 1, so ticks never fall
    // closer than one point. For a range of 4300 the rough step is 860 and the magnitude 100; 100,
    // 200 and 500 are too small, so the step is 1000.
    const double magnitude = std::pow(10.0, std::floor(std::log10(std::max(rough, 1.0))));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * magnitude >= rough) return m * magnitude;
    }
    return 10.0 * magnitude;
}

// The plot area and its scales. `top` is the score at the right edge and must be above 0, which
// Bins ensures. Canvas y grows downwards, so Y subtracts from the bottom edge: with tallest 40, a
// count of 10 lands at 70 + 410 - 102.5 = 377.5.
struct Plot {
    float x0, y0, width, height;
    double top;
    int tallest;
    float X(double score) const { return x0 + static_cast<float>(score / top) * width; }
    float Y(double count) const {
        return y0 + height - static_cast<float>(count / std::max(tallest, 1)) * height;
    }
};

void DrawAxes(CairoCanvas& canvas, const Plot& plot) {
    canvas.BeginPath();
    canvas.MoveTo({plot.x0, plot.y0});
    canvas.LineTo({plot.x0, plot.y0 + plot.height});
    canvas.LineTo({plot.x0 + plot.width, plot.y0 + plot.height});
    canvas.Stroke(AXIS, 2.0f);
    const double step = NiceStep(plot.top);
    // `top` is a bin width multiplied back by the bin count and may come out a hair under a whole
    // number. The small allowance keeps the last tick in that case.
    for (double s = 0.0; s <= plot.top + 1e-9; s += step) {
        const float x = plot.X(s);
        canvas.BeginPath();
        canvas.MoveTo({x, plot.y0 + plot.height});
        canvas.LineTo({x, plot.y0 + plot.height + 6.0f});
        canvas.Stroke(AXIS, 1.5f);
        canvas.DrawText(Number(s), {x, plot.y0 + plot.height + 24.0f}, 15.0f, AXIS,
                        CanvasTextAlign::Center);
    }
    canvas.DrawText("score", {plot.x0 + plot.width * 0.5f, plot.y0 + plot.height + 48.0f}, 16.0f,
                    AXIS, CanvasTextAlign::Center);
    canvas.DrawText(std::to_string(plot.tallest), {plot.x0 - 10.0f, plot.y0 + 6.0f}, 15.0f, AXIS,
                    CanvasTextAlign::Right);
    canvas.DrawText("0", {plot.x0 - 10.0f, plot.y0 + plot.height}, 15.0f, AXIS,
                    CanvasTextAlign::Right);
    canvas.DrawText("games", {plot.x0 - 10.0f, plot.y0 + plot.height * 0.5f}, 15.0f, AXIS,
                    CanvasTextAlign::Right);
}

// `row` moves the label down by 18 pixels per step, so markers with nearly equal scores do not
// print over each other.
void DrawMarker(CairoCanvas& canvas, const Plot& plot, double score, const std::string& label,
                Color color, int row) {
    const float x = plot.X(score);
    canvas.BeginPath();
    canvas.MoveTo({x, plot.y0 - 4.0f});
    canvas.LineTo({x, plot.y0 + plot.height});
    canvas.Stroke(color, 2.0f);
    canvas.DrawText(label + " " + Number(score), {x + 4.0f, plot.y0 + 14.0f + 18.0f * row}, 14.0f,
                    color);
}

}  // namespace

std::vector<int> ScoreHistogram::Bins(const std::vector<double>& scores, int bins,
                                      double& binWidth) {
    // At least 1, so that a table of zero scores does not give a bin width of 0 and a division by
    // it below.
    const double top = std::max(1.0, std::ceil(Statistics::Max(scores)));
    binWidth = top / bins;
    std::vector<int> counts(static_cast<std::size_t>(bins), 0);
    for (double s : scores) {
        int bin = static_cast<int>(std::floor(std::max(0.0, s) / binWidth));
        // The top score can fall just past the last bin: with a top of 300 and 30 bins of width
        // 10, a score of 300 gives bin 30 and is counted in bin 29. Negative scores were already
        // raised to 0. `bins` must be positive.
        ++counts[static_cast<std::size_t>(std::clamp(bin, 0, bins - 1))];
    }
    return counts;
}

bool ScoreHistogram::Write(const std::filesystem::path& file, const std::vector<double>& scores,
                           const std::string& title, std::string& error) {
    double binWidth = 1.0;
    const std::vector<int> counts = Bins(scores, BINS, binWidth);
    CairoCanvas canvas(WIDTH, HEIGHT);
    canvas.Clear(BACKGROUND);
    Plot plot{LEFT,
              TOP,
              WIDTH - LEFT - RIGHT,
              HEIGHT - TOP - BOTTOM,
              binWidth * BINS,
              *std::max_element(counts.begin(), counts.end())};
    canvas.DrawText(title, {WIDTH * 0.5f, 34.0f}, 20.0f, AXIS, CanvasTextAlign::Center, true);
    for (int i = 0; i < BINS; ++i) {
        if (counts[static_cast<std::size_t>(i)] == 0) continue;
        // One pixel is left free on each side: a bin is about 28.3 pixels wide and its bar about
        // 26.3, which separates neighbouring bars.
        const float x = plot.X(i * binWidth) + 1.0f;
        const float w = plot.X((i + 1) * binWidth) - plot.X(i * binWidth) - 2.0f;
        const float y = plot.Y(counts[static_cast<std::size_t>(i)]);
        canvas.FillRect({x, y, w, plot.y0 + plot.height - y}, BAR);
    }
    DrawAxes(canvas, plot);
    // The markers are computed from the raw scores, not from the bins, so a line may stand in the
    // middle of a bar.
    DrawMarker(canvas, plot, Statistics::Quantile(scores, 0.1), "p10", QUANTILE, 0);
    DrawMarker(canvas, plot, Statistics::Quantile(scores, 0.5), "median", QUANTILE, 1);
    DrawMarker(canvas, plot, Statistics::Quantile(scores, 0.9), "p90", QUANTILE, 2);
    DrawMarker(canvas, plot, Statistics::Mean(scores), "mean", MEAN, 3);
    auto texture = canvas.ToTexture();
    return AtomicFile::WriteWith(
        file,
        [&](const std::filesystem::path& temporary, std::string& failure) {
            // The picture is saved under the temporary path, but the message names the file the
            // caller asked for. A missing texture is reported in the same way as a failed save.
            if (texture && texture->SavePng(temporary.string())) return true;
            failure = "cannot write the histogram '" + file.string() + "'";
            return false;
        },
        error);
}

}  // namespace vyr
