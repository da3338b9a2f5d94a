#!/usr/bin/env python3
"""Writes the achievement badges into assets/Resources/Achievements: one picture per achievement
and language, a gold medal with the achievement's sign and its name on a ribbon. The game's SVG
reader draws no text, so the names are glyph outlines made by text_path.c:

  cc -o /tmp/text_path tools/art/text_path.c $(pkg-config --cflags --libs freetype2)
  python3 tools/art/make_achievement_art.py /tmp/text_path
"""
import glob
import importlib.util
import os
import subprocess
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Achievements")
FONTS = {"Zh": ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 21),
         "En": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 17)}

# The signs, drawn inside the medal (centre 80,66).
POT_KEY = """
<path d="M 52 64 L 108 64 L 100 100 L 60 100 Z" fill="#B7743F" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<rect x="48" y="58" width="64" height="12" rx="4" ry="4" fill="#D49A5E" stroke="#3A2E4D" stroke-width="4"/>
<path d="M 70 58 Q 60 40 66 28 Q 76 40 74 58 Z" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 90 58 Q 100 38 92 26 Q 82 40 86 58 Z" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>
<g transform="rotate(-35 84 52)"><rect x="78" y="22" width="9" height="36" rx="3" ry="3" fill="#FFE08A" stroke="#3A2E4D" stroke-width="3"/>
<rect x="86" y="26" width="8" height="6" fill="#FFE08A" stroke="#3A2E4D" stroke-width="2"/></g>"""
CLOCK = """
<line x1="58" y1="98" x2="52" y2="106" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round"/>
<line x1="102" y1="98" x2="108" y2="106" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round"/>
<circle cx="58" cy="40" r="11" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="4"/>
<circle cx="102" cy="40" r="11" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="4"/>
<circle cx="80" cy="70" r="30" fill="#FFF5E4" stroke="#3A2E4D" stroke-width="5"/>
<line x1="80" y1="70" x2="80" y2="52" stroke="#3A2E4D" stroke-width="4" stroke-linecap="round"/>
<line x1="80" y1="70" x2="94" y2="76" stroke="#3A2E4D" stroke-width="4" stroke-linecap="round"/>
<rect x="92" y="84" width="26" height="14" rx="3" ry="3" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>
<rect x="118" y="88" width="4" height="6" fill="#3A2E4D"/>"""
ROBOT = """
<line x1="80" y1="36" x2="80" y2="26" stroke="#3A2E4D" stroke-width="4"/>
<circle cx="80" cy="24" r="6" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="3"/>
<rect x="50" y="36" width="60" height="48" rx="12" ry="12" fill="#B8B0C6" stroke="#3A2E4D" stroke-width="5"/>
<circle cx="67" cy="58" r="8" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="3"/>
<circle cx="93" cy="58" r="8" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="3"/>
<rect x="66" y="72" width="28" height="6" rx="3" ry="3" fill="#3A2E4D"/>
<rect x="58" y="86" width="44" height="20" rx="6" ry="6" fill="#857C97" stroke="#3A2E4D" stroke-width="4"/>
<rect x="72" y="90" width="16" height="12" rx="2" ry="2" fill="#FFE08A" stroke="#3A2E4D" stroke-width="2"/>"""

BADGES = [
    ("Ach1", POT_KEY, {"Zh": "花盆里的钥匙", "En": "Green Thumb"}),
    ("Ach2", CLOCK, {"Zh": "闹钟的秘密", "En": "Alarm Clock"}),
    ("Ach3", ROBOT, {"Zh": "机器人医生", "En": "Robot Doctor"}),
]


def caption(tool, lang, text):
    font, size = FONTS[lang]
    return subprocess.run([tool, font, str(size), "80", "147", text], check=True, capture_output=True,
                          text=True).stdout.strip()


def badge(sign, path_d):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<!-- an achievement badge; written by tools/art/make_achievement_art.py -->
<defs><radialGradient id="medal" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="#FFE08A"/><stop offset="1" stop-color="#F5B841"/></radialGradient></defs>
<circle cx="80" cy="70" r="64" fill="#C98A22" stroke="#3A2E4D" stroke-width="6"/>
<circle cx="80" cy="66" r="64" fill="url(#medal)" stroke="#3A2E4D" stroke-width="6"/>
<circle cx="80" cy="66" r="50" fill="#FFF5E4" stroke="#3A2E4D" stroke-width="4"/>
{sign.strip()}
<path d="M 4 124 L 20 116 L 140 116 L 156 124 L 148 140 L 156 156 L 4 156 L 12 140 Z" fill="#B9463D" stroke="#3A2E4D" stroke-width="5" stroke-linejoin="round"/>
<rect x="16" y="118" width="128" height="36" rx="6" ry="6" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="5"/>
<path {path_d} fill="#FFFFFF"/>
</svg>
"""


def level_badges():
    """Later levels keep their badges in achievements/levelN.py as BADGES = [(name, sign, names)]."""
    here = os.path.dirname(os.path.abspath(__file__))
    found = []
    for path in sorted(glob.glob(os.path.join(here, "achievements", "level*.py"))):
        spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        found.extend(module.BADGES)
    return found


def main():
    BADGES.extend(level_badges())
    tool = sys.argv[1] if len(sys.argv) > 1 else "/tmp/text_path"
    os.makedirs(OUT, exist_ok=True)
    for name, sign, names in BADGES:
        for lang, text in names.items():
            with open(os.path.join(OUT, f"{name}{lang}.svg"), "w", encoding="utf-8") as f:
                f.write(badge(sign, caption(tool, lang, text)))


if __name__ == "__main__":
    main()
