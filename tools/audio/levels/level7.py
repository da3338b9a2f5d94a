"""The workshop: the tools on the pegboard, shavings brushed off the bench, screws, the trapdoor, the cellar light, its empty barrels, the latch
and footsteps on the ladder while the view changes rooms."""
from synth import *


def workshop_sweep():
    brush = envelope(lowpass(highpass(noise(0.45, 71), 700), 4200, 1500), attack=0.05, decay=0.3, sustain=0.2,
                     release=0.08)
    return gain(brush, 0.8)


def workshop_screw():
    parts = []
    for i in range(4):
        squeak = exp_decay(tone(1500 + 120 * i, 0.12, "triangle", freq_end=1900 + 120 * i), 0.05)
        tick = exp_decay(highpass(noise(0.05, 72 + i), 3000), 0.008)
        parts.append(at(mix(gain(squeak, 0.3), gain(tick, 0.6)), 0.2 * i + 0.05))
    return mix(*parts)


def workshop_hatch():
    creak = tone(150, 0.5, "saw", freq_end=230)
    creak = [s * (0.6 + 0.4 * math.sin(i / RATE * 2 * math.pi * 27)) for i, s in enumerate(creak)]
    creak = envelope(lowpass(creak, 1100), attack=0.05, decay=0.4, sustain=0.2, release=0.05)
    thud = at(exp_decay(tone(90, 0.3, "sine", freq_end=55), 0.08), 0.45)
    dust = at(envelope(lowpass(noise(0.3, 73), 900), attack=0.02, decay=0.25, release=0.03), 0.47)
    return mix(gain(creak, 0.45), gain(thud, 0.9), gain(dust, 0.3))


def workshop_cord():
    click = exp_decay(highpass(noise(0.04, 74), 2500), 0.006)
    clack = at(exp_decay(tone(900, 0.08, "square", freq_end=600), 0.015), 0.05)
    hum = at(envelope(tone(120, 0.35, "sine", harmonics=[(2, 0.3)]), attack=0.05, decay=0.3, release=0.05), 0.08)
    return mix(gain(click, 0.7), gain(lowpass(clack, 2500), 0.35), gain(hum, 0.25))


def workshop_latch():
    ratchet = [at(gain(exp_decay(highpass(noise(0.03, 75 + i), 1800), 0.005), 0.7), 0.07 * i) for i in range(6)]
    clunk = at(exp_decay(tone(260, 0.15, "square", freq_end=160), 0.04), 0.48)
    return mix(*ratchet, gain(lowpass(clunk, 1500), 0.6))


def workshop_steps():
    steps = []
    for i in range(3):
        knock = exp_decay(tone(180 - 15 * i, 0.12, "sine", freq_end=110), 0.03)
        wood = exp_decay(lowpass(noise(0.08, 80 + i), 1400), 0.02)
        steps.append(at(mix(gain(knock, 0.7), gain(wood, 0.4)), 0.15 * i))
    return mix(*steps)


def workshop_rattle():
    clinks = [at(gain(exp_decay(tone(f, 0.25, "sine", harmonics=[(2.7, 0.4)]), 0.06), 0.35), t)
              for f, t in ((2300, 0.0), (1900, 0.07), (2600, 0.15))]
    knock = exp_decay(lowpass(noise(0.1, 85), 1200), 0.02)
    return mix(gain(knock, 0.5), *clinks)


def workshop_barrel():
    knocks = [at(gain(exp_decay(tone(f, 0.3, "sine", freq_end=f * 0.8, harmonics=[(1.5, 0.3)]), 0.07), 0.7), t)
              for f, t in ((150, 0.0), (135, 0.16))]
    return lowpass(mix(*knocks), 1200)


EFFECTS = {
    "WorkshopSweep": workshop_sweep,
    "WorkshopScrew": workshop_screw,
    "WorkshopHatch": workshop_hatch,
    "WorkshopCord": workshop_cord,
    "WorkshopLatch": workshop_latch,
    "WorkshopSteps": workshop_steps,
    "WorkshopRattle": workshop_rattle,
    "WorkshopBarrel": workshop_barrel,
}
