// A battle-sized frame through the software renderer at 1200 x 900: a lawn background and 600 sprites
// of SVG art, the parts of a hundred characters (a head, a body and four limbs each). The limbs swing
// (rotated), one part in 25 flashes bright from a hit and a few characters are mirrored.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/scene_tree.h"

namespace {

void BM_RenderFrame(benchmark::State& state) {
    lk::SceneTree tree;
    auto* screen = tree.root()->make_child<lk::Node2D>("Battle");
    auto* lawn = screen->make_child<lk::Sprite2D>("Lawn");
    lawn->set_texture("assets/test/lawn.svg");
    lawn->set_centered(false);
    const char* art[] = {"assets/test/part_head.svg", "assets/test/part_body.svg",
                         "assets/test/part_limb.svg"};
    const lk::Vector2 place[] = {{0, -50}, {0, -10}, {-22, -8}, {22, -8}, {-10, 30}, {10, 30}};
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        const int part = i % 6, character = i / 6;
        auto* s = screen->make_child<lk::Sprite2D>("Part" + std::to_string(i));
        s->set_texture(art[std::min(part, 2)]);
        const lk::Vector2 at{60.0 + (character * 67) % 700, 140.0 + (character % 5) * 100};
        s->set_position(at + place[part]);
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
BENCHMARK(BM_RenderFrame)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
