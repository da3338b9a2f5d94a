"""The kitchen: the stove lit with the matches, and the key thawed out of the ice."""

FLAME = """
<rect x="46" y="88" width="68" height="14" rx="6" ry="6" fill="#4A3A63" stroke="#3A2E4D" stroke-width="4"/>
<path d="M 56 88 Q 52 66 64 52 Q 66 68 72 72 Q 72 48 82 30 Q 92 54 92 70 Q 100 62 100 52 Q 110 68 104 88 Z" fill="#F5B841" stroke="#C98A22" stroke-width="4" stroke-linejoin="round"/>
<path d="M 68 88 Q 68 76 76 70 Q 80 78 86 78 Q 90 72 92 88 Z" fill="#4BA3DC" stroke="#2E72A8" stroke-width="3" stroke-linejoin="round"/>"""
THAW = """
<rect x="40" y="32" width="80" height="68" rx="12" ry="12" fill="#BFE6F6" stroke="#3A2E4D" stroke-width="4"/>
<g transform="rotate(-30 80 66)"><circle cx="62" cy="66" r="12" fill="#F5B841" stroke="#3A2E4D" stroke-width="4"/>
<rect x="72" y="62" width="32" height="8" rx="3" ry="3" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/>
<rect x="94" y="68" width="6" height="9" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/></g>
<path d="M 52 100 Q 48 110 52 114 Q 56 110 52 100 Z" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="2"/>
<path d="M 106 100 Q 102 108 106 112 Q 110 108 106 100 Z" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="2"/>
<path d="M 48 40 L 66 40" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>"""

BADGES = [
    ("Ach4", FLAME, {"Zh": "点火成功", "En": "First Flame"}),
    ("Ach5", THAW, {"Zh": "冰封的钥匙", "En": "Thawed Out"}),
]
