"""The ship's cabin's sounds: the spyglass taken apart, the lamp, the parrot and the door wheel."""
from synth import *


def cabin_spyglass():
    # Brass threads turning, then the little key dropping onto the desk.
    grind = envelope(highpass(noise(0.45, 81), 2500), attack=0.05, decay=0.35, sustain=0.3, release=0.05)
    grind = [s * (0.5 + 0.5 * math.sin(i / RATE * 2 * math.pi * 40)) for i, s in enumerate(grind)]
    tink = at(exp_decay(tone(2600, 0.3, "sine", harmonics=[(2.4, 0.4)]), 0.06), 0.5)
    tink2 = at(exp_decay(tone(2900, 0.2, "sine"), 0.04), 0.62)
    return mix(gain(grind, 0.35), gain(tink, 0.5), gain(tink2, 0.3))


def cabin_lamp():
    # The wick catching: a soft whoomph and a warm hum.
    whoomph = envelope(lowpass(noise(0.6, 82), 300, 1400), attack=0.04, decay=0.5, release=0.05)
    hum = envelope(tone(220, 0.6, "sine", harmonics=[(2, 0.3)]), attack=0.15, decay=0.4, release=0.05)
    return mix(gain(whoomph, 0.8), gain(hum, 0.25))


def cabin_parrot():
    # A squawk: a rasping glide up and down.
    sq = tone(900, 0.32, "saw", freq_end=1500)
    sq = [s * (0.6 + 0.4 * math.sin(i / RATE * 2 * math.pi * 60)) for i, s in enumerate(sq)]
    sq = envelope(lowpass(sq, 3200), attack=0.01, decay=0.2, sustain=0.4, release=0.08)
    sq2 = at(envelope(lowpass(tone(1400, 0.18, "saw", freq_end=800), 2800), attack=0.01, decay=0.15), 0.3)
    return mix(gain(sq, 0.5), gain(sq2, 0.4))


def cabin_parrot_eat():
    # Crunching a ship's biscuit, then a pleased whistle.
    crunches = [at(exp_decay(lowpass(noise(0.08, 90 + i), 2500), 0.02), i * 0.13) for i in range(4)]
    whistle = at(envelope(tone(1800, 0.35, "sine", freq_end=2600), attack=0.02, decay=0.3), 0.6)
    return mix(*[gain(c, 0.7) for c in crunches], gain(whistle, 0.35))


def cabin_wheel():
    # The door's wheel spun: iron grinding, a clank as the dogs pull back.
    grind = tone(90, 1.0, "saw", freq_end=130)
    grind = [s * (0.5 + 0.5 * math.sin(i / RATE * 2 * math.pi * 14)) for i, s in enumerate(grind)]
    grind = envelope(lowpass(grind, 700), attack=0.1, decay=0.7, sustain=0.3, release=0.1)
    clank = at(exp_decay(tone(360, 0.3, "square", freq_end=240, harmonics=[(2.7, 0.3)]), 0.05), 0.9)
    return mix(gain(grind, 0.5), gain(lowpass(clank, 2500), 0.5))


def cabin_waves():
    # The sea outside the porthole: a wave rolling in and hissing out.
    wave = envelope(lowpass(noise(1.2, 95), 250, 1800), attack=0.5, decay=0.6, release=0.1)
    hiss = at(envelope(highpass(noise(0.6, 96), 3000), attack=0.2, decay=0.4), 0.5)
    return mix(gain(wave, 0.7), gain(hiss, 0.15))


EFFECTS = {
    "CabinSpyglass": cabin_spyglass,
    "CabinLamp": cabin_lamp,
    "CabinParrot": cabin_parrot,
    "CabinParrotEat": cabin_parrot_eat,
    "CabinWheel": cabin_wheel,
    "CabinWaves": cabin_waves,
}
