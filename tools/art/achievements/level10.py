"""The observatory: the dome turned by its crank, and the shooting star seen through the telescope."""
DOME = """
<path d="M 40 100 Q 40 36 80 36 Q 120 36 120 100 Z" fill="#46528A" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<rect x="72" y="40" width="16" height="60" fill="#1E2547" stroke="#3A2E4D" stroke-width="3"/>
<rect x="36" y="98" width="88" height="10" rx="3" ry="3" fill="#8A5128" stroke="#3A2E4D" stroke-width="3"/>
<polygon points="80,48 83,55 80,62 77,55" fill="#FFE08A"/>
<circle cx="80" cy="82" r="3" fill="#FFFFFF"/>"""
SHOOTING_STAR = """
<circle cx="80" cy="68" r="38" fill="#1E2547" stroke="#C98A22" stroke-width="6"/>
<line x1="56" y1="86" x2="94" y2="56" stroke="#FFE08A" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
<polygon points="98,44 102,53 111,56 102,59 98,68 94,59 85,56 94,53" fill="#FFFFFF"/>
<circle cx="64" cy="52" r="2" fill="#FFFFFF"/>
<circle cx="70" cy="92" r="2" fill="#FFFFFF"/>"""
BADGES = [
    ("Ach18", DOME, {"Zh": "转动穹顶", "En": "Dome Turner"}),
    ("Ach19", SHOOTING_STAR, {"Zh": "流星许愿", "En": "Make a Wish"}),
]
