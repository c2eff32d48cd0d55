#!/usr/bin/env python3
"""Writes the level collections: each screen's page list and one level record per tile.

PLAN below is the adventure's plan: per page its battle scene and look, per level the plant card it
awards and the zombie kinds its waves bring. A zombie kind the game has no data for yet
(res/data/characters/zombies.json) is left out of the waves, so the files stay playable while kinds are
added; run this again when one lands. COLLECTIONS holds the mini-game, puzzle, survival and challenge
screens.

    tools/make-levels.py            # rewrite the files
    tools/make-levels.py --check    # exit 1 when the files differ from the plan
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "res"
LEVELS = Path("resources/level_date_resource/adventure")

# Per page: folder, title, scene, background, music, and the settings every level of it shares.
PAGES = [
    ("front_day", "白天的前院", 0, 0, 0, {}),
    ("front_night", "夜晚的前院", 0, 1, 1, {"is_day": False, "is_day_sun": False}),
    ("pool_day", "白天的后院", 1, 2, 2, {}),
    ("pool_fog", "起雾的后院", 1, 3, 3, {"is_day": False, "is_day_sun": False, "is_fog": True}),
    ("roof", "屋顶", 2, 4, 4, {"all_pre_plant_data": [{"plant_type": 34, "plant_cell_pos": [0, c]} for c in (1, 2, 3)]}),
    ("cellar", "地窖", 3, 5, 8, {}),
    ("stairs", "楼梯", 4, 6, 9, {"start_sun": 300}),
    ("garage", "车库", 5, 8, 10, {}),
]

# Per page, ten levels: (award, zombie kinds, extra settings). The fifth level of a page is a mini-game
# and awards nothing; every other level up to the seventh page awards the next plant, so that each
# plant with a card is won once and is in the player's hand for the next level, which shows what it is for.
BOWLING = {
    "card_mode": 2,
    "is_bowling_stripe": True,
    "is_shovel": False,
    "can_choosed_card": False,
    "create_new_card_speed": 1.5,
    "all_card_plant_type_probability": {"1001": 6, "1002": 1, "1003": 1},
    "card_order_plant": {"0": 1001, "1": 1001, "2": 1002},
    "plant_cell_col_j": 2,
    "plant_cell_can_use": {"left_can_plant": True, "left_can_zombie": False, "right_can_plant": False,
                           "right_can_zombie": True},
    "game_BGM": 5,
}
HAMMER = {
    "card_mode": 0,
    "monster_mode": 2,
    "is_hammer": True,
    "is_shovel": False,
    "can_choosed_card": False,
    "max_wave_hammer_zombie": 10,
    "game_BGM": 5,
}


def conveyor(weights, order):
    return {
        "card_mode": 2,
        "can_choosed_card": False,
        "is_day_sun": False,
        "all_card_plant_type_probability": {str(k): v for k, v in weights.items()},
        "card_order_plant": {str(i): k for i, k in enumerate(order)},
    }


def vases(plants, zombies, support=()):
    return {
        "monster_mode": 0,
        "can_choosed_card": False,
        "is_day_sun": False,
        "is_pot_mode": True,
        "pot_mode": 1,
        "pot_col_range": [4, 9],
        "weight_pot_type": [6, 2, 2],
        "weight_res_fiexd": 0.6,
        "candidate_plant_pot": {str(k): v for k, v in plants.items()},
        "candidate_zombie_pot": {str(k): v for k, v in zombies.items()},
        "pre_choosed_card_list_plant": list(support),
        "start_sun": 0,
        "game_BGM": 7,
    }


def seed_rain(weights):
    return {
        "is_seed_rain": True,
        "can_choosed_card": False,
        "card_mode": 0,
        "all_card_plant_type_probability_seed_rain": {str(k): v for k, v in weights.items()},
    }


FIRST = {"can_choosed_card": False, "pre_choosed_card_list_plant": [1], "max_choosed_card_num": 1,
         "start_sun": 250, "start_time": 30}
TOMBS = {"is_have_tombston": True, "init_tombstone_num": 4}

PLAN = [
    [  # front lawn by day: the basics, one new walker at a time
        (2, [1], FIRST),
        (3, [1], {"start_sun": 100}),
        (4, [1, 3], {}),
        (5, [1, 3], {}),
        (0, [1, 3], BOWLING),
        (6, [1, 3, 6], {}),
        (7, [1, 3, 5, 6], {}),
        (8, [1, 3, 5, 6, 7], {}),
        (9, [1, 3, 4, 5, 7], {}),
        (10, [1, 3, 5, 6, 7], conveyor({1: 5, 3: 1, 4: 2, 6: 2}, [1, 1, 4])),
    ],
    [  # front lawn by night: mushrooms, tombstones, no falling sun
        (11, [1, 3], {}),
        (12, [1, 3, 6], TOMBS),
        (13, [1, 3, 5, 8], TOMBS),
        (14, [1, 3, 5, 8, 10], {}),
        (0, [1], HAMMER),
        (15, [1, 3, 5, 7, 8], TOMBS),
        (16, [1, 3, 5, 8, 10, 26], {}),
        (50, [1, 3, 5, 7, 27], TOMBS),
        (61, [1, 3, 4, 5, 8, 10, 26, 27], {}),
        (17, [1, 3, 5, 7, 8, 10], {"max_wave": 20}),
    ],
    [  # the pool by day: six lanes, two of water
        (18, [1, 3, 5], {}),
        (19, [1, 3, 5, 12], {}),
        (20, [1, 3, 5, 12, 38], {}),
        (21, [1, 3, 5, 13, 38], {}),
        (0, [1, 3], conveyor({17: 3, 1: 4, 19: 1, 20: 2, 4: 2}, [17, 17, 1, 1])),
        (22, [1, 3, 5, 14, 15], {}),
        (23, [1, 3, 5, 12, 15, 35], {}),
        (24, [1, 3, 5, 13, 14, 35], {"max_wave": 20}),
        (51, [1, 3, 5, 4, 15, 38], {"max_wave": 20}),
        (25, [1, 3, 5, 12, 13, 15, 35], {"max_wave": 20}),
    ],
    [  # the pool in fog
        (26, [1, 3, 5], {}),
        (27, [1, 3, 5, 16], {}),
        (28, [1, 3, 5, 16, 17], {}),
        (29, [1, 3, 5, 17, 18], {}),
        (0, [1, 3], vases({1: 3, 3: 1, 4: 2, 6: 1}, {1: 4, 3: 2, 5: 1}, [17])),
        (30, [1, 3, 5, 18, 19], {}),
        (31, [1, 3, 5, 16, 19, 36], {}),
        (32, [1, 3, 5, 17, 18, 36], {"max_wave": 20}),
        (52, [1, 3, 5, 12, 16, 19], {"max_wave": 20}),
        (34, [1, 3, 5, 17, 18, 19], {}),
    ],
    [  # the roof: flower pots under everything
        (33, [1, 3], {"start_sun": 300}),
        (35, [1, 3, 5, 21], {}),
        (36, [1, 3, 5, 21, 22], {}),
        (37, [1, 3, 5, 22, 28], {}),
        (0, [1, 3], conveyor({34: 4, 33: 3, 35: 2, 4: 1}, [34, 34, 33, 33])),
        (38, [1, 3, 5, 21, 23], {}),
        (39, [1, 3, 5, 23, 28, 37], {}),
        (40, [1, 3, 5, 21, 22, 23], {"max_wave": 20}),
        (53, [1, 3, 5, 24, 37], {"max_wave": 20}),
        (41, [1, 3, 5, 21, 23, 24, 28], {"max_wave": 20, "game_BG": 7, "is_day": False, "is_day_sun": False}),
    ],
    [  # the cellar
        (42, [1, 3, 5, 20], {}),
        (43, [1, 3, 5, 31], {}),
        (44, [1, 3, 5, 17, 31], {}),
        (45, [1, 3, 5, 24, 25], {}),
        (0, [1, 3, 5], seed_rain({1: 4, 3: 1, 4: 2, 6: 2, 8: 1})),
        (46, [1, 3, 5, 28, 32], {}),
        (47, [1, 3, 5, 24, 29, 32], {}),
        (48, [1, 3, 5, 20, 31, 33], {"max_wave": 20}),
        (54, [1, 3, 5, 24, 25, 33], {"max_wave": 20}),
        (55, [1, 3, 5, 29, 31, 32, 33], {"max_wave": 20}),
    ],
    [  # the stairs: two long lanes
        (56, [1, 3, 5, 7], {}),
        (57, [1, 3, 5, 8, 36], {}),
        (58, [1, 3, 5], {}),
        (59, [1, 3, 5, 22, 28], {}),
        (0, [1], HAMMER),
        (60, [1, 3, 5, 8, 24], {}),
        (62, [1, 3, 5, 36, 37], {}),
        (63, [1, 3, 5, 24, 29], {"max_wave": 20}),
        (64, [1, 3, 5, 28, 34], {"max_wave": 20}),
        (65, [1, 3, 5, 8, 24, 34, 36], {"max_wave": 20}),
    ],
    [  # the garage: everything the player has, against everything
        (0, [1, 3, 5, 7, 8], {}),
        (0, [1, 3, 5, 10, 16], {}),
        (0, [1, 3, 5, 22], {}),
        (0, [1, 3, 5, 21, 23, 28], {}),
        (0, [1, 3, 5], conveyor({8: 3, 6: 2, 24: 2, 3: 1, 40: 1, 35: 1}, [8, 8, 24])),
        (0, [1, 3, 5, 24, 25, 29], {"max_wave": 20}),
        (0, [1, 3, 5, 20, 31, 32, 37], {"max_wave": 20}),
        (0, [1, 3, 5, 8, 34, 36], {"max_wave": 20}),
        (0, [1, 3, 5, 4, 10, 16, 18, 19, 22, 24], {"max_wave": 30}),
        # The robot boss ends the adventure, with the zombies it summons.
        (0, [1, 3, 5, 8, 21, 24, 29, 34, 36], {"max_wave": 30, "is_zombieboss_appear": True}),
    ],
]


# The other collections: per screen its file, and per page its name, title and ten level records, each
# (folder, name, settings) over a base of its scene.
SCENES = {
    "day": {"game_sences": 0, "game_BG": 0, "game_BGM": 0},
    "night": {"game_sences": 0, "game_BG": 1, "game_BGM": 1, "is_day": False, "is_day_sun": False},
    "pool": {"game_sences": 1, "game_BG": 2, "game_BGM": 2},
    "fog": {"game_sences": 1, "game_BG": 3, "game_BGM": 3, "is_day": False, "is_day_sun": False, "is_fog": True},
    "roof": {"game_sences": 2, "game_BG": 4, "game_BGM": 4,
             "all_pre_plant_data": [{"plant_type": 34, "plant_cell_pos": [0, c]} for c in (1, 2, 3)]},
}


def mini(scene, zombies, extra, waves=10):
    record = {"type": "ResourceLevelData", "max_wave": waves, "zombie_refresh_types": zombies,
              "look_show_zombie": True, "start_time": 20}
    record.update(SCENES[scene])
    record.update(extra)
    return record


def zombie_side(cards, sun, plants, must=None, columns=4):
    """The player plays the zombies: zombie cards bought with sun against plants that stand in the first
    columns, and wins when every lane's brain is eaten. Eaten sun producers drop their suns."""
    return {
        "is_zombie_mode": True,
        "monster_mode": 0,
        "card_mode": 1,
        "can_choosed_card": False,
        "look_show_zombie": False,
        "is_day_sun": False,
        "is_lawn_mover": False,
        "is_shovel": False,
        "pre_choosed_card_list_zombie": cards,
        "max_choosed_card_num": len(cards),
        "start_sun": sun,
        "plant_col_on_zombie_mode": columns,
        "all_plants_weight_on_zombie_mode": {str(k): v for k, v in plants.items()},
        "all_must_plants_on_zombie_mode": {str(k): v for k, v in (must or {}).items()},
        # Zombies may be placed only right of the plants' columns, plants stand only left of them.
        "is_bowling_stripe": True,
        "plant_cell_col_j": columns - 1,
        "plant_cell_can_use": {"left_can_plant": True, "left_can_zombie": False, "right_can_plant": False,
                               "right_can_zombie": True},
        "game_BGM": 7,
    }


