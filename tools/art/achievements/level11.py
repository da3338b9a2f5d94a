"""The clock tower's badges: the clock wound again, and the bell tolling again."""

WOUND = """
<circle cx="80" cy="68" r="32" fill="#FFF5E4" stroke="#3A2E4D" stroke-width="5"/>
<line x1="80" y1="68" x2="80" y2="46" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round"/>
<line x1="80" y1="68" x2="96" y2="68" stroke="#3A2E4D" stroke-width="4" stroke-linecap="round"/>
<circle cx="80" cy="68" r="4" fill="#3A2E4D"/>
<path d="M 110 86 L 110 104 L 128 104" fill="none" stroke="#3A2E4D" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M 110 86 L 110 104 L 128 104" fill="none" stroke="#C98A22" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M 44 40 A 44 44 0 0 1 62 28" fill="none" stroke="#3A2E4D" stroke-width="4" stroke-linecap="round"/>
<path d="M 62 28 L 56 22 M 62 28 L 54 32" stroke="#3A2E4D" stroke-width="4" stroke-linecap="round"/>"""

BELL = """
<rect x="72" y="26" width="16" height="10" rx="3" ry="3" fill="#8A5128" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 80 34 C 60 34 58 60 56 80 C 55 90 46 94 44 100 L 116 100 C 114 94 105 90 104 80 C 102 60 100 34 80 34 Z" fill="#C98A22" stroke="#3A2E4D" stroke-width="5" stroke-linejoin="round"/>
<circle cx="80" cy="106" r="7" fill="#857C97" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 66 48 C 63 60 62 72 61 84" fill="none" stroke="#FFE08A" stroke-width="5" stroke-linecap="round"/>
<path d="M 36 54 Q 30 66 36 78 M 124 54 Q 130 66 124 78" fill="none" stroke="#3A2E4D" stroke-width="4" stroke-linecap="round"/>
<path d="M 28 46 Q 18 66 28 86 M 132 46 Q 142 66 132 86" fill="none" stroke="#3A2E4D" stroke-width="3" stroke-linecap="round"/>"""

BADGES = [
    ("Ach20", WOUND, {"Zh": "重新上弦", "En": "Wound Up"}),
    ("Ach21", BELL, {"Zh": "钟声再响", "En": "Bell Ringer"}),
]
