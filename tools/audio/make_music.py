#!/usr/bin/env python3
"""Renders the game's three music tracks into assets/Resources as bgm1.ogg, bgm2.ogg, bgm3.ogg.

  python3 tools/audio/make_music.py [OUTPUT_DIR]

Each track is written below as data: a tempo, sections of chords (one a bar) and melodies (one
token an eighth note: a note name starts a note, "-" holds it, "." rests), and the layers each
section plays. The renderer is plain Python; a small C program (vorbis_codec.c, compiled here on
first use against libvorbisenc) turns the 16-bit stereo PCM into Ogg Vorbis and decodes it again,
so the loop point is measured on what the game will play.

The tracks loop: everything that rings past the end (note tails, echoes) is folded back onto the
start, so the end flows into the beginning as if the piece had been playing all along. Deterministic:
a re-run gives the same files."""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

RATE = 44100
QUALITY = 0.2  # Vorbis VBR quality (about 80 kbit/s stereo): small assets, clean enough for soft music

NOTE_OFFSETS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
                "sus4": (0, 5, 7), "dim": (0, 3, 6), "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14)}

# ------------------------------------------------------------------ the tracks, as data

BGM1 = {  # calm and curious: menus and the first rooms
    "bpm": 88,
    "sections": [
        {"chords": "Am7 Fmaj7 C G", "layers": "pad bass arp",
         "melody": ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . ."},
        {"chords": "Am7 Fmaj7 C G", "layers": "pad bass arp melody",
         "melody": "E5 - - - G5 - A5 - | C6 - - - A5 - - - | G5 - E5 - - - D5 - | D5 - - - - - . ."},
        {"chords": "Dm7 G Cmaj7 Am7", "layers": "pad bass arp melody",
         "melody": "F5 - E5 - D5 - - - | B4 - D5 - G5 - - - | E5 - - - G5 - B5 - | A5 - - - - - . ."},
        {"chords": "Fmaj7 Em7 Dm7 E7", "layers": "pad bass arp melody",
         "melody": "A5 - - - G5 - F5 - | E5 - - - G5 - - - | F5 - E5 - D5 - C5 - | B4 - - - G#4 - - -"},
        {"chords": "Am7 Fmaj7 C G", "layers": "pad bass arp melody bells",
         "melody": "A4 - C5 - E5 - - - | F5 - E5 - C5 - - - | G5 - - - E5 - C5 - | D5 - - - - - . ."},
        {"chords": "Fmaj7 G Em7 Am7", "layers": "pad bass arp bells",
         "melody": ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . ."},
        {"chords": "Dm7 G Cmaj7 E7", "layers": "pad bass arp melody",
         "melody": "D5 - F5 - A5 - - - | G5 - - - F5 - D5 - | E5 - - - - - C5 - | B4 - - - - - . ."},
    ],
    "arp": (0, 1, 2, 3, 2, 1, 0, 2),  # chord tones an eighth each
}

BGM2 = {  # busier and a little tense: the middle rooms
    "bpm": 124,
    "sections": [
        {"chords": "Dm7 C Dm7 G", "layers": "bass marimba tick",
         "melody": ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . ."},
        {"chords": "Dm7 C Dm7 G", "layers": "pad bass marimba tick kick",
         "melody": ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . ."},
        {"chords": "Dm7 C Bb C", "layers": "pad bass marimba tick kick melody",
         "melody": "A5 - - C6 - A5 G5 - | E5 - G5 - - - . . | F5 - A5 - D6 - C6 A5 | G5 - - - - - . ."},
        {"chords": "Dm7 C Bb A7", "layers": "pad bass marimba tick kick melody",
         "melody": "A5 - - C6 - A5 G5 - | E5 - G5 - C6 - . . | D6 - C6 - A5 - F5 - | E5 - - - C#5 - . ."},
        {"chords": "Gm7 C Fmaj7 Bb", "layers": "pad bass marimba tick melody",
         "melody": "D5 - F5 - G5 - Bb5 - | G5 - E5 - C5 - . . | F5 - A5 - C6 - - - | D6 - - - - - . ."},
        {"chords": "Gm7 A7 Dm7 Dm7", "layers": "pad bass marimba tick kick melody",
         "melody": "Bb5 - A5 - G5 - F5 - | E5 - - - C#5 - E5 - | D5 - - - - - . . | . . A4 - D5 - F5 -"},
        {"chords": "Dm7 C Bb C", "layers": "bass marimba tick kick bells",
         "melody": ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . ."},
        {"chords": "Dm7 C Dm7 G", "layers": "pad bass marimba tick kick melody",
         "melody": "D6 - - - C6 - A5 - | G5 - - - E5 - G5 - | A5 - - C6 - A5 F5 - | G5 - - - - - . ."},
        {"chords": "Bb C Dm7 A7", "layers": "pad bass marimba tick kick melody",
         "melody": "F5 - D5 - F5 - G5 - | E5 - C5 - E5 - G5 - | F5 - - - A5 - - - | E5 - - - C#5 - . ."},
    ],
    "arp": (0, 2, 1, 3, 2, 0, 3, 1),
}

BGM3 = {  # dark and slow: the last rooms
    "bpm": 66,
    "sections": [
        {"chords": "Em Em C B7", "layers": "drone heart",
         "melody": ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . ."},
        {"chords": "Em Cmaj7 Am B7", "layers": "drone heart bells",
         "melody": "B4 - - - - - G4 - | A4 - - - - - - - | . . E5 - - - D5 - | B4 - - - - - - -"},
        {"chords": "Em Cmaj7 Am7 B7", "layers": "drone heart low bells",
         "melody": "G4 - - - F#4 - E4 - | . . . . G4 - A4 - | C5 - - - B4 - A4 - | F#4 - - - - - - -"},
        {"chords": "Am Em C B7", "layers": "drone heart low bells",
         "melody": "E5 - - - - - D5 - | B4 - - - - - . . | C5 - B4 - A4 - G4 - | F#4 - - - D#4 - - -"},
        {"chords": "Em C Am B7", "layers": "drone heart low",
         "melody": ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . ."},
    ],
    "arp": (0, 1, 2, 1, 0, 2, 1, 2),
}

TRACKS = {"bgm1": BGM1, "bgm2": BGM2, "bgm3": BGM3}

# ------------------------------------------------------------------ notes and chords


def note_hz(name):
    """'A4' -> 440.0, with sharps ('C#5') and flats ('Bb4')."""
    semis = NOTE_OFFSETS[name[0]]
    rest = name[1:]
    if rest[:1] == "#":
        semis, rest = semis + 1, rest[1:]
    elif rest[:1] == "b":
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2 ** ((semis + (int(rest) - 4) * 12) / 12)


def chord_tones(symbol, base_hz):
    """'Fmaj7' at the octave of base_hz: the chord's frequencies from its root upwards."""
    root = symbol[0] + (symbol[1] if len(symbol) > 1 and symbol[1] in "#b" else "")
    quality = symbol[len(root):]
    if quality not in CHORD_SHAPES:
        sys.exit(f"make_music: unknown chord quality in {symbol!r}")
    root_hz = note_hz(root + "4")
    while root_hz > base_hz * 1.5:
        root_hz /= 2
    while root_hz < base_hz / 1.5:
        root_hz *= 2
    return [root_hz * 2 ** (s / 12) for s in CHORD_SHAPES[quality]]


# ------------------------------------------------------------------ instruments (mono lists at RATE)
# List comprehensions keep pure Python fast enough for a minute of 44.1 kHz stereo.


def partials(freq, seconds, parts, tau, attack=0.004):
    """A sum of sine partials (multiple, level, decay factor) under an exponential decay."""
    n = int(seconds * RATE)
    a = max(1, int(attack * RATE))
    out = [0.0] * n
    for mult, level, decay in parts:
        w = 2 * math.pi * freq * mult / RATE
        k = 1 / (tau * decay * RATE)
        sin, exp = math.sin, math.exp
        out = [o + level * sin(w * i) * exp(-i * k) for i, o in enumerate(out)]
    attack_ramp = [i / a for i in range(min(a, n))]
    out[:len(attack_ramp)] = [o * r for o, r in zip(out, attack_ramp)]
    return release(out, 0.03)


def release(sig, seconds):
    r = min(len(sig), int(seconds * RATE))
    if r:
        sig[-r:] = [s * (r - i) / r for i, s in enumerate(sig[-r:])]
    return sig


def bell(freq, seconds):
    return partials(freq, seconds + 1.2, ((1, 1.0, 1.0), (2.0, 0.3, 0.5), (3.01, 0.1, 0.3)), 0.5)


def music_box(freq, seconds):
    return partials(freq, 1.4, ((1, 1.0, 1.0), (4.0, 0.12, 0.2)), 0.35)


def marimba(freq, seconds):
    return partials(freq, 0.6, ((1, 1.0, 1.0), (3.9, 0.2, 0.15)), 0.14, attack=0.002)


def pluck_bass(freq, seconds):
    return partials(freq, seconds + 0.15, ((1, 1.0, 1.0), (2, 0.3, 0.4), (3, 0.08, 0.3)), max(0.25, seconds))


def pad_voice(freq, seconds, detune):
    """A soft held tone: two slightly detuned sines that beat slowly, a slow swell in and out."""
    n = int((seconds + 0.6) * RATE)
    w1 = 2 * math.pi * freq / RATE
    w2 = 2 * math.pi * freq * (1 + detune) / RATE
    sin = math.sin
    out = [0.5 * (sin(w1 * i) + sin(w2 * i)) + 0.08 * sin(2 * w1 * i) for i in range(n)]
    a = int(0.5 * RATE)
    out[:a] = [s * (i / a) for i, s in enumerate(out[:a])]
    return release(out, 0.9)


def tick(seed):
    rnd = random.Random(seed)
    n = int(0.05 * RATE)
    raw = [rnd.uniform(-1, 1) for _ in range(n)]
    # a first difference is a cheap high-pass: only the hiss remains
    return [(raw[i] - raw[i - 1]) * 0.5 * math.exp(-i / (0.008 * RATE)) for i in range(1, n)]


def thump(freq_from, freq_to, seconds, tau):
    n = int(seconds * RATE)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        phase += freq_from * (freq_to / freq_from) ** (i / n) / RATE
        out[i] = math.sin(2 * math.pi * phase) * math.exp(-i / (tau * RATE))
    return release(out, 0.02)


# ------------------------------------------------------------------ the renderer


class Mix:
    """Stereo buffers a little longer than the loop; `fold` wraps the overhang onto the start."""

    def __init__(self, loop_samples):
        self.n = loop_samples
        tail = 8 * RATE
        self.left = [0.0] * (loop_samples + tail)
        self.right = [0.0] * (loop_samples + tail)

    def add(self, sig, at_seconds, level, pan=0.0):
        """pan -1 (left) .. 1 (right), equal power."""
        start = int(round(at_seconds * RATE))
        angle = (pan + 1) * math.pi / 4
        for buf, g in ((self.left, level * math.cos(angle)), (self.right, level * math.sin(angle))):
            end = min(len(buf), start + len(sig))
            buf[start:end] = [b + g * s for b, s in zip(buf[start:end], sig)]

    def echo(self, source, delay, feedback, repeats, cross=True):
        """A ping-pong echo of `source` (another Mix) into this one."""
        d = int(delay * RATE)
        for r in range(1, repeats + 1):
            g = feedback ** r
            swap = cross and r % 2 == 1
            for src, dst in ((source.left, self.right if swap else self.left),
                             (source.right, self.left if swap else self.right)):
                end = len(dst) - d * r
                dst[d * r:] = [x + g * y for x, y in zip(dst[d * r:], src[:end])]

    def fold(self):
        out = []
        for buf in (self.left, self.right):
            loop = buf[:self.n]
            for start in range(self.n, len(buf), self.n):
                chunk = buf[start:start + self.n]
                loop[:len(chunk)] = [a + b for a, b in zip(loop, chunk)]
            out.append(loop)
        return out


def parse_melody(text, step):
    """(start seconds, note, held seconds) for each note of a melody string."""
    tokens = [t for t in text.split() if t != "|"]
    notes = []
    for i, t in enumerate(tokens):
        if t in ("-", "."):
            continue
        held = 1
        while i + held < len(tokens) and tokens[i + held] == "-":
            held += 1
        notes.append((i * step, t, held * step))
    return notes


def render(track):
    beat = 60.0 / track["bpm"]
    bar = 4 * beat
    step = beat / 2
    bars = sum(len(s["chords"].split()) for s in track["sections"])
    loop_samples = int(round(bars * bar * RATE))
    dry, send = Mix(loop_samples), Mix(loop_samples)
    cache = {}

    def cached(key, make):
        if key not in cache:
            cache[key] = make()
        return cache[key]

    bar_index = 0
    for si, section in enumerate(track["sections"]):
        layers = set(section["layers"].split())
        chords = section["chords"].split()
        for b, symbol in enumerate(chords):
            t0 = (bar_index + b) * bar
            low = chord_tones(symbol, note_hz("C3"))
            mid = chord_tones(symbol, note_hz("A4"))
            root = low[0]
            if "pad" in layers or "drone" in layers:
                voices = [note_hz("E2"), note_hz("B2"), note_hz("E3")] if "drone" in layers else mid[:4]
                for v, f in enumerate(voices):
                    sig = cached(("pad", round(f, 2), bar), lambda f=f, v=v: pad_voice(f, bar, 0.002 + 0.001 * v))
                    dry.add(sig, t0, 0.10, (-0.6, 0.6, -0.3, 0.3)[v % 4])
            if "bass" in layers:
                pattern = (0, 0, 2, 1) if track["bpm"] > 100 else (0, 2)
                length = bar / len(pattern)
                for k, degree in enumerate(pattern):
                    f = low[degree % len(low)] / 2 * (2 if degree == 1 and len(low) > 3 else 1)
                    sig = cached(("bass", round(f, 2), length), lambda f=f: pluck_bass(f, length * 0.9))
                    dry.add(sig, t0 + k * length, 0.30, 0.0)
            if "low" in layers:
                sig = cached(("low", round(root, 2), bar), lambda: pad_voice(root / 2, bar, 0.004))
                dry.add(sig, t0, 0.16, 0.0)
            if "arp" in layers or "marimba" in layers:
                instrument = marimba if "marimba" in layers else music_box
                for k, degree in enumerate(track["arp"]):
                    f = mid[degree % len(mid)] * (2 if degree >= len(mid) else 1)
                    sig = cached((instrument.__name__, round(f, 2)), lambda f=f: instrument(f, step))
                    pan = -0.45 + 0.9 * (k % 4) / 3
                    level = 0.16 if k % 2 == 0 else 0.11
                    dry.add(sig, t0 + k * step, level, pan)
                    send.add(sig, t0 + k * step, level * 0.3, pan)
            if "tick" in layers:
                for k in range(8):
                    level = 0.06 if k % 2 else 0.025
                    dry.add(cached(("tick", k), lambda k=k: tick(40 + k)), t0 + k * step, level, 0.35)
            if "kick" in layers:
                for k in (0, 2):
                    dry.add(cached("kick", lambda: thump(110, 45, 0.35, 0.09)), t0 + k * beat, 0.35, 0.0)
            if "heart" in layers:
                for k in (0, 2):
                    dry.add(cached("heart1", lambda: thump(62, 48, 0.4, 0.12)), t0 + k * beat, 0.45, 0.0)
                    dry.add(cached("heart2", lambda: thump(58, 46, 0.3, 0.1)), t0 + k * beat + 0.4 * beat, 0.3, 0.0)
            if "bells" in layers:
                f = mid[-1] * 2
                sig = cached(("bell", round(f, 2)), lambda f=f: bell(f, beat))
                dry.add(sig, t0 + 3 * beat, 0.07, 0.5 if b % 2 else -0.5)
                send.add(sig, t0 + 3 * beat, 0.05, 0.5 if b % 2 else -0.5)
        if "melody" in layers:
            t_section = bar_index * bar
            for start, name, held in parse_melody(section["melody"], step):
                f = note_hz(name)
                sig = cached(("melody", name, round(held, 3)), lambda f=f, held=held: bell(f, held))
                dry.add(sig, t_section + start, 0.20, 0.15)
                send.add(sig, t_section + start, 0.12, 0.15)
        bar_index += len(chords)

    dry.echo(send, 1.5 * beat, 0.45, 5)
    return dry.fold()


def normalise(channels, peak=0.7):
    m = max(1e-9, max(max(abs(s) for s in c) for c in channels))
    return [[s * peak / m for s in c] for c in channels]


def pcm_bytes(left, right):
    clip = lambda s: int(max(-1.0, min(1.0, s)) * 32767)
    return b"".join(struct.pack("<hh", clip(l), clip(r)) for l, r in zip(left, right))


def codec(work):
    """The C encoder, compiled once into the work folder."""
    exe = os.path.join(work, "vorbis_codec")
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vorbis_codec.c")
    subprocess.run(["cc", "-O2", source, "-o", exe, "-lvorbisenc", "-lvorbisfile", "-lvorbis", "-logg", "-lm"],
                   check=True)
    return exe


def loop_jumps(pcm):
    """Per channel: how far the sample value jumps from the last frame to the first, against the
    median and 95th-percentile step between neighbouring frames anywhere in the track."""
    samples = struct.unpack(f"<{len(pcm) // 2}h", pcm)
    out = []
    for c in (0, 1):
        ch = samples[c::2]
        steps = sorted(abs(ch[i] - ch[i - 1]) for i in range(1, len(ch)))
        out.append((abs(ch[0] - ch[-1]), steps[len(steps) // 2], steps[int(len(steps) * 0.95)]))
    return out


def loop_report(name, rendered, decoded, size):
    frames = len(decoded) // 4
    lines = [f"{name}: {frames / RATE:.1f} s, {size // 1024} KiB"]
    for label, pcm in (("rendered", rendered), ("decoded", decoded)):
        jumps = ", ".join(f"{side} {j} (median step {m}, 95th percentile {p})"
                          for side, (j, m, p) in zip(("left", "right"), loop_jumps(pcm)))
        lines.append(f"  loop jump {label}: {jumps}")
    return "\n".join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Resources")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        exe = codec(work)
        for name, track in TRACKS.items():
            left, right = normalise(render(track))
            raw = os.path.join(work, name + ".pcm")
            rendered = pcm_bytes(left, right)
            with open(raw, "wb") as f:
                f.write(rendered)
            target = os.path.join(out_dir, name + ".ogg")
            subprocess.run([exe, "encode", str(RATE), "2", str(QUALITY), raw, target + ".tmp"], check=True)
            os.replace(target + ".tmp", target)
            decoded = os.path.join(work, name + ".decoded")
            subprocess.run([exe, "decode", target, decoded], check=True)
            with open(decoded, "rb") as f:
                print(loop_report(name, rendered, f.read(), os.path.getsize(target)))


if __name__ == "__main__":
    main()
