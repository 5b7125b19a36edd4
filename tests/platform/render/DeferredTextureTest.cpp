/*
 * Checks textures whose painter runs only when their pixels are first needed, either by a read or
 * by the shared PaintQueue. CairoCanvas::Deferred wraps a canvas painter, and Texture::Deferred
 * takes one that returns raw bytes. Painters here count their runs or append a letter, so the
 * tests can tell when, how often and in which order painting happened. The queue and the drawing
 * switch are static state, hence the clean-up around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/EngineState.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/PaintQueue.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/Texture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

using test::LogCapture;
using test::Near;

const Color ORANGE = Color::Rgba8(230, 120, 30);

/// A small picture with an anti-aliased edge and translucent paint, so any difference in the
/// conversion shows.
void PaintSample(CairoCanvas& canvas) {
    // The circle reaches down to y = 17.3 and the translucent band starts at 14, so the two blend
    // where they overlap.
    canvas.FillCircle({12, 10}, 7.3f, ORANGE);
    canvas.FillRect({2, 14, 17, 4}, Color(0.2f, 0.5f, 0.9f, 0.4f));
    canvas.DrawText("Ab", {3, 19}, 9.0f, Color::White());
}

class DeferredTextureTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process; anything left waiting by earlier tests would spoil
    // the sizes and the paint order checked here.
    void SetUp() override { PaintQueue::Clear(); }
    void TearDown() override { EngineState::Reset(); }
};

TEST_F(DeferredTextureTest, EveryWayOfReadingPixelsPaintsOnceAndGivesWhatPaintingAtOnceGives) {
    CairoCanvas now(21, 23);
    PaintSample(now);
    // The bytes of a canvas painted at once are the reference, and each deferred texture must
    // match them exactly.
    const std::vector<std::uint8_t> expected = now.ToTexture()->Pixels();

    const test::TempFolder folder;
    // Each entry is one way to force the paint. MutablePixels needs the cast because the readers
    // share a const signature; the textures themselves are not const.
    const std::vector<std::pair<const char*, std::function<void(const Texture&)>>> reads = {
        {"Pixels", [](const Texture& t) { t.Pixels(); }},
        {"PixelAt", [](const Texture& t) { t.PixelAt(12, 10); }},
        {"SavePng", [&](const Texture& t) { t.SavePng((folder / "deferred.png").string()); }},
        {"MutablePixels", [](const Texture& t) { const_cast<Texture&>(t).MutablePixels(); }},
    };
    // Every reader gets a new texture, since the first read ends the pending state for good.
    for (const auto& [name, read] : reads) {
        int painted = 0;
        auto texture = CairoCanvas::Deferred(21, 23, [&painted](CairoCanvas& canvas) {
            ++painted;
            PaintSample(canvas);
        });
        EXPECT_EQ(texture->Width(), 21) << name;
        EXPECT_EQ(texture->Height(), 23) << name;
        EXPECT_TRUE(texture->IsPending()) << name;
        EXPECT_EQ(painted, 0) << name << ": the size is known without painting";
        read(*texture);
        EXPECT_EQ(painted, 1) << name;
        EXPECT_FALSE(texture->IsPending()) << name;
        EXPECT_EQ(texture->Pixels(), expected) << name;
        EXPECT_EQ(painted, 1) << name << ": painted once";
    }
}

TEST_F(DeferredTextureTest, ItPaintsAsDrawingWasWhenAskedForAndArtItMakesInsideFollows) {
    // Asked for with drawing on, read with it off (a later simulator game): drawn, and the
    // art its painter makes and draws in is drawn too.
    auto drawn = CairoCanvas::Deferred(8, 8, [](CairoCanvas& canvas) {
        auto inner = CairoCanvas::Deferred(8, 8, [](CairoCanvas& c) {
            c.FillRect({0, 0, 8, 8}, Color::White());
        });
        canvas.FillRect({0, 0, 8, 4}, ORANGE);
        // This reads `inner` while drawing is switched off outside. Had `inner` come out blank,
        // the lower half would stay unpainted and the check at (4, 6) would fail.
        if (inner->PixelAt(1, 6).a > 0.5f) canvas.FillRect({0, 4, 8, 4}, ORANGE);
    });
    // Switched off after `drawn` was asked for and before `blank` is, so each keeps a different
    // setting.
    CairoCanvas::SetDrawingEnabled(false);
    bool ran = false;
    auto blank = CairoCanvas::Deferred(8, 8, [&ran](CairoCanvas&) { ran = true; });
    EXPECT_TRUE(Near(drawn->PixelAt(4, 6), ORANGE));
    EXPECT_FALSE(CairoCanvas::DrawingEnabled()) << "the switch is back as it was";

    // Asked for with drawing off: transparent at its full size, the painter never runs.
    CairoCanvas::SetDrawingEnabled(true);
    // Drawing is on again for these reads, so the blank result can only come from the setting when
    // `blank` was made.
    EXPECT_FALSE(blank->IsPending());
    EXPECT_EQ(blank->Width(), 8);
    EXPECT_TRUE(Near(blank->PixelAt(4, 4), Color::Clear()));
    EXPECT_FALSE(ran);
}

TEST_F(DeferredTextureTest, BadSizesAndBadPaintersAreReportedAndLeaveNothingPainted) {
    {
        LogCapture log;
        bool ran = false;
        auto texture = CairoCanvas::Deferred(0, 5, [&ran](CairoCanvas&) { ran = true; });
        EXPECT_TRUE(texture->IsEmpty());
        EXPECT_TRUE(log.Mentions("CairoCanvas: size 0x5")) << "warned when asked, as a canvas does";
        texture->Pixels();
        EXPECT_FALSE(ran);
    }
    {
        LogCapture log;
        // A 4x4 texture needs 64 bytes. The 10 given are all 255, so a clear pixel shows that none
        // of them was used.
        auto texture = Texture::Deferred(4, 4, [] { return std::vector<std::uint8_t>(10, 255); });
        EXPECT_TRUE(Near(texture->PixelAt(1, 1), Color::Clear()));
        EXPECT_TRUE(log.Mentions("gave 10 bytes")) << "a painter of the wrong size";
    }
    // Filling replaces every pixel: nothing to paint first.
    bool ran = false;
    auto filled = Texture::Deferred(2, 2, [&ran] {
        ran = true;
        // 2 * 2 * 4 = 16 bytes is the right size, so the painter is valid and stays unrun only
        // because of Fill.
        return std::vector<std::uint8_t>(16, 0);
    });
    filled->Fill(ORANGE);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Near(filled->PixelAt(1, 1), ORANGE));
}

TEST_F(DeferredTextureTest, TheQueuePaintsOldestFirstSkipsWhatIsGoneOrPaintedAndForgetsOnReset) {
    std::string order;
    auto painter = [&order](char name) {
        // The name is captured by value because the parameter is gone once painter returns;
        // `order` outlives all the textures.
        return [&order, name](CairoCanvas& canvas) {
            order += name;
            canvas.FillRect({0, 0, 2, 2}, ORANGE);
        };
    };
    auto a = CairoCanvas::Deferred(2, 2, painter('a'));
    auto b = CairoCanvas::Deferred(2, 2, painter('b'));
    auto c = CairoCanvas::Deferred(2, 2, painter('c'));
    // Keeps the texture made inside d's painter alive. Without an owner it would be dropped like b
    // and never painted.
    std::shared_ptr<Texture> late;
    auto d = CairoCanvas::Deferred(2, 2, [&](CairoCanvas& canvas) {
        order += 'd';
        // Art made while painting joins the queue behind everything else.
        late = CairoCanvas::Deferred(2, 2, painter('e'));
        canvas.FillRect({0, 0, 2, 2}, ORANGE);
    });
    b.reset();  // dropped unpainted: never painted
    // Reading c out of turn paints it now, and the queue must later pass over it.
    c->Pixels();
    EXPECT_EQ(order, "c");

    // No time at all still paints one.
    EXPECT_GT(PaintQueue::PaintFor(0.0), 0u);
    EXPECT_EQ(order, "ca");
    // b is gone and c is done, which leaves d. Its painter queues e during the pass, and the same
    // call paints that too.
    PaintQueue::PaintAll();
    EXPECT_EQ(order, "cade");
    EXPECT_EQ(PaintQueue::Size(), 0u);
    EXPECT_EQ(PaintQueue::PaintFor(1.0), 0u);

    // A reset forgets the waiting ones; they still paint when read.
    auto f = CairoCanvas::Deferred(2, 2, painter('f'));
    EngineState::Reset();
    EXPECT_EQ(PaintQueue::Size(), 0u);
    PaintQueue::PaintAll();
    EXPECT_EQ(order, "cade");
    // The texture keeps its own painter, so a read works without the queue.
    EXPECT_TRUE(Near(f->PixelAt(0, 0), ORANGE));
    EXPECT_EQ(order, "cadef");
    EXPECT_FALSE(a->IsPending() || d->IsPending() || late->IsPending());
}

}  // namespace
}  // namespace vyr
