#!/usr/bin/env python3
"""Writes the level-select scene (assets/Scenes/StageScene.json) from the level table.

Level select shows one picture tile per level of Configs/LevelCfg.json, in ascending Order, nine
to a page; the scene's code gives the i-th tile it finds the i-th level, so the tiles must be in
that order and exactly as many as the levels. Run this after adding a level to the table:

    tools/stage_scene.py            # rewrites the scene
    tools/stage_scene.py --check    # exit 1 when the committed scene is not what it would write
"""
import argparse
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEVEL_TABLE = ROOT / "assets/Resources/Configs/LevelCfg.json"
SCENE = ROOT / "assets/Scenes/StageScene.json"

TILES_PER_PAGE = 9
COLUMNS = 3
PAGE_SIZE = (640, 780)
# Tile centres on a page: three columns, three rows (each row a card and its markers).
COLUMN_X = (-200, 0, 200)
ROW_Y = (268, 18, -232)
INK = [0.227, 0.18, 0.302, 1]


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    r = {"type": "UIRect", "anchorMin": [0, 0] if stretch else list(anchor),
         "anchorMax": [1, 1] if stretch else list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    return r


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite}
    c.update(extra)
    if not raycast:
        c["raycastTarget"] = False
    return c


def button(name, sprite, pos, anchor, method):
    return {"name": name, "components": [
        rect(pos, (96, 102), anchor),
        image(sprite, raycast=True, preserveAspect=True),
        {"type": "OTButtonScale", "scale": 0.9,
         "onClick": [{"target": {"ref": "Canvas", "component": "MZStageScene"}, "method": method}]}]}


def tile(number):
    slot = (number - 1) % TILES_PER_PAGE
    x, y = COLUMN_X[slot % COLUMNS], ROW_Y[slot // COLUMNS]
    return {"template": "StageSelect/StageTile", "name": f"Tile{number}",
            "components": [{"type": "UIRect", "anchoredPosition": [x, y]}]}


def page(index, first, last):
    return {"name": f"Page{index + 1}", "components": [
        rect((PAGE_SIZE[0] * index, 0), PAGE_SIZE, anchor=(0, 0.5), pivot=(0, 0.5)),
        {"type": "MZPageItem"}],
        "children": [tile(n) for n in range(first, last + 1)]}


def dot(index, pages):
    x = (index - (pages - 1) / 2) * 52
    path = f"Canvas/Indicators/Dot{index + 1}"
    return {"name": f"Dot{index + 1}", "components": [
        rect((x, 0), (40, 40)), image("StageSelect/PageDotOff"),
        {"type": "Toggle", "isOn": index == 0, "transition": 0, "graphic": {"ref": f"{path}/On", "component": "Image"}}],
        "children": [{"name": "On", "components": [rect(stretch=True), image("StageSelect/PageDotOn")]}]}


def scene(levels):
    count = len(levels)
    pages = max(1, -(-count // TILES_PER_PAGE))
    page_list = [page(p, p * TILES_PER_PAGE + 1, min(count, (p + 1) * TILES_PER_PAGE)) for p in range(pages)]
    toggles = [{"ref": f"Canvas/Indicators/Dot{i + 1}", "component": "Toggle"} for i in range(pages)]
    canvas = {"name": "Canvas", "components": [
        rect(size=(640, 1136)),
        {"type": "Canvas", "renderMode": 0},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [640, 1136], "matchWidthOrHeight": 0},
        {"type": "OTCanvasMatch"},
        {"type": "GraphicRaycaster"},
        {"type": "MZStageScene"}],
        "children": [
            {"name": "Background", "components": [rect(stretch=True), image("StageSelect/StageBg")]},
            {"name": "TopBar", "components": [rect((0, -84), (640, 140), anchor=(0.5, 1))], "children": [
                button("HomeBtn", "UI/Buttons/BtnHome", (-250, 0), (0.5, 0.5), "onClickHome"),
                {"name": "Ribbon", "components": [
                    rect((0, 0), (330, 90)),
                    image("UI/Panel/TitleRibbon", imageType=1, border=[72, 0, 72, 0])],
                 "children": [{"name": "Title", "components": [
                     rect((0, 6), (280, 56)),
                     {"type": "Text", "text": "Levels", "fontSize": 34, "color": INK, "alignment": 4,
                      "raycastTarget": False},
                     {"type": "BNLangText", "LangTxt": {"en": "Levels", "zh-cn": "选择关卡", "zh-hk": "選擇關卡", "jp": "ステージ", "ko": "스테이지"}}]}]},
                button("AchievementBtn", "StageSelect/BtnTrophy", (250, 0), (0.5, 0.5), "onClickAchievement")]},
            {"name": "PageView", "components": [
                rect((0, -20), PAGE_SIZE),
                # Invisible, but it takes the swipes that start between the tiles.
                {"type": "Image", "sprite": "UI/Common/White", "color": [1, 1, 1, 0]},
                {"type": "RectMask"},
                {"type": "ScrollRect", "content": {"ref": "Canvas/PageView/Content", "component": "UIRect"},
                 "horizontal": True, "vertical": False, "movementType": 1},
                {"type": "MZPageView", "cotent": {"ref": "Canvas/PageView/Content"}, "mSensitivity": 2.5,
                 "mMaxOffsetX": 150, "mToggleList": toggles}],
             "children": [{"name": "Content", "components": [
                 rect((0, 0), (PAGE_SIZE[0] * pages, PAGE_SIZE[1]), anchor=(0, 0.5), pivot=(0, 0.5))],
                 "children": page_list}]},
            {"name": "Indicators", "components": [rect((0, -418), (640, 44))],
             "children": [dot(i, pages) for i in range(pages)]}]}
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Transform", "position": [0, 0, -10]},
            {"type": "Camera", "backgroundColor": [0.18, 0.2, 0.345, 1]}]},
        canvas]}


def render(levels, source):
    header = (f"// Written by tools/stage_scene.py from {source}: one tile per level, nine to\n"
              "// a page, in the levels' Order. Do not edit by hand; run the tool after changing the table.\n")
    text = json.dumps(scene(levels), ensure_ascii=False, indent=1)
    # Lists of numbers on one line, as a person would write them.
    text = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    return header + text + "\n"


def read_levels(path):
    text = "\n".join(line for line in path.read_text(encoding="utf-8").splitlines()
                     if not line.lstrip().startswith("//"))
    return sorted(json.loads(text), key=lambda level: level["Order"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--levels", type=pathlib.Path, default=LEVEL_TABLE)
    parser.add_argument("--scene", type=pathlib.Path, default=SCENE)
    args = parser.parse_args()
    levels = args.levels.resolve()
    # The header names the table inside its tree, so a scene written in another checkout or a
    # copy of the assets (otlevel new-level) is the same file as one written here.
    tree = args.scene.resolve().parents[2]
    source = next((levels.relative_to(base) for base in (ROOT, tree) if levels.is_relative_to(base)), levels)
    text = render(read_levels(levels), source)
    if args.check:
        if not args.scene.exists() or args.scene.read_text(encoding="utf-8") != text:
            print(f"{args.scene}: not what tools/stage_scene.py writes from {args.levels}; run tools/stage_scene.py",
                  file=sys.stderr)
            return 1
        return 0
    args.scene.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
