"""The library's badges: the ink pot found behind the red book, the niche behind the portrait."""
INK_BEHIND_BOOK = """
<rect x="42" y="30" width="22" height="70" rx="3" ry="3" fill="#2E72A8" stroke="#3A2E4D" stroke-width="4"/>
<g transform="rotate(14 100 100)"><rect x="92" y="30" width="22" height="70" rx="3" ry="3" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="4"/>
<rect x="96" y="42" width="14" height="5" fill="#FFE08A"/></g>
<path d="M 64 68 Q 62 102 70 104 L 92 104 Q 100 102 98 68 Z" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<rect x="72" y="56" width="18" height="14" rx="3" ry="3" fill="#4A3A63" stroke="#3A2E4D" stroke-width="3"/>"""
PORTRAIT_NICHE = """
<rect x="46" y="28" width="68" height="78" rx="8" ry="8" fill="#2F2442" stroke="#3A2E4D" stroke-width="4"/>
<rect x="58" y="56" width="44" height="30" rx="4" ry="4" fill="#FFF5E4" stroke="#3A2E4D" stroke-width="3"/>
<rect x="58" y="56" width="44" height="9" fill="#4BA3DC"/>
<path d="M 46 28 L 30 38 L 30 104 L 46 106 Z" fill="#F5B841" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>"""

BADGES = [
    ("Ach8", INK_BEHIND_BOOK, {"Zh": "书后藏墨", "En": "Hidden Ink"}),
    ("Ach9", PORTRAIT_NICHE, {"Zh": "画像背后", "En": "Behind the Art"}),
]
