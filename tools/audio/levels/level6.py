"""The bathroom's sounds: running hot water, a cold splash, the symbol tiles' click and their
chime when the order is right, the drain's gurgle and the rubber duck."""
from synth import *


def tap_run():
    rush = envelope(lowpass(noise(0.9, 90), 1400, 900), attack=0.08, decay=0.2, sustain=0.7, release=0.3)
    squeak = exp_decay(tone(740, 0.12, "triangle", freq_end=980), 0.05)
    return mix(gain(squeak, 0.35), at(gain(rush, 0.7), 0.08))


def cold_splash():
    splash = envelope(highpass(noise(0.35, 91), 900), attack=0.005, decay=0.25, release=0.08)
    drip = at(exp_decay(tone(1200, 0.12, "sine", freq_end=1900), 0.03), 0.25)
    return mix(gain(splash, 0.6), gain(drip, 0.5))


def tile_click():
    knock = exp_decay(tone(620, 0.14, "sine", harmonics=[(2.4, 0.3)]), 0.03)
    return mix(knock, gain(exp_decay(highpass(noise(0.05, 92), 3000), 0.006), 0.4))


def tiles_chime():
    notes = [("E5", 0.0), ("G#5", 0.1), ("B5", 0.2), ("E6", 0.3)]
    return echo(mix(*[at(gain(exp_decay(tone(note_hz(n), 0.7, "sine", harmonics=[(2, 0.3)]), 0.25), 0.4), t)
                      for n, t in notes]), 0.11, 0.3, 3)


def drain_gurgle():
    out = [gain(envelope(lowpass(noise(2.0, 93), 500), attack=0.2, decay=1.2, sustain=0.4, release=0.5), 0.5)]
    for i in range(9):
        t = 0.1 + i * 0.2
        out.append(at(gain(exp_decay(tone(260 + 40 * (i % 3), 0.12, "sine", freq_end=520 + 30 * i), 0.04), 0.45), t))
    return mix(*out)


def duck_squeak():
    body = tone(1250, 0.28, "square", freq_end=1650)
    body = [s * (0.8 + 0.2 * math.sin(i / RATE * 2 * math.pi * 35)) for i, s in enumerate(body)]
    return envelope(lowpass(body, 3000), attack=0.01, decay=0.1, sustain=0.6, release=0.08)


EFFECTS = {"BathTapRun": tap_run, "BathColdSplash": cold_splash, "BathTileClick": tile_click,
           "BathTilesChime": tiles_chime, "BathDrainGurgle": drain_gurgle, "BathDuckSqueak": duck_squeak}
