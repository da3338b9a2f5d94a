"""The library's badges: the ink pot found behind the red book, the niche behind the portrait."""
INK_BEHIND_BOOK = """
<rect x="36" y="98" width="88" height="8" rx="3" ry="3" fill="#B7743F" stroke="#3A2E4D" stroke-width="3"/>
<rect x="40" y="38" width="18" height="60" rx="3" ry="3" fill="#2E72A8" stroke="#3A2E4D" stroke-width="4"/>
<rect x="58" y="46" width="16" height="52" rx="3" ry="3" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="4"/>
<rect x="98" y="40" width="20" height="58" rx="3" ry="3" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="4"/>
<rect x="101" y="50" width="14" height="5" fill="#FFE08A"/>
<path d="M 76 74 Q 75 98 80 98 L 92 98 Q 97 98 96 74 Z" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="3" stroke-linejoin="round"/>
<rect x="80" y="64" width="12" height="11" rx="2" ry="2" fill="#4A3A63" stroke="#3A2E4D" stroke-width="3"/>"""
PORTRAIT_NICHE = """
<rect x="46" y="28" width="68" height="78" rx="8" ry="8" fill="#2F2442" stroke="#3A2E4D" stroke-width="4"/>
<rect x="58" y="56" width="44" height="30" rx="4" ry="4" fill="#FFF5E4" stroke="#3A2E4D" stroke-width="3"/>
<rect x="58" y="56" width="44" height="9" fill="#4BA3DC"/>
<path d="M 46 28 L 30 38 L 30 104 L 46 106 Z" fill="#F5B841" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>"""

BADGES = [
    ("Ach8", INK_BEHIND_BOOK, {"Zh": "书后藏墨", "En": "Hidden Ink"}),
    ("Ach9", PORTRAIT_NICHE, {"Zh": "画像背后", "En": "Behind the Art"}),
]
