"""The museum: glass, brass and stone."""
import math

from synth import *


def glass_lift():
    # a soft glassy ring over a short slide of the cover
    ring = exp_decay(tone(2600, 0.6, "sine", harmonics=[(1.5, 0.3), (2.7, 0.2)]), 0.18)
    slide = envelope(lowpass(noise(0.4, 41), 1800), attack=0.05, decay=0.3, release=0.05)
    return mix(gain(ring, 0.35), gain(slide, 0.4))


def urn_rattle():
    # clay rocking on stone with something metal knocking inside
    rocks = [at(gain(exp_decay(lowpass(noise(0.09, 50 + i), 700), 0.03), 0.7), t)
             for i, t in enumerate((0.0, 0.15, 0.3, 0.42))]
    knocks = [at(gain(exp_decay(tone(900 - 80 * i, 0.12, "sine", harmonics=[(2.4, 0.4)]), 0.03), 0.4), t + 0.05)
              for i, t in enumerate((0.0, 0.15, 0.3, 0.42))]
    return mix(*rocks, *knocks)


def urn_hollow():
    return mix(gain(exp_decay(tone(180, 0.35, "sine", freq_end=150, harmonics=[(2.1, 0.3)]), 0.1), 0.8),
               gain(exp_decay(lowpass(noise(0.2, 57), 500), 0.04), 0.4))


def frame_slide():
    slide = envelope(lowpass(noise(0.6, 61), 600, 1200), attack=0.06, decay=0.45, sustain=0.3, release=0.08)
    squeak = envelope(tone(1400, 0.25, "triangle", freq_end=1700), attack=0.03, decay=0.2, release=0.02)
    return mix(gain(slide, 0.7), at(gain(squeak, 0.12), 0.1))


def weight_clunk():
    body = exp_decay(tone(220, 0.45, "sine", freq_end=190, harmonics=[(2.76, 0.35), (5.4, 0.15)]), 0.12)
    hit = exp_decay(highpass(noise(0.05, 67), 1500), 0.008)
    return mix(gain(body, 0.8), gain(hit, 0.5))


def scale_creak():
    creak = tone(150, 1.2, "saw", freq_end=110)
    creak = [s * (0.55 + 0.45 * math.sin(i / RATE * 2 * math.pi * 19)) for i, s in enumerate(creak)]
    creak = envelope(lowpass(creak, 900), attack=0.1, decay=0.9, sustain=0.2, release=0.1)
    settle = at(gain(exp_decay(tone(330, 0.5, "sine", harmonics=[(2.76, 0.3)]), 0.12), 0.5), 1.0)
    return mix(gain(creak, 0.5), settle)


def pin_pull():
    scrape = envelope(highpass(noise(0.25, 71), 1200), attack=0.01, decay=0.2, release=0.03)
    ping = at(gain(exp_decay(tone(1700, 0.35, "sine", harmonics=[(2.3, 0.3)]), 0.08), 0.5), 0.2)
    return mix(gain(scrape, 0.4), ping)


EFFECTS = {
    "MuseumGlassLift": glass_lift,
    "MuseumUrnRattle": urn_rattle,
    "MuseumUrnHollow": urn_hollow,
    "MuseumFrameSlide": frame_slide,
    "MuseumWeightClunk": weight_clunk,
    "MuseumScaleCreak": scale_creak,
    "MuseumPinPull": pin_pull,
}