# Zombie side, rising: more columns of plants, harder plants, and the zombie that answers each.
ZOMBIE_SIDE = [
    ("day", zombie_side([1, 3], 150, {1: 3, 2: 2}, {2: 3}, columns=3)),
    ("day", zombie_side([1, 3, 4], 200, {1: 3, 2: 2, 4: 1}, {2: 3})),
    ("day", zombie_side([1, 3, 5], 200, {1: 3, 2: 2, 6: 1, 5: 1}, {2: 3})),
    ("day", zombie_side([1, 4, 5, 7], 250, {1: 2, 2: 2, 8: 1, 4: 1}, {2: 4})),
    ("night", zombie_side([1, 3, 6, 8], 400, {9: 2, 10: 2, 11: 1, 14: 1}, {10: 4})),
    ("day", zombie_side([1, 3, 5, 22], 500, {1: 2, 2: 2, 4: 1, 7: 1, 24: 1}, {2: 4})),
    ("night", zombie_side([1, 4, 8, 10], 600, {9: 2, 10: 2, 11: 1, 14: 1, 4: 1}, {10: 5})),
    ("day", zombie_side([1, 3, 5, 8, 23], 400, {1: 2, 2: 2, 8: 1, 6: 1, 33: 1}, {2: 5}, columns=5)),
    ("day", zombie_side([1, 5, 16, 19, 24], 700, {1: 2, 2: 2, 8: 1, 4: 1, 6: 1, 18: 1}, {2: 5}, columns=5)),
    ("night", zombie_side([1, 3, 5, 8, 10, 24], 600, {9: 2, 10: 2, 11: 2, 8: 1, 14: 1, 7: 1}, {10: 5},
                          columns=5)),
]

