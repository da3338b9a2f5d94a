"""The observatory: the dome's rumble with the crank's ratchet, a dial's detent click, the star
chart unrolling and the shooting star's twinkle."""
from synth import *


def dome_turn():
    rumble = envelope(lowpass(noise(2.3, 31), 160, 260), attack=0.3, decay=0.2, sustain=0.8, release=0.5)
    ticks = [at(gain(exp_decay(highpass(noise(0.03, 32 + i), 1800), 0.006), 0.5), 0.1 + i * 0.11) for i in range(18)]
    thud = at(gain(exp_decay(lowpass(noise(0.3, 50), 300), 0.08), 0.9), 1.9)
    return normalise(mix(gain(rumble, 0.9), *ticks, thud), 0.8)


def dial_click():
    detent = exp_decay(tone(2100, 0.05, "square"), 0.006)
    body = exp_decay(tone(520, 0.12, "sine", freq_end=420), 0.03)
    return normalise(mix(gain(detent, 0.4), gain(body, 0.6)), 0.7)


def unroll():
    rustle = envelope(highpass(noise(0.5, 33), 1400), attack=0.02, decay=0.3, sustain=0.4, release=0.1)
    flap = at(exp_decay(lowpass(noise(0.08, 34), 800), 0.02), 0.42)
    return normalise(mix(gain(rustle, 0.5), gain(flap, 0.7)), 0.6)


def shooting_star():
    sweep = envelope(tone(note_hz("E7"), 0.9, "sine", freq_end=note_hz("A6")), attack=0.02, decay=0.8, release=0.08)
    sparks = [at(gain(exp_decay(tone(note_hz(n), 0.5, "sine", harmonics=[(2.0, 0.2)]), 0.15), 0.3), 0.25 + i * 0.12)
              for i, n in enumerate(("B6", "E7", "G#7"))]
    return normalise(echo(mix(gain(sweep, 0.4), *sparks), 0.1, 0.3, 3), 0.7)


EFFECTS = {"ObservatoryDome": dome_turn, "ObservatoryDial": dial_click, "ObservatoryUnroll": unroll,
           "ObservatoryStar": shooting_star}
