"""The vault office: the note in the drawer, and the vault opened at the first try."""
NOTE = """
<rect x="50" y="70" width="60" height="30" rx="4" ry="4" fill="#D49A5E" stroke="#3A2E4D" stroke-width="4"/>
<path d="M 56 36 L 102 32 L 104 78 L 58 82 Z" fill="#FFE08A" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<path d="M 70 44 L 88 44 L 88 70 L 70 70 Z M 70 57 L 88 57" fill="none" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="72" y="80" width="16" height="6" rx="3" ry="3" fill="#F5B841" stroke="#3A2E4D" stroke-width="2"/>"""
VAULT = """
<circle cx="80" cy="64" r="34" fill="#B8B0C6" stroke="#3A2E4D" stroke-width="4"/>
<circle cx="80" cy="64" r="16" fill="none" stroke="#3A2E4D" stroke-width="7"/>
<circle cx="80" cy="64" r="16" fill="none" stroke="#F5B841" stroke-width="3"/>
<line x1="80" y1="44" x2="80" y2="84" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round"/>
<line x1="60" y1="64" x2="100" y2="64" stroke="#3A2E4D" stroke-width="5" stroke-linecap="round"/>
<circle cx="108" cy="92" r="12" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 102 92 L 106 97 L 114 87" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>"""
BADGES = [
    ("Ach26", NOTE, {"Zh": "抽屉里的便签", "En": "Paper Trail"}),
    ("Ach27", VAULT, {"Zh": "一次就对", "En": "First Try"}),
]
