"""The greenhouse: the seed tin, the watering can, the growing beanstalk and the roof hatch."""
from synth import *


def greenhouse_tin():
    # A tight tin lid popping off and a bean rolling round inside.
    pop = exp_decay(tone(700, 0.08, "square", freq_end=400), 0.015)
    ring = exp_decay(tone(2400, 0.4, "sine", harmonics=[(1.6, 0.4)]), 0.1)
    roll = [at(gain(exp_decay(highpass(noise(0.03, 60 + i), 3000), 0.008), 0.4), 0.15 + i * 0.05) for i in range(5)]
    return mix(gain(pop, 0.6), gain(ring, 0.25), *roll)


def greenhouse_can():
    # A tin can dragged over the brick floor, water sloshing inside.
    scrape = envelope(lowpass(noise(0.4, 61), 1500), attack=0.03, decay=0.3, sustain=0.3, release=0.05)
    slosh = envelope(lowpass(noise(0.5, 62), 500, 250), attack=0.1, decay=0.35, release=0.05)
    return mix(gain(scrape, 0.5), at(gain(slosh, 0.7), 0.15))


def greenhouse_grow():
    # The beanstalk shooting up: a rising rustle with a climbing chime.
    rustle = envelope(lowpass(noise(2.0, 63), 600, 4000), attack=0.3, decay=1.5, sustain=0.3, release=0.2)
    notes = ("C5", "E5", "G5", "C6", "E6", "G6")
    chime = [at(gain(exp_decay(tone(note_hz(n), 0.5, "triangle"), 0.15), 0.35), 0.2 + i * 0.28)
             for i, n in enumerate(notes)]
    return mix(gain(rustle, 0.6), *chime)


def greenhouse_hatch():
    # The roof hatch thrown open by the stalk: a creak and a wooden clunk.
    creak = tone(300, 0.5, "saw", freq_end=180)
    creak = [s * (0.6 + 0.4 * math.sin(i / RATE * 2 * math.pi * 29)) for i, s in enumerate(creak)]
    creak = envelope(lowpass(creak, 1400), attack=0.05, decay=0.4, sustain=0.2, release=0.05)
    clunk = at(exp_decay(tone(120, 0.2, "sine", freq_end=70), 0.05), 0.45)
    return mix(gain(creak, 0.6), gain(clunk, 0.9))


EFFECTS = {"GreenhouseTin": greenhouse_tin, "GreenhouseCan": greenhouse_can, "GreenhouseGrow": greenhouse_grow,
           "GreenhouseHatch": greenhouse_hatch}
