"""The kitchen: the cupboard, the gas stove, the boiling pot, the melting ice and the fridge."""
from synth import *


def kitchen_cupboard():
    # Two hinges creak open, then the matchbox rattles down onto the counter.
    creak = tone(520, 0.35, "saw", freq_end=700)
    creak = [s * (0.5 + 0.5 * math.sin(i / RATE * 2 * math.pi * 37)) for i, s in enumerate(creak)]
    creak = envelope(lowpass(creak, 1800), attack=0.04, decay=0.25, sustain=0.2, release=0.06)
    rattle = [at(gain(exp_decay(highpass(noise(0.04, 40 + i), 2500), 0.01), 0.6 - i * 0.1), 0.42 + i * 0.06)
              for i in range(4)]
    thud = at(exp_decay(tone(160, 0.12, "sine", freq_end=100), 0.03), 0.45)
    return mix(gain(creak, 0.5), *rattle, gain(thud, 0.7))


def kitchen_ignite():
    # A match strike, then the gas catching with a soft whoomph.
    strike = envelope(highpass(noise(0.12, 51), 3000), attack=0.005, decay=0.1, release=0.02)
    whoomph = envelope(lowpass(noise(0.6, 52), 300, 900), attack=0.08, decay=0.4, sustain=0.2, release=0.1)
    return mix(gain(strike, 0.6), at(gain(whoomph, 0.9), 0.1))


def kitchen_bubble():
    # A one-second loop of bubbles popping on a low rumble; its tail folds back onto the start.
    rumble = gain(lowpass(noise(1.2, 53), 220), 0.5)
    pops = []
    for i, (t, f) in enumerate(((0.05, 420), (0.21, 560), (0.33, 380), (0.52, 610), (0.64, 470), (0.81, 520),
                                (0.93, 400))):
        pops.append(at(gain(exp_decay(tone(f, 0.08, "sine", freq_end=f * 1.8), 0.02), 0.6), t))
    # The boil swells once a loop and is nearly silent at the seam, so the loop point is not heard.
    looped = wrap_loop(mix(rumble, *pops), 1.0)
    n = len(looped)
    return [x * (0.08 + 0.92 * math.sin(math.pi * i / n) ** 2) for i, x in enumerate(looped)]


def kitchen_sizzle():
    # Ice hitting boiling water: a hiss that dies away with a few cracks.
    hiss = envelope(highpass(noise(1.1, 54), 2000), attack=0.02, decay=0.9, sustain=0.1, release=0.1)
    cracks = [at(gain(exp_decay(tone(900 + 200 * i, 0.05, "square"), 0.01), 0.3), 0.1 + i * 0.17) for i in range(4)]
    return mix(gain(hiss, 0.7), *cracks)


def kitchen_fridge():
    # The seal lets go with a pop and the cold air sighs out.
    pop = exp_decay(tone(260, 0.1, "sine", freq_end=120), 0.025)
    sigh = envelope(lowpass(noise(0.5, 55), 1200, 500), attack=0.05, decay=0.4, release=0.05)
    hum = envelope(tone(110, 0.6, "triangle"), attack=0.1, decay=0.4, sustain=0.3, release=0.1)
    return mix(gain(pop, 0.8), at(gain(sigh, 0.5), 0.05), at(gain(hum, 0.2), 0.1))


EFFECTS = {"KitchenCupboard": kitchen_cupboard, "KitchenIgnite": kitchen_ignite, "KitchenBubble": kitchen_bubble,
           "KitchenSizzle": kitchen_sizzle, "KitchenFridge": kitchen_fridge}
