"""The attic's sounds: the old door creaking when pushed, and slamming shut."""
import math

from synth import *


def attic_creak():
    creak = tone(140, 0.6, "saw", freq_end=110)
    creak = [s * (0.5 + 0.5 * math.sin(i / RATE * 2 * math.pi * 17)) for i, s in enumerate(creak)]
    return gain(envelope(lowpass(creak, 900), attack=0.05, decay=0.4, sustain=0.3, release=0.1), 0.8)


def attic_slam():
    boom = exp_decay(tone(80, 0.7, "sine", freq_end=45), 0.18)
    crack = exp_decay(lowpass(noise(0.4, 7), 1600), 0.05)
    latch = at(gain(exp_decay(highpass(noise(0.05, 8), 2200), 0.01), 0.5), 0.28)
    return mix(gain(boom, 0.9), gain(crack, 0.7), latch)


EFFECTS = {"AtticCreak": attic_creak, "AtticSlam": attic_slam}
