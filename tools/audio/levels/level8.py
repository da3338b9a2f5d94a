"""The boiler room: the tank knocked, valve wheels, the hiss of a warning, the burst and the relief of the right order."""
from synth import *


def boiler_valve():
    squeal = envelope(tone(420, 0.45, "saw", freq_end=300), attack=0.02, decay=0.35, sustain=0.2, release=0.05)
    squeal = [s * (0.7 + 0.3 * math.sin(i / RATE * 2 * math.pi * 19)) for i, s in enumerate(squeal)]
    clank = at(exp_decay(tone(700, 0.2, "sine", harmonics=[(2.7, 0.5), (5.1, 0.2)]), 0.05), 0.4)
    return mix(gain(lowpass(squeal, 1800), 0.35), gain(clank, 0.5))


def boiler_hiss():
    hiss = envelope(highpass(noise(1.0, 81), 2500), attack=0.05, decay=0.5, sustain=0.4, release=0.3)
    siren = mix(at(gain(envelope(tone(880, 0.25, "square"), attack=0.01, decay=0.2, release=0.03), 0.15), 0.0),
                at(gain(envelope(tone(660, 0.25, "square"), attack=0.01, decay=0.2, release=0.03), 0.15), 0.3))
    return mix(gain(hiss, 0.5), lowpass(siren, 2500))


def boiler_burst():
    bang = exp_decay(lowpass(noise(1.2, 82), 1800, 300), 0.35)
    boom = exp_decay(tone(70, 1.2, "sine", freq_end=40), 0.4)
    steam = at(envelope(highpass(noise(1.0, 83), 1800), attack=0.1, decay=0.8, release=0.2), 0.15)
    return mix(gain(bang, 0.8), gain(boom, 0.9), gain(steam, 0.4))


def boiler_relief():
    sigh = envelope(lowpass(noise(1.0, 84), 3000, 600), attack=0.1, decay=0.8, sustain=0.1, release=0.1)
    ding = at(exp_decay(tone(note_hz("G5"), 0.6, "sine", harmonics=[(2, 0.3)]), 0.2), 0.7)
    return mix(gain(sigh, 0.6), gain(ding, 0.4))


def boiler_clang():
    ring = exp_decay(tone(310, 0.6, "sine", harmonics=[(2.4, 0.5), (4.1, 0.25), (6.3, 0.1)]), 0.18)
    hit = exp_decay(lowpass(noise(0.06, 86), 2500), 0.01)
    return mix(gain(ring, 0.55), gain(hit, 0.5))


EFFECTS = {
    "BoilerValve": boiler_valve,
    "BoilerHiss": boiler_hiss,
    "BoilerBurst": boiler_burst,
    "BoilerRelief": boiler_relief,
    "BoilerClang": boiler_clang,
}
