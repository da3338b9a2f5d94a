"""The clock tower's sounds: winding the clockwork, its tick, the great bell and the pigeon."""
from synth import *


def clock_tower_wind():
    # A ratchet: quick clicks that slow down as the spring tightens.
    clicks, t = [], 0.0
    for i in range(9):
        click = exp_decay(highpass(noise(0.04, 40 + i), 1500), 0.008)
        body = exp_decay(tone(520 - i * 18, 0.05, "square"), 0.01)
        clicks.append(at(mix(gain(click, 0.7), gain(lowpass(body, 1800), 0.3)), t))
        t += 0.07 + i * 0.012
    return mix(*clicks)


def clock_tower_tick():
    # One second: tick on the beat, a softer tock half a second later; loops seamlessly.
    tick = exp_decay(mix(gain(highpass(noise(0.05, 51), 2200), 0.6), gain(tone(1900, 0.05), 0.3)), 0.01)
    tock = exp_decay(mix(gain(lowpass(noise(0.06, 52), 1600), 0.6), gain(tone(780, 0.06), 0.3)), 0.014)
    return mix(at(tick, 0.0, total=1.0), at(gain(tock, 0.7), 0.5, total=1.0))


def clock_tower_bell():
    # A large bronze bell: inharmonic partials with long decays, the hum lasting longest.
    base = note_hz("G2")
    partials = [(0.5, 0.5, 2.4), (1.0, 0.8, 1.8), (1.19, 0.45, 1.4), (1.5, 0.35, 1.1), (2.0, 0.4, 0.9),
                (2.52, 0.25, 0.6), (3.0, 0.2, 0.45)]
    parts = [gain(exp_decay(tone(base * m, 2.6), tau), lvl) for m, lvl, tau in partials]
    strike = exp_decay(lowpass(noise(0.08, 61), 3000), 0.02)
    return mix(*parts, gain(strike, 0.4))


def clock_tower_bell_swing():
    # The bell swinging with nothing inside it: a wooden creak and a dull knock of the yoke.
    creak = tone(150, 0.7, "saw", freq_end=110)
    creak = [s * (0.5 + 0.5 * math.sin(i / RATE * 2 * math.pi * 27)) for i, s in enumerate(creak)]
    creak = envelope(lowpass(creak, 900), attack=0.1, decay=0.5, sustain=0.2, release=0.1)
    knock = at(exp_decay(tone(95, 0.2, "sine", freq_end=70), 0.05), 0.45)
    return mix(gain(creak, 0.5), gain(knock, 0.8))


def clock_tower_pigeon():
    # Wing flaps: bursts of filtered noise, quickening as the pigeon takes off, and a coo.
    flaps = [at(envelope(lowpass(noise(0.07, 70 + i), 1200), attack=0.01, decay=0.06), i * (0.11 - i * 0.008))
             for i in range(7)]
    coo = envelope(tone(420, 0.35, "sine", freq_end=360, harmonics=[(2, 0.3)]), attack=0.05, decay=0.3)
    coo = [s * (0.7 + 0.3 * math.sin(i / RATE * 2 * math.pi * 9)) for i, s in enumerate(coo)]
    return mix(*flaps, gain(coo, 0.4))


EFFECTS = {
    "ClockTowerWind": clock_tower_wind,
    "ClockTowerTick": clock_tower_tick,
    "ClockTowerBell": clock_tower_bell,
    "ClockTowerBellSwing": clock_tower_bell_swing,
    "ClockTowerPigeon": clock_tower_pigeon,
}
