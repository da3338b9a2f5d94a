"""The ship's cabin's badges: the key inside the spyglass, and the parrot that traded the wheel."""

SPYGLASS_KEY = """
<g transform="rotate(-20 80 66)">
<rect x="34" y="52" width="40" height="24" rx="4" ry="4" fill="#C98A22" stroke="#3A2E4D" stroke-width="4"/>
<rect x="72" y="48" width="34" height="32" rx="4" ry="4" fill="#F5B841" stroke="#3A2E4D" stroke-width="4"/>
<ellipse cx="108" cy="64" rx="8" ry="18" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="4"/>
</g>
<circle cx="70" cy="100" r="9" fill="none" stroke="#3A2E4D" stroke-width="7"/>
<circle cx="70" cy="100" r="9" fill="none" stroke="#FFE08A" stroke-width="3"/>
<path d="M 79 100 L 104 100 M 96 100 L 96 108 M 102 100 L 102 106" stroke="#3A2E4D" stroke-width="6" stroke-linecap="round"/>
<path d="M 79 100 L 104 100" stroke="#FFE08A" stroke-width="2" stroke-linecap="round"/>"""

PARROT = """
<path d="M 82 36 C 104 36 112 58 106 80 C 102 96 90 106 78 106 C 64 106 58 90 60 72 C 62 52 68 36 82 36 Z" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="5"/>
<path d="M 66 72 C 70 84 80 92 92 92 C 84 100 70 98 64 88 Z" fill="#3B8C4A" stroke="#3A2E4D" stroke-width="3"/>
<circle cx="90" cy="54" r="5" fill="#3A2E4D"/>
<path d="M 104 50 C 118 52 120 64 110 70 C 108 62 104 58 100 58 Z" fill="#F5B841" stroke="#3A2E4D" stroke-width="3" stroke-linejoin="round"/>
<path d="M 78 106 L 70 124 M 86 106 L 92 124" stroke="#EE6B5E" stroke-width="4" stroke-linecap="round"/>
<rect x="30" y="92" width="30" height="22" rx="4" ry="4" fill="#F0DDBE" stroke="#3A2E4D" stroke-width="3"/>
<circle cx="38" cy="100" r="2" fill="#C98A22"/><circle cx="52" cy="106" r="2" fill="#C98A22"/>"""

BADGES = [
    ("Ach22", SPYGLASS_KEY, {"Zh": "镜筒里的钥匙", "En": "Hidden Key"}),
    ("Ach23", PARROT, {"Zh": "鹦鹉的交易", "En": "Polly's Deal"}),
]
