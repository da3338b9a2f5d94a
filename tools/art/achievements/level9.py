"""The music room: the score hidden in the piano bench, and the melody that opens the music box."""
SCORE = """
<path d="M 46 36 L 110 32 Q 118 32 118 40 L 118 96 Q 118 102 110 102 L 48 104 Q 42 104 42 96 Z" fill="#FFF5E4" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<line x1="50" y1="52" x2="112" y2="50" stroke="#3A2E4D" stroke-width="2"/>
<line x1="50" y1="64" x2="112" y2="62" stroke="#3A2E4D" stroke-width="2"/>
<line x1="50" y1="76" x2="112" y2="74" stroke="#3A2E4D" stroke-width="2"/>
<line x1="50" y1="88" x2="112" y2="86" stroke="#3A2E4D" stroke-width="2"/>
<ellipse cx="64" cy="76" rx="7" ry="5" fill="#F5B841" stroke="#3A2E4D" stroke-width="2"/>
<ellipse cx="82" cy="86" rx="7" ry="5" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="2"/>
<ellipse cx="100" cy="62" rx="7" ry="5" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="2"/>
<line x1="70" y1="76" x2="70" y2="54" stroke="#3A2E4D" stroke-width="3"/>
<line x1="88" y1="86" x2="88" y2="64" stroke="#3A2E4D" stroke-width="3"/>
<line x1="106" y1="62" x2="106" y2="40" stroke="#3A2E4D" stroke-width="3"/>"""
MUSIC_BOX = """
<path d="M 50 60 L 110 60 L 104 30 L 56 30 Z" fill="#8A5128" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<path d="M 58 56 L 102 56 L 98 36 L 62 36 Z" fill="#EE6B5E" stroke="#3A2E4D" stroke-width="3" stroke-linejoin="round"/>
<rect x="46" y="60" width="68" height="40" rx="6" ry="6" fill="#B7743F" stroke="#3A2E4D" stroke-width="4"/>
<ellipse cx="76" cy="88" rx="6" ry="4" fill="#F5B841"/>
<line x1="81" y1="87" x2="81" y2="70" stroke="#F5B841" stroke-width="3"/>
<path d="M 81 70 Q 92 74 89 82" fill="none" stroke="#F5B841" stroke-width="3"/>
<circle cx="120" cy="40" r="5" fill="#FFE08A"/>
<circle cx="40" cy="46" r="4" fill="#FFE08A"/>"""
BADGES = [
    ("Ach16", SCORE, {"Zh": "藏起的乐谱", "En": "Sheet Music"}),
    ("Ach17", MUSIC_BOX, {"Zh": "完美音准", "En": "Perfect Pitch"}),
]
