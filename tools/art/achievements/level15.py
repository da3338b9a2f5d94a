"""The rooftop's badges: the pigeon's nest with the matches, and the sandbag dropped overboard."""

NEST = """
<path d="M 44 84 Q 80 112 116 84 L 112 98 Q 80 116 48 98 Z" fill="#B7743F" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<path d="M 50 90 L 110 94 M 54 100 L 106 88" stroke="#8A5128" stroke-width="3"/>
<rect x="58" y="64" width="44" height="26" rx="4" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="4"/>
<rect x="58" y="80" width="44" height="10" fill="#B9463D" stroke="#3A2E4D" stroke-width="3"/>
<rect x="76" y="32" width="7" height="34" rx="3" fill="#F0DDBE" stroke="#3A2E4D" stroke-width="3"/>
<ellipse cx="79.5" cy="30" rx="7" ry="8" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 96 34 Q 110 22 120 34 Q 110 30 104 40" fill="#B8B0C6" stroke="#3A2E4D" stroke-width="3" stroke-linejoin="round"/>"""
SANDBAG = """
<path d="M 48 40 C 40 22 60 14 80 14 C 100 14 120 22 112 40 C 106 52 90 56 84 62 L 76 62 C 70 56 54 52 48 40 Z" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<path d="M 80 14 Q 70 36 76 62 M 80 14 Q 90 36 84 62" fill="none" stroke="#F5B841" stroke-width="4"/>
<rect x="70" y="64" width="20" height="14" rx="3" fill="#D49A5E" stroke="#3A2E4D" stroke-width="3"/>
<line x1="86" y1="78" x2="98" y2="92" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 92 92 L 112 92 Q 122 102 118 114 Q 114 122 102 122 Q 90 122 86 114 Q 82 102 92 92 Z" fill="#F0DDBE" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<path d="M 60 100 L 60 118 M 52 110 L 60 120 L 68 110" fill="none" stroke="#3A2E4D" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>"""

BADGES = [
    ("Ach28", NEST, {"Zh": "鸽子窝里的火柴", "En": "Nest Egg"}),
    ("Ach29", SANDBAG, {"Zh": "轻装上阵", "En": "Travel Light"}),
]
