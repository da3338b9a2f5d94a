"""The rooftop's sounds: the pigeon, the planter, the shears, the gas, the burner and the lift-off."""
import math

from synth import *


def rooftop_wings():
    # Three quick flaps, each a burst of soft noise, then the bird is gone.
    flaps = [at(gain(exp_decay(lowpass(noise(0.12, 40 + i), 1400), 0.04), 0.9 - i * 0.2), i * 0.11) for i in range(4)]
    coo = at(gain(envelope(tone(420, 0.18, "sine", freq_end=330), attack=0.02, decay=0.12, release=0.04), 0.3), 0.0)
    return mix(*flaps, coo)


def rooftop_rustle():
    leaves = envelope(highpass(lowpass(noise(0.45, 52), 3200), 600), attack=0.04, decay=0.3, sustain=0.2, release=0.08)
    shake = [s * (0.6 + 0.4 * math.sin(i / RATE * 2 * math.pi * 14)) for i, s in enumerate(leaves)]
    return gain(shake, 0.8)


def rooftop_snip():
    # Two metal blades closing: a bright click and a short ring.
    click = exp_decay(highpass(noise(0.06, 61), 2500), 0.008)
    ring = gain(exp_decay(tone(3100, 0.25, "sine", harmonics=[(1.5, 0.4)]), 0.05), 0.35)
    return mix(click, at(ring, 0.01), at(gain(exp_decay(highpass(noise(0.05, 62), 2000), 0.01), 0.6), 0.14))


def rooftop_hiss():
    return envelope(highpass(noise(0.7, 70), 3000), attack=0.02, decay=0.2, sustain=0.5, release=0.3)


def rooftop_burner():
    # The flame roars up and settles while the envelope fills.
    roar = envelope(lowpass(noise(1.6, 80), 300, 1200), attack=0.15, decay=0.6, sustain=0.5, release=0.6)
    body = gain(envelope(tone(70, 1.6, "saw", freq_end=95), attack=0.2, decay=0.6, sustain=0.4, release=0.6), 0.25)
    return mix(gain(roar, 0.9), lowpass(body, 500))


def rooftop_thud():
    return mix(exp_decay(tone(110, 0.3, "sine", freq_end=60), 0.07), gain(exp_decay(lowpass(noise(0.2, 91), 700), 0.05), 0.6))


def rooftop_lift_off():
    wind = envelope(lowpass(noise(2.2, 95), 400, 1800), attack=0.6, decay=0.8, sustain=0.6, release=0.6)
    rise = [at(gain(exp_decay(tone(note_hz(n), 0.7, "triangle", harmonics=[(2, 0.2)]), 0.25), 0.35), 0.5 + i * 0.22)
            for i, n in enumerate(("C5", "E5", "G5", "C6"))]
    return mix(gain(wind, 0.6), *rise)


EFFECTS = {
    "RooftopWings": rooftop_wings, "RooftopRustle": rooftop_rustle, "RooftopSnip": rooftop_snip,
    "RooftopHiss": rooftop_hiss, "RooftopBurner": rooftop_burner, "RooftopThud": rooftop_thud,
    "RooftopLiftOff": rooftop_lift_off,
}
