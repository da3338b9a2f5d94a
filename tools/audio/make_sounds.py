#!/usr/bin/env python3
"""Writes the game's sound effects into assets/Resources/Audio (the music is make_music.py's).

  python3 tools/audio/make_sounds.py [OUTPUT_DIR]

Every sound is synthesised here from fixed seeds, so a re-run gives the same files."""
import glob
import importlib.util
import os
import sys

from synth import *

# ------------------------------------------------------------------ effects


def click():
    blip = exp_decay(tone(1300, 0.06, "sine", freq_end=700), 0.012)
    tick = exp_decay(highpass(noise(0.06, 3), 2500), 0.004)
    return mix(gain(blip, 0.9), gain(tick, 0.4))


def panel_open():
    whoosh = envelope(lowpass(noise(0.3, 5), 400, 3500), attack=0.12, decay=0.18, release=0.05)
    glide = envelope(tone(380, 0.3, "triangle", freq_end=760), attack=0.02, decay=0.28, release=0.02)
    return mix(gain(whoosh, 0.6), gain(glide, 0.35))


def ok():
    a = exp_decay(tone(note_hz("E6"), 0.5, "sine", harmonics=[(2, 0.25)]), 0.12)
    b = exp_decay(tone(note_hz("B6"), 0.45, "sine", harmonics=[(2, 0.2)]), 0.16)
    return mix(gain(a, 0.6), at(gain(b, 0.6), 0.07))


def pick_up():
    out = []
    for i, name in enumerate(("C6", "E6", "G6", "C7")):
        out.append(at(gain(exp_decay(tone(note_hz(name), 0.3, "triangle"), 0.08), 0.45), i * 0.055))
    sparkle = at(gain(exp_decay(highpass(noise(0.3, 9), 5000), 0.05), 0.15), 0.16)
    return mix(*out, sparkle)


def combine():
    clink = exp_decay(tone(1800, 0.4, "sine", harmonics=[(2.76, 0.5), (5.4, 0.25)]), 0.09)
    rise = []
    for i, name in enumerate(("G5", "B5", "D6", "G6", "B6")):
        rise.append(at(gain(exp_decay(tone(note_hz(name), 0.35, "sine", harmonics=[(3, 0.15)]), 0.1), 0.35),
                       0.1 + i * 0.06))
    return echo(mix(gain(clink, 0.5), *rise), 0.09, 0.3, 3)


def wrong():
    a = envelope(lowpass(tone(233, 0.16, "square"), 1400), attack=0.005, decay=0.05, sustain=0.7, release=0.04)
    b = envelope(lowpass(tone(175, 0.22, "square"), 1100), attack=0.005, decay=0.06, sustain=0.7, release=0.08)
    return mix(gain(a, 0.5), at(gain(b, 0.5), 0.15))


def win():
    notes = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.36)]
    parts = [at(gain(exp_decay(tone(note_hz(n), 0.6, "triangle", harmonics=[(2, 0.2)]), 0.18), 0.4), t)
             for n, t in notes]
    chord = [at(gain(envelope(tone(note_hz(n), 1.1, "triangle"), attack=0.02, decay=0.9, sustain=0.0,
                              release=0.2), 0.22), 0.5) for n in ("C5", "E5", "G5", "C6")]
    bells = [at(gain(exp_decay(tone(note_hz(n), 0.8, "sine", harmonics=[(2.0, 0.3), (3.0, 0.1)]), 0.25), 0.25),
                0.5 + i * 0.09) for i, n in enumerate(("E6", "G6", "C7"))]
    return echo(mix(*parts, *chord, *bells), 0.12, 0.25, 3)


def lose():
    notes = [("G4", 0.0), ("F4", 0.25), ("D4", 0.5), ("B3", 0.78)]
    parts = [at(gain(envelope(tone(note_hz(n), 0.5 if i < 3 else 0.7, "triangle", freq_end=note_hz(n) * 0.985),
                              attack=0.01, decay=0.3, sustain=0.3, release=0.15), 0.5), t)
             for i, (n, t) in enumerate(notes)]
    return lowpass(mix(*parts), 2200)


def drawer_open():
    slide = envelope(lowpass(noise(0.32, 11), 900), attack=0.03, decay=0.25, sustain=0.2, release=0.04)
    wobble = [s * (0.75 + 0.25 * math.sin(i / RATE * 2 * math.pi * 23)) for i, s in enumerate(slide)]
    thunk = at(exp_decay(tone(140, 0.15, "sine", freq_end=90), 0.04), 0.28)
    return mix(gain(wobble, 0.8), gain(thunk, 0.8))


def unlock():
    clicks = [at(gain(exp_decay(highpass(noise(0.05, 20 + i), 1800), 0.006), 0.8), t)
              for i, t in enumerate((0.0, 0.12, 0.2))]
    ring = at(gain(exp_decay(tone(2100, 0.5, "sine", harmonics=[(2.3, 0.4)]), 0.12), 0.25), 0.2)
    clack = at(gain(exp_decay(tone(320, 0.12, "square", freq_end=200), 0.03), 0.35), 0.2)
    return mix(*clicks, ring, clack)


def door_open():
    creak = tone(170, 0.8, "saw", freq_end=240)
    creak = [s * (0.6 + 0.4 * math.sin(i / RATE * 2 * math.pi * 31)) for i, s in enumerate(creak)]
    creak = envelope(lowpass(creak, 1200), attack=0.1, decay=0.6, sustain=0.3, release=0.1)
    air = envelope(lowpass(noise(0.8, 33), 600, 2000), attack=0.3, decay=0.5, release=0.1)
    return mix(gain(creak, 0.4), gain(air, 0.35))


EFFECTS = {
    "Click": click, "PanelOpen": panel_open, "Ok": ok, "PickUp": pick_up, "Combine": combine,
    "Wrong": wrong, "Win": win, "Lose": lose, "DrawerOpen": drawer_open, "Unlock": unlock, "DoorOpen": door_open,
}
# Buzzy sounds carry more energy per peak, so they are normalised lower to sound as loud as the rest.
PEAKS = {"Wrong": 0.5}


def level_effects(here):
    """Each level's own sounds live in levels/levelN.py as EFFECTS = {"Name": function}."""
    found = {}
    for path in sorted(glob.glob(os.path.join(here, "levels", "level*.py"))):
        spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        for name, fn in module.EFFECTS.items():
            if name in EFFECTS or name.startswith("bgm") or name in found:
                sys.exit(f"{path}: the sound {name} is already made elsewhere; give it another name")
            found[name] = fn
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    EFFECTS.update(level_effects(here))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Resources", "Audio")
    os.makedirs(out_dir, exist_ok=True)
    for name, fn in EFFECTS.items():
        write_wav(os.path.join(out_dir, name + ".wav"), fade_edges(normalise(fn(), PEAKS.get(name, 0.8))))
    total = sum(os.path.getsize(os.path.join(out_dir, f)) for f in os.listdir(out_dir))
    print(f"wrote {len(EFFECTS)} sounds to {out_dir} ({total // 1024} KiB)")


if __name__ == "__main__":
    main()