VASE_PLANTS = {1: 4, 3: 1, 4: 2, 6: 2, 8: 1, 2: 1}
VASE_ZOMBIES = {1: 4, 3: 3, 5: 1}
# In the fog a vase may hold the plantern, whose light shows what the vases around it hold.
VASE_FOG_PLANTS = {26: 1}
COLLECTIONS = [
    ("mini_game", "MiniGameChooseLevel", "迷你游戏", 102, [("GridContainer", "迷你游戏", "mini_game", [
        ("bowling", mini("day", [1, 3], BOWLING)),
        ("big_bowling", mini("day", [1, 3, 5], dict(BOWLING, all_card_plant_type_probability={"1001": 4, "1002": 1, "1003": 2}))),
        ("whack_a_zombie", mini("day", [1], HAMMER)),
        ("conveyor_day", mini("day", [1, 3, 5], conveyor({1: 5, 3: 1, 4: 2, 6: 2, 8: 1}, [1, 1, 4]))),
        ("seed_rain", mini("day", [1, 3, 5], seed_rain({1: 4, 3: 1, 4: 2, 6: 2, 8: 1}))),
        ("coin_garden", mini("day", [1, 3], {"card_mode": 3, "can_choosed_card": False, "start_sun": 0,
                                             "max_choosed_card_num": 6, "pre_choosed_card_list_plant": [1, 2, 4]})),
        ("conveyor_night", mini("night", [1, 3, 5, 6], conveyor({9: 4, 11: 3, 13: 1, 15: 1, 16: 1}, [9, 9, 11]))),
        ("conveyor_pool", mini("pool", [1, 3, 5], conveyor({17: 4, 1: 3, 19: 1, 20: 2, 4: 1}, [17, 17, 1, 1]))),
        ("whack_a_zombie_night", mini("night", [1], dict(HAMMER, speed_zombie_init=1.3, max_wave_hammer_zombie=20))),
        ("conveyor_roof", mini("roof", [1, 3, 5], conveyor({33: 4, 35: 3, 40: 1, 4: 1}, [33, 33, 35]))),
    ])]),
    ("puzzle", "PuzzleChooseLevel", "解谜模式", 103, [("GridContainer", "砸罐子", "vase_breaker", [
        (f"vases_{i + 1:02d}", mini(scene, [1], vases({**VASE_PLANTS, **VASE_FOG_PLANTS} if scene == "fog" else VASE_PLANTS,
                                                      {**VASE_ZOMBIES, **extra_zombies},
                                                      [17] if scene in ("pool", "fog") else [])))
        for i, (scene, extra_zombies) in enumerate([
            ("day", {}), ("day", {6: 1}), ("night", {7: 1}), ("night", {8: 1}), ("pool", {}),
            ("pool", {7: 1}), ("fog", {8: 1}), ("fog", {6: 2, 7: 1}), ("day", {8: 2}), ("night", {5: 3, 8: 2})])
    ]), ("GridContainer2", "我是僵尸", "zombie_side", [
        (f"zombies_{i + 1:02d}", mini(scene, [1], record)) for i, (scene, record) in enumerate(ZOMBIE_SIDE)
    ])]),
    ("survival", "SurvivalChooseLevel", "生存模式", 104, [("GridContainer", "生存模式", "survival", [
        (f"{scene}{suffix}", mini(scene, [1, 3, 5, 6, 7] + ([8] if rounds > 3 else []), {"game_round": rounds}))
        for suffix, rounds in (("", 3), ("_hard", 5))
        for scene in ("day", "night", "pool", "fog", "roof")
    ])]),
    ("challenge", "ChallengeChooseLevel", "挑战模式", 106, [("GridContainer", "挑战模式", "challenge", [
        ("fast_zombies", mini("day", [1, 3, 5], {"is_fast_zombie": True})),
        ("little_zombies", mini("day", [1, 3, 5, 6], {"is_mini_zombie": True})),
        ("big_zombies", mini("day", [1, 3, 5], {"is_big_zombie": True})),
        ("rainy_night", mini("night", [1, 3, 5, 6], {"is_rain": True})),
        ("no_sunflowers", mini("night", [1, 3, 5], {"forbid_sun_produce_plant": True, "start_sun": 1000})),
        ("crowded_pool", mini("pool", [1, 3, 5, 7], {"plenty_of_zombies": True})),
        ("thick_fog", mini("fog", [1, 3, 5, 8], {"zombie_multy": 2})),
        ("tombstones", mini("night", [1, 3, 5, 6, 7], {"is_have_tombston": True, "init_tombstone_num": 8})),
        ("roof_rush", mini("roof", [1, 3, 5, 7], {"zombie_multy": 2, "start_sun": 300})),
        ("long_day", mini("day", [1, 3, 5, 6, 7, 8], {}, waves=30)),
    ])]),
]


