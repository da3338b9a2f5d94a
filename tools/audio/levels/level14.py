"""The vault office: paper, a desk drawer, a keypad and the vault's bolts."""
import math

from synth import *


def key_beep():
    return envelope(tone(1480, 0.09, "square"), attack=0.002, decay=0.02, sustain=0.6, release=0.02)


def code_wrong():
    # two low buzzes: unmistakable even without seeing the display
    a = envelope(lowpass(tone(140, 0.25, "saw"), 1200), attack=0.005, decay=0.05, sustain=0.8, release=0.04)
    return mix(gain(a, 0.55), at(gain(a, 0.55), 0.32))


def code_alarm():
    out = []
    for i in range(6):
        out.append(at(gain(envelope(tone(880 if i % 2 == 0 else 660, 0.22, "square"), attack=0.01, decay=0.05,
                                    sustain=0.7, release=0.03), 0.4), i * 0.24))
    return lowpass(mix(*out), 3000)


def vault_open():
    bolts = [at(gain(exp_decay(tone(260, 0.18, "square", freq_end=160), 0.04), 0.45), t) for t in (0.0, 0.18, 0.36)]
    spin = envelope(lowpass(noise(0.8, 83), 500, 1500), attack=0.1, decay=0.6, sustain=0.3, release=0.1)
    hum = at(gain(envelope(tone(70, 0.9, "sine", freq_end=55), attack=0.1, decay=0.7, release=0.1), 0.6), 0.5)
    return mix(*bolts, at(gain(spin, 0.5), 0.4), hum)


def bin_tip():
    thump = exp_decay(tone(120, 0.2, "sine", freq_end=80), 0.05)
    rustle = envelope(highpass(noise(0.45, 89), 2000), attack=0.02, decay=0.35, release=0.05)
    return mix(gain(thump, 0.7), at(gain(rustle, 0.35), 0.05))


def page_flip():
    flick = envelope(highpass(noise(0.22, 97), 2500), attack=0.01, decay=0.18, release=0.03)
    return gain(flick, 0.6)


def frame_turn():
    scrape = envelope(lowpass(noise(0.35, 101), 1500), attack=0.03, decay=0.28, release=0.04)
    tap = at(gain(exp_decay(tone(600, 0.1, "sine"), 0.02), 0.4), 0.3)
    return mix(gain(scrape, 0.5), tap)


EFFECTS = {
    "OfficeKeyBeep": key_beep,
    "OfficeCodeWrong": code_wrong,
    "OfficeCodeAlarm": code_alarm,
    "OfficeVaultOpen": vault_open,
    "OfficeBinTip": bin_tip,
    "OfficePageFlip": page_flip,
    "OfficeFrameTurn": frame_turn,
}
