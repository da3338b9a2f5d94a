"""The music room: one xylophone note per bar (a pentatonic scale, so any order sounds sweet and
only the right order opens the box), the music box's tune, the bench lid and the page."""
from synth import *

BAR_NOTES = ("C5", "D5", "E5", "G5", "A5", "C6")
MELODY = (3, 1, 5, 2, 6)  # bars, as the score shows them


def xylophone(name, length=0.9):
    # wooden bar: a bright strike with the bar's inharmonic fourth partial, dying fast
    body = exp_decay(tone(note_hz(name), length, "sine", harmonics=[(3.93, 0.18), (9.7, 0.04)]), 0.22)
    knock = exp_decay(lowpass(noise(0.05, 21), 2500), 0.008)
    return normalise(mix(gain(body, 0.9), gain(knock, 0.25)), 0.8)


def music_box_tune():
    parts = []
    for i, bar in enumerate(MELODY):
        n = BAR_NOTES[bar - 1]
        ping = exp_decay(tone(note_hz(n) * 2, 0.7, "sine", harmonics=[(2.0, 0.2), (5.4, 0.05)]), 0.3)
        parts.append(at(gain(ping, 0.5), i * 0.28))
    chime = at(gain(exp_decay(tone(note_hz("C7"), 0.8, "sine", harmonics=[(2.76, 0.3)]), 0.35), 0.35), 1.45)
    return normalise(echo(mix(*parts, chime), 0.12, 0.25, 2), 0.75)


def bench_lid():
    creak = envelope(lowpass(tone(180, 0.35, "saw", freq_end=260), 900), attack=0.02, decay=0.2, sustain=0.4, release=0.1)
    thump = at(exp_decay(lowpass(noise(0.12, 22), 500), 0.03), 0.3)
    return normalise(mix(gain(creak, 0.35), gain(thump, 0.8)), 0.7)


def page():
    rustle = envelope(highpass(noise(0.3, 23), 1800), attack=0.03, decay=0.2, sustain=0.3, release=0.06)
    return normalise(rustle, 0.5)


EFFECTS = {f"MusicRoomBar{i + 1}": (lambda n=n: xylophone(n)) for i, n in enumerate(BAR_NOTES)}
EFFECTS.update({"MusicRoomTune": music_box_tune, "MusicRoomBench": bench_lid, "MusicRoomPage": page})


def metronome_ticks():
    ticks = [at(exp_decay(mix(gain(tone(1800 if i == 0 else 1400, 0.05, "sine"), 0.6), gain(highpass(noise(0.05, 24 + i), 3000), 0.3)), 0.01),
                0.2 + i * 0.4) for i in range(4)]
    return mix(*ticks, silence(1.5))


EFFECTS["MusicRoomTick"] = metronome_ticks