HAMMER_PICTURE = {"image": "assets/image/item/hammer.svg"}
VASE_PICTURE = {"image": "assets/image/item/scary_pot_front_0.svg"}
COIN_PICTURE = {"image": "assets/image/item/coin_gold.svg"}
# Tiles whose level says itself better by another picture than the one its settings give.
PICTURES = {
    "big_bowling": {"plant": 1003},
    "seed_rain": {"plant": 2},
    "little_zombies": {"zombie": 25},
    "big_zombies": {"zombie": 24},
    "fast_zombies": {"zombie": 8},
    "rainy_night": {"plant": 38},
    "no_sunflowers": {"plant": 10},
    "crowded_pool": {"zombie": 11},
    "thick_fog": {"plant": 26},
    "tombstones": {"plant": 12},
    "roof_rush": {"zombie": 23},
    "long_day": {"zombie": 2},
    "day": {"plant": 2}, "night": {"plant": 10}, "pool": {"plant": 17}, "fog": {"plant": 26},
    "roof": {"plant": 34},
    "day_hard": {"zombie": 5}, "night_hard": {"zombie": 8}, "pool_hard": {"zombie": 12},
    "fog_hard": {"zombie": 16}, "roof_hard": {"zombie": 23},
}


def picture_of(record):
    """What a tile shows: the plant its level awards, else what the level plays with."""
    if record.get("get_card"):
        return {"plant": record["get_card"]}
    if record.get("is_zombie_mode"):
        return {"zombie": record["pre_choosed_card_list_zombie"][-1]}
    if record.get("is_hammer"):
        return HAMMER_PICTURE
    if record.get("is_pot_mode"):
        return VASE_PICTURE
    if record.get("is_bowling_stripe"):
        return {"plant": 1001}
    if record.get("card_mode") == 2:
        return {"plant": record["card_order_plant"]["0"]}
    if record.get("card_mode") == 3:
        return COIN_PICTURE
    return {"zombie": record["zombie_refresh_types"][-1]}


