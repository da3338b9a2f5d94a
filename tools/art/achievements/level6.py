"""The bathroom's badges: the symbols in the steamed-up mirror, the bath drained."""
STEAMY_MIRROR = """
<rect x="44" y="26" width="72" height="80" rx="14" ry="14" fill="#A9D8EE" stroke="#3A2E4D" stroke-width="4"/>
<rect x="52" y="34" width="56" height="64" rx="10" ry="10" fill="#FFFFFF" opacity="0.7"/>
<path d="M 58 56 Q 66 46 76 54 L 82 48 L 82 62 L 76 56 Q 66 64 58 56 Z" fill="none" stroke="#5C8FB0" stroke-width="4" stroke-linejoin="round"/>
<polygon points="96,72 99,80 107,80 101,85 103,93 96,88 89,93 91,85 85,80 93,80" fill="none" stroke="#5C8FB0" stroke-width="3" stroke-linejoin="round"/>"""
DRAINED_BATH = """
<path d="M 32 62 L 128 62 Q 126 100 104 102 L 56 102 Q 34 100 32 62 Z" fill="#FFFFFF" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="80" cy="62" rx="48" ry="10" fill="#D7ECEE" stroke="#3A2E4D" stroke-width="4"/>
<path d="M 80 44 m -3 0 a 3 3 0 1 1 6 0 a 8 8 0 1 1 -14 2 a 13 13 0 1 1 24 -3" fill="none" stroke="#2E72A8" stroke-width="4" stroke-linecap="round"/>
<circle cx="52" cy="40" r="9" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 44 40 L 38 42 L 44 44 Z" fill="#EE6B5E"/>"""

BADGES = [
    ("Ach10", STEAMY_MIRROR, {"Zh": "雾中的暗号", "En": "Steamy Clue"}),
    ("Ach11", DRAINED_BATH, {"Zh": "放干浴缸", "En": "Plug Pulled"}),
]
