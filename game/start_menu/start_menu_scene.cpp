/*
 * Assembles the start menu's node tree in code and returns it detached, owned by the caller.
 * build() adds the scenery, then the button groups, then the dialogs and the profile panel, each
 * step hanging its nodes on the StartMenuRoot made at the start. Most buttons come from small
 * tables that pair a node name and a caption with a StartMenuRoot member function, and on_press
 * turns that function into a signal connection. Behaviour stays in the root; here there is only
 * layout, looks and wiring.
 */
#include "game/start_menu/start_menu_scene.h"

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/render/texture_library.h"
#include "engine/ui/texture_rect.h"
#include "game/start_menu/garden_condition_flag.h"
#include "game/start_menu/start_menu_flower_button.h"
#include "game/start_menu/start_menu_option_dialog.h"
#include "game/start_menu/start_menu_root.h"
#include "game/start_menu/wood_sign.h"
#include "game/ui/dialog_error.h"
#include "game/ui/start_menu/menu_look.h"
#include "game/ui/start_menu/user.h"

namespace lk::game {

namespace {

constexpr std::string_view kArt = "res://assets/image/start_menu/";

std::string art(std::string_view file) {
    return std::string(kArt) + std::string(file);
}

// Returns the new child so that the caller can go on adjusting it, as build() does with the scale
// of two clouds.
TextureRect* picture(Node* parent, std::string name, std::string_view file, Vector2 at) {
    auto* rect = parent->make_child<TextureRect>(std::move(name));
    rect->set_texture(art(file));
    rect->set_position(at);
    return rect;
}

// The group ignores the mouse, so it does not take clicks in place of what lies under it. It gets
// no size here; callers that need one, such as the leaf and the logo, set it themselves.
Control* group(Node* parent, std::string name, Vector2 at) {
    auto* control = parent->make_child<Control>(std::move(name));
    control->set_position(at);
    control->set_mouse_filter(Control::MouseFilter::Ignore);
    return control;
}

// An animation player with the clip "Idle" from its data file, acting on its parent.
void idle_player(Node* parent, std::string_view clip) {
    auto* player = parent->make_child<AnimationPlayer>();
    // A clip that fails to load costs only its animation: the error is printed, the player stays
    // without "Idle", and the rest of the menu is still built.
    Result<Ref<AnimationClip>> loaded =
        AnimationClip::load_resource("assets/anim/start_menu/" + std::string(clip));
    if (!loaded) {
        print_error(loaded.error());
        return;
    }
    // The clip is stored as "Idle" whatever its file is called, so the root can use one name for
    // the cloud, the leaf and itself.
    player->add_animation("Idle", *loaded);
}

// Gives a style to five draw modes from two pictures. Disabled shares the normal stone, so the
// stone alone does not show that a button is disabled; hover and both pressed modes share the
// other one.
void stone_look(QRVButtonBase& button) {
    TextureLibrary& pictures = TextureLibrary::singleton();
    const StyleBox normal = StyleBox::picture(pictures.load(art("stone_button.svg")), 8);
    const StyleBox hover = StyleBox::picture(pictures.load(art("stone_button_hover.svg")), 8);
    for (auto mode : {BaseButton::DrawMode::Normal, BaseButton::DrawMode::Disabled})
        button.set_style(mode, normal);
    for (auto mode :
         {BaseButton::DrawMode::Hover, BaseButton::DrawMode::Pressed, BaseButton::DrawMode::HoverPressed})
        button.set_style(mode, hover);
    button.set_font_size(22);
    button.set_font_color(UiLook::kPaper);
}

// F is a StartMenuRoot member function without arguments. The lambda keeps root as a plain
// pointer, and root is also the object the connection is made for.
template <class F>
void on_press(BaseButton* button, StartMenuRoot* root, F handler) {
    button->pressed.connect(root, [root, handler] { (root->*handler)(); });
}

void add_collections(StartMenuRoot* root) {
    Control* menu = group(root, "Menu", {430, 88});
    picture(menu, "Stone", "menu_stone.svg", {0, 0});
    struct Entry {
        std::string_view name;
        std::string_view text;
        void (StartMenuRoot::*handler)();
    };
    const Entry entries[] = {
        {"Button1", "冒险模式", &StartMenuRoot::_on_button_1_pressed},
        {"Button2", "迷你游戏", &StartMenuRoot::_on_button_2_pressed},
        {"Button3", "解谜模式", &StartMenuRoot::_on_button_3_pressed},
        {"Button4", "生存模式", &StartMenuRoot::_on_button_4_pressed},
        {"ChallengeButton", "挑战模式", &StartMenuRoot::_on_challenge_button_pressed},
        {"CustomButton", "自定义关卡", &StartMenuRoot::_on_custom_button_pressed},
        {"MultiplayerButton", "双人对战", &StartMenuRoot::_on_multiplayer_button_pressed},
    };
    // Rows are 50 apart and 44 high, leaving gaps of 6. The seventh starts at 362 and ends at 406
    // within Menu, which is 494 on the root. An eighth would end at 544, just above the option
    // buttons at 546.
    double y = 62;
    for (const Entry& entry : entries) {
        QRVButtonBase* button =
            MenuLook::button(menu, std::string(entry.name), std::string(entry.text), {{40, y}, {220, 44}});
        stone_look(*button);
        on_press(button, root, entry.handler);
        y += 50;
    }
}

void add_items(StartMenuRoot* root) {
    struct Entry {
        std::string_view name;
        std::string_view file;
        std::string_view text;
        double x;
        void (StartMenuRoot::*handler)();
    };
    const Entry entries[] = {
        {"ItemButton1", "item_garden.svg", "花园", 24, &StartMenuRoot::_on_item_button_1_pressed},
        {"ItemButton2", "item_almanac.svg", "图鉴", 124, &StartMenuRoot::_on_item_button_2_pressed},
        {"ItemButton3", "item_store.svg", "商店", 224, &StartMenuRoot::_on_item_button_3_pressed},
    };
    for (const Entry& entry : entries) {
        auto* button = root->make_child<TextureButton>(std::string(entry.name));
        button->set_texture(TextureButton::State::Normal, art(entry.file));
        button->set_position({entry.x, 430});
        // The caption is a child of the button and is placed from the button's corner. At x 24,
        // 124 and 224 the captions span 14 to 114, 114 to 214 and 214 to 314, so they touch but do
        // not overlap.
        MenuLook::title(button, "Label", std::string(entry.text), {{-10, 78}, {100, 28}}, 18);
        on_press(button, root, entry.handler);
    }
    root->make_child<GardenConditionFlag>()->set_position({78, 396});
}

void add_flowers(StartMenuRoot* root) {
    struct Entry {
        std::string_view file;
        Vector2 at;
        double fall_time;
    };
    const Entry entries[] = {{"flower_red.svg", {338, 500}, 5.0},
                             {"flower_orange.svg", {384, 536}, 4.0},
                             {"flower_red.svg", {300, 548}, 6.0}};
    int i = 1;
    for (const Entry& entry : entries) {
        // Numbered from Flower1 in table order; the red picture occurs twice, so the file could
        // not serve as a distinct name.
        auto* flower = root->make_child<StartMenuFlowerButton>("Flower" + std::to_string(i++));
        flower->set_texture(TextureButton::State::Normal, art(entry.file));
        flower->set_position(entry.at);
        // Set while the tree is still detached, so the flower already has its own time when it
        // enters.
        flower->fall_time = entry.fall_time;
    }
}

void add_options(StartMenuRoot* root) {
    on_press(MenuLook::button(root, "OptionButton1", "选项", {{440, 546}, {96, 40}}), root,
             &StartMenuRoot::_on_option_button_1_pressed);
    on_press(MenuLook::button(root, "OptionButton2", "帮助", {{546, 546}, {96, 40}}), root,
             &StartMenuRoot::_on_option_button_2_pressed);
    on_press(MenuLook::button(root, "OptionButton3", "退出", {{652, 546}, {96, 40}}), root,
             &StartMenuRoot::_on_option_button_3_pressed);
}

void add_dialogs(StartMenuRoot* root) {
    auto* unrealized = root->make_child<DialogError>("Dialog");
    unrealized->title().set_text("敬请期待");
    unrealized->update_text("这里还在建造中，下次再来看看吧！");
    auto* help = root->make_child<DialogError>("Dialog_Help", Vector2{520, 330});
    help->title().set_text("帮助");
    help->update_text(
        "僵尸要穿过草坪进屋了！把卡片种到草坪上，用阳光买植物，别让僵尸走到房子。\n"
        "冒险模式一关接着一关解锁；自定义关卡读取数据文件夹里 level_game_para 的关卡文件。\n"
        "点木牌下的按钮可以换玩家或新建玩家。");
    auto* options = root->make_child<StartMenuOptionDialog>();
    // Connected by hand because on_press passes no argument, while this handler needs the new
    // state of the switch.
    options->full_screen()->toggled.connect(root,
                                            [root](bool on) { root->_on_full_screen_button_toggled(on); });
    root->make_child<User>();
}

}  // namespace

std::unique_ptr<Node> StartMenuScene::build() {
    auto screen = std::make_unique<StartMenuRoot>();
    // The plain pointer stays valid after the return: handing over the unique_ptr moves the
    // ownership, not the object, so the handlers that captured root still reach it.
    StartMenuRoot* root = screen.get();
    picture(root, "BG", "start_menu_bg.svg", {0, 0});
    Control* cloud = group(root, "Cloud", {0, 0});
    picture(cloud, "Cloud1", "cloud.svg", {40, 36});
    picture(cloud, "Cloud2", "cloud.svg", {300, 92})->set_scale({0.7, 0.7});
    picture(cloud, "Cloud3", "cloud.svg", {560, 20})->set_scale({0.85, 0.85});
    // The player acts on the group, so one clip serves all three clouds.
    idle_player(cloud, "cloud_idle.json");
    Control* right = group(root, "BG_Right", {600, 0});
    picture(right, "Tree", "tree.svg", {0, 0});
    Control* leaf = group(right, "Leaf", {-30, -10});
    leaf->set_size({240, 200});
    // The pivot lies near the bottom edge of the 240 by 200 box, so a turn or scaling of the
    // leaves works from there and not from the top left corner.
    leaf->set_pivot_offset({150, 190});
    picture(leaf, "Leaves", "leaf.svg", {0, 0});
    idle_player(leaf, "leaf_idle.json");
    Control* logo = group(root, "TitleLogo", {300, 14});
    logo->set_size({300, 70});
    MenuLook::title(logo, "Title", "lawnkeeper", {{0, 0}, {300, 46}}, 40);
    MenuLook::title(logo, "Subtitle", "草坪守护者", {{0, 44}, {300, 26}}, 20);
    idle_player(root, "menu_idle.json");
    auto* sign = root->make_child<WoodSign>();
    sign->set_position({16, 0});
    // A child of the sign, so it keeps its place on the board if the sign moves; the press still
    // goes to the root.
    on_press(MenuLook::button(sign, "ButtonUpdateUser", "换个玩家", {{75, 108}, {140, 36}}), root,
             &StartMenuRoot::_on_button_update_user_pressed);
    add_collections(root);
    add_items(root);
    add_flowers(root);
    add_options(root);
    // Kept last so that the dialogs and the profile panel come after the scenery and the buttons
    // among the root's children.
    add_dialogs(root);
    return screen;
}

}  // namespace lk::game