def known_zombies():
    data = json.loads((RES / "data/characters/zombies.json").read_text())
    return {int(kind) for kind in data["kinds"]}


def level_record(page, level, known):
    folder, _title, scene, background, music, shared = PAGES[page]
    award, zombies, extra = PLAN[page][level]
    record = {
        "type": "ResourceLevelData",
        "game_sences": scene,
        "game_BG": background,
        "game_BGM": music,
        "get_card": award,
        "max_wave": 10,
        "start_time": 20,
        "zombie_refresh_types": [z for z in zombies if z in known] or [1],
        "look_show_zombie": (page, level) != (0, 0),
    }
    # From the pool on, the player starts with a little more sun: the hands are bigger and dearer.
    if page >= 2:
        record["start_sun"] = 200
    record.update(shared)
    record.update(extra)
    # Twenty waves only for the last level of a page, thirty for the adventure's last two.
    if record["max_wave"] == 20 and level != 9:
        record["max_wave"] = 10
    return dict(sorted(record.items()))


def files():
    known = known_zombies()
    out = {}
    pages = []
    for page, (folder, title, *_rest) in enumerate(PAGES):
        tiles = []
        pictures = []
        for level in range(len(PLAN[page])):
            name = LEVELS / folder / f"level_{level + 1:02d}"
            record = level_record(page, level, known)
            out[RES / f"{name}.json"] = record
            tiles.append(str(name))
            pictures.append(picture_of(record))
        pages.append({"name": "GridContainer" if page == 0 else f"GridContainer{page + 1}", "title": title,
                      "tiles": tiles, "pictures": pictures})
    out[RES / "scenes/choose_level/adventure.json"] = {
        "format": 1, "root": "AdventureChooseLevel", "title": "冒险模式", "mode": 101, "columns": 5,
        "pages": pages}
    for screen, root, title, mode, screen_pages in COLLECTIONS:
        pages = []
        for page_name, page_title, folder, levels in screen_pages:
            tiles = []
            pictures = []
            for name, record in levels:
                record = dict(record, zombie_refresh_types=[z for z in record["zombie_refresh_types"] if z in known]
                              or [1])
                path = Path("resources/level_date_resource") / folder / name
                out[RES / f"{path}.json"] = dict(sorted(record.items()))
                tiles.append(str(path))
                pictures.append(PICTURES.get(name) or picture_of(record))
            pages.append({"name": page_name, "title": page_title, "tiles": tiles, "pictures": pictures})
        out[RES / f"scenes/choose_level/{screen}.json"] = {
            "format": 1, "root": root, "title": title, "mode": mode, "columns": 5, "pages": pages}
    return out


