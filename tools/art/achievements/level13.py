"""The museum: the weight behind the portrait, and the balance brought level."""
NICHE = """
<rect x="46" y="30" width="68" height="72" rx="6" ry="6" fill="#F5B841" stroke="#3A2E4D" stroke-width="4"/>
<rect x="54" y="38" width="52" height="56" fill="#2F2442" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 66 90 L 70 64 L 90 64 L 94 90 Z" fill="#C98A22" stroke="#3A2E4D" stroke-width="3" stroke-linejoin="round"/>
<path d="M 72 64 Q 72 52 80 52 Q 88 52 88 64" fill="none" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round"/>
<path d="M 108 36 L 112 44 L 120 46 L 112 48 L 108 56 L 104 48 L 96 46 L 104 44 Z" fill="#FFE08A" stroke="#3A2E4D" stroke-width="2"/>"""
BALANCE = """
<rect x="76" y="40" width="8" height="56" fill="#C98A22" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 60 100 L 64 92 L 96 92 L 100 100 Z" fill="#8A5128" stroke="#3A2E4D" stroke-width="3"/>
<line x1="42" y1="42" x2="118" y2="42" stroke="#3A2E4D" stroke-width="6" stroke-linecap="round"/>
<line x1="42" y1="42" x2="118" y2="42" stroke="#F5B841" stroke-width="2" stroke-linecap="round"/>
<path d="M 42 42 L 32 72 M 42 42 L 52 72 M 118 42 L 108 72 M 118 42 L 128 72" stroke="#3A2E4D" stroke-width="2"/>
<path d="M 28 72 Q 42 84 56 72 Z" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 104 72 Q 118 84 132 72 Z" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/>
<ellipse cx="42" cy="64" rx="7" ry="9" fill="#8DB8AE" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 111 72 L 113 62 L 123 62 L 125 72 Z" fill="#C98A22" stroke="#3A2E4D" stroke-width="2.5"/>
<circle cx="80" cy="40" r="5" fill="#F5B841" stroke="#3A2E4D" stroke-width="3"/>"""
BADGES = [
    ("Ach24", NICHE, {"Zh": "画像背后", "En": "Secret Niche"}),
    ("Ach25", BALANCE, {"Zh": "分毫不差", "En": "Perfect Balance"}),
]
