"""The workshop: the cellar found under the trapdoor, and the light switched on down there."""

TRAPDOOR = """
<path d="M 46 86 L 114 86 L 122 108 L 38 108 Z" fill="#1A1326" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<line x1="70" y1="88" x2="68" y2="108" stroke="#B7743F" stroke-width="6"/>
<line x1="90" y1="88" x2="92" y2="108" stroke="#B7743F" stroke-width="6"/>
<line x1="69" y1="98" x2="91" y2="98" stroke="#B7743F" stroke-width="4"/>
<path d="M 46 86 L 114 86 L 106 40 L 54 40 Z" fill="#B7743F" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<line x1="72" y1="42" x2="70" y2="86" stroke="#8A5128" stroke-width="3"/>
<line x1="88" y1="42" x2="90" y2="86" stroke="#8A5128" stroke-width="3"/>
<circle cx="64" cy="52" r="4" fill="#D8D2E2" stroke="#3A2E4D" stroke-width="2"/>
<circle cx="96" cy="52" r="4" fill="#D8D2E2" stroke="#3A2E4D" stroke-width="2"/>"""

BULB = """
<circle cx="80" cy="66" r="34" fill="#FFE08A" opacity="0.6"/>
<rect x="70" y="24" width="20" height="18" rx="3" fill="#857C97" stroke="#3A2E4D" stroke-width="4"/>
<circle cx="80" cy="64" r="24" fill="#FFF5A8" stroke="#3A2E4D" stroke-width="5"/>
<path d="M 72 62 Q 80 50 88 62" fill="none" stroke="#3A2E4D" stroke-width="3"/>
<line x1="104" y1="64" x2="104" y2="100" stroke="#3A2E4D" stroke-width="3"/>
<ellipse cx="104" cy="104" rx="7" ry="9" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/>"""

BADGES = [
    ("Ach12", TRAPDOOR, {"Zh": "地下室", "En": "Trapdoor"}),
    ("Ach13", BULB, {"Zh": "一拉就亮", "En": "Lights On"}),
]
