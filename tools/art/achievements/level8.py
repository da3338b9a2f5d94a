"""The boiler room: the venting card read, and the boiler vented without a single warning."""

CARD = """
<rect x="48" y="34" width="64" height="66" rx="8" fill="#FFF5E4" stroke="#3A2E4D" stroke-width="4"/>
<rect x="48" y="34" width="64" height="14" rx="6" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="3"/>
<circle cx="62" cy="66" r="8" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="3"/>
<circle cx="80" cy="66" r="8" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/>
<circle cx="98" cy="66" r="8" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="3"/>
<circle cx="62" cy="86" r="3" fill="#3A2E4D"/>
<circle cx="77" cy="86" r="3" fill="#3A2E4D"/><circle cx="83" cy="86" r="3" fill="#3A2E4D"/>
<circle cx="92" cy="86" r="3" fill="#3A2E4D"/><circle cx="98" cy="86" r="3" fill="#3A2E4D"/><circle cx="104" cy="86" r="3" fill="#3A2E4D"/>"""

GAUGE = """
<circle cx="80" cy="68" r="34" fill="#B8B0C6" stroke="#3A2E4D" stroke-width="5"/>
<circle cx="80" cy="68" r="27" fill="#FFF5E4"/>
<path d="M 58 80 A 24 24 0 0 1 66 48" fill="none" stroke="#5CBF6A" stroke-width="7"/>
<path d="M 94 48 A 24 24 0 0 1 102 80" fill="none" stroke="#EE6B5E" stroke-width="7"/>
<line x1="80" y1="68" x2="62" y2="58" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round"/>
<circle cx="80" cy="68" r="5" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="2"/>
<path d="M 104 30 Q 114 22 112 34 Q 122 32 114 40" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>"""

BADGES = [
    ("Ach14", CARD, {"Zh": "先看说明", "En": "By the Book"}),
    ("Ach15", GAUGE, {"Zh": "临危不乱", "En": "Cool Head"}),
]
