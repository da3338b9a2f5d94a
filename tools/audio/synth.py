"""Small synthesiser for the game's sound effects: oscillators, envelopes,
noise, a one-pole filter and a 16-bit mono WAV writer. Standard library only, so it runs
anywhere Python 3 does. Signals are plain lists of floats in -1..1 at RATE samples per second."""
import math
import random
import struct
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12)


def tone(freq, seconds, wave_="sine", freq_end=None, harmonics=None):
    """An oscillator; the pitch glides exponentially to freq_end when given. harmonics: a list of
    (multiple, level) pairs added to the sine, for bells and plucks."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = freq if freq_end is None else freq * (freq_end / freq) ** t
        phase += f / RATE
        p = phase % 1.0
        if wave_ == "sine":
            v = math.sin(2 * math.pi * p)
        elif wave_ == "triangle":
            v = 4 * abs(p - 0.5) - 1
        elif wave_ == "square":
            # a softened square: fewer harsh partials at this low sample rate
            v = math.tanh(4 * math.sin(2 * math.pi * p))
        elif wave_ == "saw":
            v = 2 * p - 1
        else:
            raise ValueError(wave_)
        if harmonics:
            for mult, level in harmonics:
                v += level * math.sin(2 * math.pi * phase * mult)
        out[i] = v
    return out


def noise(seconds, seed=1):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def envelope(sig, attack=0.005, decay=0.1, sustain=0.0, release=0.05, hold=0.0):
    """ADSR over the whole signal: attack, decay to `sustain`, hold, then release to the end."""
    n = len(sig)
    a, d, h = int(attack * RATE), int(decay * RATE), int(hold * RATE)
    r = int(release * RATE)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            e = i / max(1, a)
        elif i < a + d:
            e = 1 - (1 - sustain) * (i - a) / max(1, d)
        elif i < a + d + h:
            e = sustain
        else:
            e = sustain
        if i >= n - r:
            e *= (n - i) / max(1, r)
        out[i] = sig[i] * e
    return out


def exp_decay(sig, tau, attack=0.003):
    """Percussive envelope: a short attack then exp(-t / tau)."""
    a = int(attack * RATE)
    return [s * (min(1.0, i / max(1, a)) * math.exp(-max(0, i - a) / (tau * RATE))) for i, s in enumerate(sig)]


def lowpass(sig, cutoff, cutoff_end=None):
    """One-pole low-pass; the cutoff may sweep linearly to cutoff_end."""
    out = [0.0] * len(sig)
    y = 0.0
    n = len(sig)
    for i, x in enumerate(sig):
        c = cutoff if cutoff_end is None else cutoff + (cutoff_end - cutoff) * i / max(1, n - 1)
        k = 1 - math.exp(-2 * math.pi * c / RATE)
        y += k * (x - y)
        out[i] = y
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def gain(sig, g):
    return [s * g for s in sig]


def mix(*sigs):
    n = max(len(s) for s in sigs)
    out = [0.0] * n
    for s in sigs:
        for i, v in enumerate(s):
            out[i] += v
    return out


def at(sig, seconds, total=None):
    """The signal delayed by `seconds` (padded with silence to `total` seconds when given)."""
    pad = [0.0] * int(seconds * RATE)
    out = pad + list(sig)
    if total is not None:
        n = int(total * RATE)
        out = out[:n] + [0.0] * max(0, n - len(out))
    return out


def echo(sig, delay, feedback=0.35, repeats=4):
    out = list(sig) + [0.0] * int(delay * RATE * repeats)
    d = int(delay * RATE)
    for r in range(1, repeats + 1):
        g = feedback ** r
        for i, v in enumerate(sig):
            out[i + d * r] += v * g
    return out


def wrap_loop(sig, seconds):
    """Folds everything past `seconds` back onto the start, so echoes and tails continue across
    the loop point and the loop has no click or gap."""
    n = int(seconds * RATE)
    out = list(sig[:n]) + [0.0] * max(0, n - len(sig))
    for i in range(n, len(sig)):
        out[i % n] += sig[i]
    return out


def normalise(sig, peak=0.85):
    m = max(1e-9, max(abs(s) for s in sig))
    return [s * peak / m for s in sig]


def fade_edges(sig, seconds=0.004):
    n = int(seconds * RATE)
    out = list(sig)
    for i in range(min(n, len(out))):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


def write_wav(path, sig):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in sig)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
