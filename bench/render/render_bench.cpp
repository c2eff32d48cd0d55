// A battle-sized frame through the software renderer at 1200 x 900: a background and 600 sprites of SVG
// art, the parts of a hundred characters (a head, a body and four limbs each). The limbs swing (rotated),
// one part in 25 flashes bright from a hit and a few characters are mirrored. The frame is drawn once
// over the plain test lawn and once over the front lawn's battle background, placed as in the battle
// under the lawn view; both must cost the same per frame, since a background is rasterised only once.
// The first raster of each battle background (at the window's scale) is measured on its own: it is what
// a battle's first frame pays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/texture_2d.h"
#include "engine/render/texture_library.h"
#include "engine/time/scene_tree.h"

namespace {

void render_frame(benchmark::State& state, const char* background, lk::Vector2 at) {
    lk::SceneTree tree;
    auto* screen = tree.root()->make_child<lk::Node2D>("Battle");
    auto* lawn = screen->make_child<lk::Sprite2D>("Lawn");
    lawn->set_texture(background);
    lawn->set_centered(false);
    lawn->set_position(at);
    const char* art[] = {"assets/test/part_head.svg", "assets/test/part_body.svg",
                         "assets/test/part_limb.svg"};
    const lk::Vector2 place[] = {{0, -50}, {0, -10}, {-22, -8}, {22, -8}, {-10, 30}, {10, 30}};
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        const int part = i % 6, character = i / 6;
        auto* s = screen->make_child<lk::Sprite2D>("Part" + std::to_string(i));
        s->set_texture(art[std::min(part, 2)]);
        const lk::Vector2 pos{60.0 + (character * 67) % 700, 140.0 + (character % 5) * 100};
        s->set_position(pos + place[part]);
        if (part >= 2)
            s->set_rotation(0.35 * ((i % 5) - 2) / 2.0);
        if (character % 7 == 0)
            s->set_flip_h(true);
        if (i % 25 == 0)
            s->set_modulate({2, 2, 2, 1});
    }
    lk::SoftwareRenderer out(1200, 900);
    lk::Canvas canvas;
    canvas.draw(tree, out);  // rasterises the art once
    for (auto _ : state) {
        canvas.draw(tree, out);
        benchmark::DoNotOptimize(out.argb(600, 450));
    }
    state.counters["items"] = canvas.item_count();
}

void BM_RenderFrame(benchmark::State& state) {
    render_frame(state, "assets/test/lawn.svg", {0, 0});
}
BENCHMARK(BM_RenderFrame)->Arg(600)->Unit(benchmark::kMillisecond);

// The background stands at global x -330 and the lawn view's camera at -150: 180 px of it lie left of the
// screen and the street right of it.
void BM_RenderFrameOverBattleBackground(benchmark::State& state) {
    render_frame(state, "assets/image/background/background1.svg", {-180, 0});
}
BENCHMARK(BM_RenderFrameOverBattleBackground)->Arg(600)->Unit(benchmark::kMillisecond);

const char* const kBattleBackgrounds[] = {"background1", "background2", "background3",
                                          "background4", "background5", "background6boss",
                                          "background7", "background8", "background9"};

void BM_RasteriseBattleBackground(benchmark::State& state) {
    const std::string name =
        std::string("assets/image/background/") + kBattleBackgrounds[state.range(0)] + ".svg";
    lk::Ref<lk::Texture2D> texture = lk::TextureLibrary::singleton().load(name);
    if (!texture) {
        state.SkipWithError("background missing");
        return;
    }
    for (auto _ : state) {
        lk::SurfacePtr raster = texture->rasterise(1.5);  // 1200 x 900 is the canvas at 1.5
        benchmark::DoNotOptimize(raster.get());
    }
    state.SetLabel(kBattleBackgrounds[state.range(0)]);
}
BENCHMARK(BM_RasteriseBattleBackground)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

}  // namespace