def text(value):
    return json.dumps(value, ensure_ascii=False, indent="\t") + "\n"


# Every plant kind with a card of its own: all but the peashooter, which a new profile has, and kind 49,
# which has no card.
AWARDABLE = set(range(2, 49)) | set(range(50, 66))


def plan_faults():
    awards = [award for page in PLAN for award, _zombies, _extra in page if award]
    faults = [f"plant {kind} is awarded {awards.count(kind)} times" for kind in sorted(set(awards))
              if awards.count(kind) > 1]
    faults += [f"plant {kind} is never awarded" for kind in sorted(AWARDABLE - set(awards))]
    faults += [f"plant {kind} has no card to award" for kind in sorted(set(awards) - AWARDABLE)]
    if len(PLAN) != len(PAGES) or any(len(page) != 10 for page in PLAN):
        faults.append("every page of the adventure has ten levels")
    return faults


def main():
    faults = plan_faults()
    for fault in faults:
        print(f"the adventure's plan: {fault}")
    if faults:
        return 1
    check = "--check" in sys.argv[1:]
    differ = []
    for path, value in files().items():
        wanted = text(value)
        if check:
            if not path.is_file() or path.read_text() != wanted:
                differ.append(path.relative_to(ROOT))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(wanted)
    for path in differ:
        print(f"differs from the plan: {path}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
