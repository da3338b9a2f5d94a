"""The greenhouse: the bean hidden under the watering can, and the beanstalk through the roof."""

CAN = """
<path d="M 50 96 L 54 58 L 100 58 L 104 96 Z" fill="#4BA3DC" stroke="#3A2E4D" stroke-width="4" stroke-linejoin="round"/>
<path d="M 100 66 L 124 46" stroke="#3A2E4D" stroke-width="6" stroke-linecap="round"/>
<path d="M 100 66 L 124 46" stroke="#4BA3DC" stroke-width="3" stroke-linecap="round"/>
<path d="M 60 58 Q 77 30 94 58" fill="none" stroke="#3A2E4D" stroke-width="4"/>
<ellipse cx="46" cy="104" rx="12" ry="9" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 42 100 Q 46 104 50 100" fill="none" stroke="#3B8C4A" stroke-width="2"/>"""
STALK = """
<path d="M 40 40 L 120 40" stroke="#8A5128" stroke-width="6" stroke-linecap="round"/>
<path d="M 94 40 L 112 22" stroke="#8A5128" stroke-width="6" stroke-linecap="round"/>
<path d="M 80 112 Q 66 90 82 70 Q 96 52 82 30" fill="none" stroke="#3B8C4A" stroke-width="8" stroke-linecap="round"/>
<path d="M 80 90 Q 100 82 104 94 Q 92 100 80 90 Z" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 82 62 Q 60 54 56 66 Q 68 72 82 62 Z" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>
<path d="M 84 40 Q 100 30 106 40 Q 96 48 84 40 Z" fill="#5CBF6A" stroke="#3A2E4D" stroke-width="3"/>"""

BADGES = [
    ("Ach6", CAN, {"Zh": "壶底的豆子", "En": "Under the Can"}),
    ("Ach7", STALK, {"Zh": "直上云霄", "En": "Sky High"}),
]
